// serdrv32.so and protdrv32.so loaded with dlopen from $VEXA_BIN_DIR and
// wired as the program wires them.
#pragma once

#include "vexa/Drivers.h"

#include <cstdint>
#include <string>

namespace vexa::prot::integration {

class DriverLibrary {
public:
    explicit DriverLibrary(const std::string& path);
    ~DriverLibrary();
    DriverLibrary(const DriverLibrary&) = delete;
    DriverLibrary& operator=(const DriverLibrary&) = delete;

    TDriverProc Proc() const { return proc_; }
    int32_t Call(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0);
    int32_t Call(int32_t command, void* data, int32_t len, int32_t aux, int32_t& lenOut, int32_t& auxOut);

private:
    void* handle_ = nullptr;
    TDriverProc proc_ = nullptr;
};

struct DriverPair {
    // Serial 0 and 2 with "<port>:4800,N,8,1,BIN,RS0,DS0", protocol 0, 10, 1
    // and, when given, the idle function (serial 11 option 5).
    explicit DriverPair(const std::string& port, TIdleFunc idle = nullptr);
    // Protocol 6, 7, 8 and serial 6, 8, as every operation ends.
    ~DriverPair();

    DriverLibrary serial;
    DriverLibrary protocol;
    int32_t serialOpenResult = 0;
    int32_t attachResult = 0;
};

} // namespace vexa::prot::integration
