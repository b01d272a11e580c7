// serdrv32.so and protdrv32.so loaded from the build's bin directory as the
// program loads them, and wired as the program wires them.
#pragma once

#include "vexa/DriverCall.hpp"
#include "vexa/LoadDriver.hpp"

#include <cstdint>
#include <string>

namespace vexa::prot::integration {

struct DriverPair {
    // Serial 0 and 2 with "<port>:4800,N,8,1,BIN,RS0,DS0", protocol 0, 10, 1
    // and, when given, the idle function (serial 11 option 5).
    explicit DriverPair(const std::string& port, TIdleFunc idle = nullptr);
    // Protocol 6, 7, 8 and serial 6, 8, as every operation ends.
    ~DriverPair();
    DriverPair(const DriverPair&) = delete;
    DriverPair& operator=(const DriverPair&) = delete;

    int32_t Serial(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0) const {
        return CallDriver(serial.Proc(), command, data, len, aux).result;
    }
    int32_t Protocol(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0) const {
        return CallDriver(protocol.Proc(), command, data, len, aux).result;
    }

    DriverLibrary serial;
    DriverLibrary protocol;
    int32_t serialOpenResult = 0;
    int32_t attachResult = 0;
};

} // namespace vexa::prot::integration
