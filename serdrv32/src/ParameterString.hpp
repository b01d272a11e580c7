// The parameter string of the open command, for example
// "ttyS0:4800,N,8,1,BIN,RS0,DS0": the port name, then comma-separated
// fields. Each present field overrides the port's current setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::serial {

// Fields longer than this are refused (the whole string is).
constexpr size_t kMaxParameterField = 99;

// The code given to a field that is not a number or a parity letter; the
// port refuses it like any other impossible setting.
constexpr int32_t kInvalidSetting = -1;

struct PortParameters {
    std::string portName;
    std::optional<int32_t> baudRate;
    std::optional<int32_t> parity; // OPT_PARITY code
    std::optional<int32_t> dataBits;
    std::optional<int32_t> stopBits;       // OPT_STOPBITS code: the count minus one
    bool ignoreParity = false;             // "IGP"
    std::optional<int32_t> receiveTimeout; // "TO<ms>"
    bool fieldTooLong = false;
};

PortParameters ParsePortParameters(std::string_view text);

} // namespace vexa::serial
