// The serial driver as the protocol driver sees it: a TDriverProc that it
// calls with locals for len and aux. Nothing here knows the Vexa's protocol.
//
// A system error number from a transfer (the serial driver's positive
// results of DRV_READ, DRV_WRITE and SER_PURGE: a hang-up, a port that is
// gone) becomes DRV_E_LINELOST, so that it can never be read as one of the
// Vexa's status answers; the number itself goes to lineError.
#pragma once

#include "vexa/DriverCall.hpp"
#include "vexa/Drivers.h"

#include <cstdint>

namespace vexa::prot {

class LowerDriver {
public:
    // lineError, when given, receives the system error number behind a
    // DRV_E_LINELOST.
    explicit LowerDriver(TDriverProc proc, int32_t* lineError = nullptr)
        : proc_(proc), lineError_(lineError) {}

    int32_t Send(const uint8_t* bytes, int32_t count);
    int32_t SendByte(uint8_t byte);
    // 0 with the byte, or the serial driver's failure (-13 on silence,
    // DRV_E_LINELOST when the line failed).
    int32_t ReceiveByte(uint8_t& byte);
    int32_t SetOption(int32_t option, int32_t value);
    int32_t SetTimeout(int32_t milliseconds) { return SetOption(OPT_TIMEOUT, milliseconds); }
    int32_t Purge(int32_t flags);
    // Serial command 12: the number of bytes waiting, or a negative failure.
    int32_t BytesWaiting();
    DriverResult Status();

private:
    int32_t Transfer(int32_t result);

    TDriverProc proc_;
    int32_t* lineError_;
};

} // namespace vexa::prot
