// The serial driver as the protocol driver sees it: a TDriverProc that it
// calls with locals for len and aux. Nothing here knows the Vexa's protocol.
#pragma once

#include "vexa/DriverCall.hpp"
#include "vexa/Drivers.h"

#include <cstdint>

namespace vexa::prot {

class LowerDriver {
public:
    explicit LowerDriver(TDriverProc proc) : proc_(proc) {}

    int32_t Send(const uint8_t* bytes, int32_t count);
    int32_t SendByte(uint8_t byte);
    // 0 with the byte, or the serial driver's failure (-13 on silence).
    int32_t ReceiveByte(uint8_t& byte);
    int32_t SetOption(int32_t option, int32_t value);
    int32_t SetTimeout(int32_t milliseconds) { return SetOption(OPT_TIMEOUT, milliseconds); }
    int32_t Purge(int32_t flags);
    // Serial command 12: the number of bytes waiting, or a negative failure.
    int32_t BytesWaiting();
    DriverResult Status();

private:
    TDriverProc proc_;
};

} // namespace vexa::prot
