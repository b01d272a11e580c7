// The reading of the Vexa in a readout run: connecting, a logger's common
// data, a Kyto-20 archive's information, an archive's data and the deletion
// of a logger. What it reads goes into the run's ReadoutState; each step
// returns the driver's result for the decision table (ReadoutDecision.hpp).
#pragma once

#include "binding/DriverBinding.hpp"
#include "host/OperationHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "readout/ReadoutDecision.hpp"
#include "readout/ReadoutState.hpp"
#include "vexa/Drivers.h"

#include <array>
#include <cstdint>

namespace vexa {

class LoggerReader {
public:
    // All four must outlive the reader; progress may be null (no window).
    LoggerReader(DriverBinding& drivers, OperationHost& host, ProgressDialog* progress, ReadoutState& state);

    int32_t ConnectStep();
    int32_t ReadDeviceData();
    int32_t ReadArchiveInfo();
    int32_t ReadArchiveData();
    int32_t ClearDevice();

    // Which form of the last device data read answered, and whether it
    // gave lines.
    ReadoutStep DeviceStep() const { return deviceStep_; }
    bool DeviceDelivered() const { return deviceDelivered_; }

private:
    int32_t ReadCall(int32_t selector, void* data);
    void ShowStep(const std::string& text, ProgressMode mode);

    DriverBinding& drivers_;
    OperationHost& host_;
    ProgressDialog* progress_;
    ReadoutState& state_;
    std::array<char, PROT_READ_BUFSIZE> buffer_{};
    ReadoutStep deviceStep_ = ReadoutStep::DeviceBlocks;
    bool deviceDelivered_ = false;
};

} // namespace vexa
