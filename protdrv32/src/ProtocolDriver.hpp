// The protocol driver's state and its DriverProc commands. The library
// holds one instance; tests make their own.
#pragma once

#include "LowerDriver.hpp"
#include "vexa/Drivers.h"

#include <cstddef>
#include <cstdint>

namespace vexa::prot {

struct DriverState {
    bool busy = false;
    uint8_t state = 0;
    int32_t lastError = 0;
    // The serial driver's system error number behind the last DRV_E_LINELOST.
    int32_t lineError = 0;
    TDriverProc serial = nullptr;
    bool kyto20 = false;
};

class ProtocolDriver {
public:
    // The DriverProc frame: busy flag, command dispatch, last error.
    int32_t Call(int32_t command, void* data, int32_t* len, int32_t* aux);

    const DriverState& State() const { return state_; }

private:
    int32_t Dispatch(int32_t command, void* data, int32_t& len, int32_t& aux);

    int32_t Init();
    int32_t Attach(void* entry);
    int32_t Open(char* buffer, int32_t flags);
    int32_t Write(const char* value, int32_t index);
    int32_t Read(void* data, int32_t selector, int32_t* aux);
    int32_t IsOpen() const;
    int32_t Close();
    int32_t Detach();
    int32_t Done();
    int32_t Status(int32_t& len, int32_t& aux);
    int32_t ClearDevice(int32_t len);
    int32_t LinkCheck();
    int32_t LineError(int32_t& aux) const;
    LowerDriver Lower() { return LowerDriver(state_.serial, &state_.lineError); }

    bool Connected() const;
    int32_t SendEndMark();

    DriverState state_;
};

} // namespace vexa::prot
