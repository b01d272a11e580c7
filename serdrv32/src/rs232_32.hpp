// rs232_32: the serial driver's state and commands. It owns one port
// through the SerialPort interface and writes its events into the trace.
#pragma once

#include "MonotonicClock.hpp"
#include "SerialPort.hpp"
#include "TraceLog.hpp"
#include "vexa/Drivers.h"

#include <cstdint>

namespace vexa::serial {

class Rs232Driver {
public:
    Rs232Driver(SerialPort& port, TraceLog& trace, MonotonicClock& clock);
    Rs232Driver(const Rs232Driver&) = delete;
    Rs232Driver& operator=(const Rs232Driver&) = delete;

    // The DriverProc frame: busy flag, command & 127, then the command.
    // len and aux may be null (then locals stand in for them).
    int32_t Call(int32_t command, void* data, int32_t* len, int32_t* aux);

    // Defaults of a freshly loaded driver.
    static constexpr int32_t kDefaultInternalWaitMs = 100;
    static constexpr int32_t kOpenReceiveTimeoutMs = 500;
    // Longest wait of one single-byte read while an idle function is set:
    // the idle function runs between reads, and a cancel it reports must
    // end the wait well within the 200 ms a person waits for a reaction.
    static constexpr int32_t kIdleSliceMs = 20;

private:
    int32_t Dispatch(int32_t command, void* data, int32_t& len, int32_t& aux);

    int32_t Init();
    int32_t Open(const char* parameters);
    int32_t Write(const void* data, int32_t len, int32_t& aux);
    int32_t Read(void* data, int32_t len, int32_t& aux);
    int32_t Purge(int32_t flags);
    int32_t Close();
    int32_t Done();
    int32_t SetParam(int32_t option, int32_t value, void* data);
    int32_t InQueue();
    int32_t TraceControl(int32_t len, int32_t& aux);

    bool IsOpen() const;
    bool IsLineError(uint32_t flags) const;
    int32_t CheckControlLines();
    // Options 0, 2, 3, 4: 0; the line error flags met while the output
    // drained (the setting is made all the same); DRV_E_SETTING when the
    // port did not take it.
    int32_t ChangeLineSetting(int32_t option, int32_t value);
    // Waits while the output queue still holds bytes; the error flags of a
    // line error met while waiting, else 0.
    int32_t DrainOutput(int32_t baudRate);
    void ClosePort();
    void TraceIfLogging(std::string_view message);

    SerialPort& port_;
    TraceLog& trace_;
    MonotonicClock& clock_;

    bool busy_ = false;
    int32_t state_ = 0;
    uint32_t lineErrors_ = 0;
    TIdleFunc idleFunc_ = nullptr;
    int32_t receiveTimeoutMs_ = 0;
    int32_t internalWaitMs_ = kDefaultInternalWaitMs;
    bool checkParity_ = true;
    uint32_t controlLines_ = 0;
};

} // namespace vexa::serial
