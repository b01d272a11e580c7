#include "DriverPair.hpp"

#include "SimulatedVexa.hpp"

#include <dlfcn.h>
#include <stdexcept>

namespace vexa::prot::integration {

DriverLibrary::DriverLibrary(const std::string& path) {
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) throw std::runtime_error(std::string("dlopen: ") + ::dlerror());
    void* entry = ::dlsym(handle_, DRIVER_ENTRY_NAME);
    if (entry == nullptr) throw std::runtime_error("no DriverProc in " + path);
    proc_ = reinterpret_cast<TDriverProc>(entry);
}

DriverLibrary::~DriverLibrary() {
    if (handle_ != nullptr) ::dlclose(handle_);
}

int32_t DriverLibrary::Call(int32_t command, void* data, int32_t len, int32_t aux) {
    return proc_(command, data, &len, &aux);
}

int32_t DriverLibrary::Call(int32_t command, void* data, int32_t len, int32_t aux, int32_t& lenOut,
                            int32_t& auxOut) {
    lenOut = len;
    auxOut = aux;
    return proc_(command, data, &lenOut, &auxOut);
}

DriverPair::DriverPair(const std::string& port, TIdleFunc idle)
    : serial(BinDir() + "/serdrv32.so"), protocol(BinDir() + "/protdrv32.so") {
    std::string parameters = port + ":4800,N,8,1,BIN,RS0,DS0";
    serial.Call(DRV_INIT);
    serialOpenResult = serial.Call(DRV_OPEN, parameters.data());
    protocol.Call(DRV_INIT);
    protocol.Call(DRV_IDENT);
    attachResult = protocol.Call(DRV_ATTACH, reinterpret_cast<void*>(serial.Proc()));
    if (idle != nullptr) serial.Call(SER_SETPARAM, reinterpret_cast<void*>(idle), OPT_IDLEFUNC);
}

DriverPair::~DriverPair() {
    protocol.Call(DRV_CLOSE);
    protocol.Call(DRV_DETACH);
    protocol.Call(DRV_DONE);
    serial.Call(DRV_CLOSE);
    serial.Call(DRV_DONE);
}

} // namespace vexa::prot::integration
