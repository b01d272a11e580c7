/*
 * Finds the directory holding the built driver, loads the library from there and resolves its
 * entry point, which can be called until the handle is closed.
 */
#include "DriverLibraryLoader.hpp"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace vexa::serial::testing {

std::string BinDir() {
    if (const char* dir = std::getenv("VEXA_BIN_DIR"); dir != nullptr && *dir != '\0') return dir;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    const auto besides = exe.parent_path();
    if (std::filesystem::exists(besides / "serdrv32.so")) return besides.string();
    return (besides.parent_path() / "bin").string();
}

DriverLibrary::DriverLibrary(const std::string& fileName) {
    const std::string path = BinDir() + "/" + fileName;
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) throw std::runtime_error(std::string("dlopen: ") + ::dlerror());
    void* symbol = ::dlsym(handle_, DRIVER_ENTRY_NAME);
    // A constructor that throws gets no destructor call, so the handle is closed here before the
    // throw.
    if (symbol == nullptr) {
        ::dlclose(handle_);
        throw std::runtime_error(path + ": no " DRIVER_ENTRY_NAME);
    }
    proc_ = reinterpret_cast<TDriverProc>(symbol);
}

DriverLibrary::~DriverLibrary() {
    Unload();
}

void DriverLibrary::Unload() {
    // Both members are cleared, so the destructor's call after an explicit unload closes nothing
    // twice.
    if (handle_ != nullptr) ::dlclose(handle_);
    handle_ = nullptr;
    proc_ = nullptr;
}

} // namespace vexa::serial::testing
