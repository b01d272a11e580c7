// Thin C++ helpers around a TDriverProc: call with local len/aux values, and
// the busy-flag frame that both drivers run every command in.
#pragma once

#include "vexa/Drivers.h"

#include <cstdint>

namespace vexa {

// What one driver call returned: the result and the len/aux values it left.
struct DriverResult {
    int32_t result = DRV_OK;
    int32_t len = 0;
    int32_t aux = 0;

    bool ok() const { return result == DRV_OK; }
};

// Calls proc with len and aux held in locals, as the contract requires valid
// integer pointers for every command.
inline DriverResult CallDriver(TDriverProc proc, int32_t command, void* data = nullptr, int32_t len = 0,
                               int32_t aux = 0) {
    DriverResult r;
    r.len = len;
    r.aux = aux;
    r.result = proc(command, data, &r.len, &r.aux);
    return r;
}

// The frame around every DriverProc call: a nested call (from a callback that
// runs inside a command) is refused with DRV_E_BUSY and changes nothing.
// Usage:
//     BusyGuard guard(state.busy);
//     if (!guard.entered()) return DRV_E_BUSY;
class BusyGuard {
public:
    explicit BusyGuard(bool& flag) : flag_(flag), entered_(!flag) {
        if (entered_) flag_ = true;
    }
    ~BusyGuard() {
        if (entered_) flag_ = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    bool entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

} // namespace vexa
