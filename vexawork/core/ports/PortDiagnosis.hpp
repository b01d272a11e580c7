// Why a serial port cannot be used, in words for the person at the
// desk: the port's name, the cause and what to do about it. Used when the
// serial driver could not open the port, by `vexacli ports` and by checks
// of the installation.
//
// Nothing here opens a port that is usable: a real port's modem lines must
// not move because someone asked about it. Only a device whose kind cannot
// be told otherwise is opened (and closed at once) to learn why it fails.
#pragma once

#include "ports/PortHolders.hpp"
#include "vexa/common/PortPath.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

enum class PortProblem {
    None,         // usable as far as can be told without opening it
    Missing,      // no such device (the other ports are named)
    NotSerial,    // a file, directory or a device that is no terminal
    NoPermission, // this user may not open it (its group is named)
    InUse,        // locked or held open by another process (named where it can be found)
    Other,        // the system's reason for a failing open
};

struct PortDiagnosis {
    PortProblem Problem = PortProblem::None;
    std::string DevicePath; // the path the serial driver opens for the name
    std::string Text;       // in the language in effect; empty for PortProblem::None
    std::vector<PortHolder> Holders;
};

// Looks at the port named as in the settings (ttyUSB0, or a path).
PortDiagnosis DiagnosePort(const std::string& portName);

// Why the port must not be opened although it could be: another process
// holds it open without locking it (and would read along). Empty when no
// such process is found.
std::string PortHeldOpenText(const std::string& portName);

// The sentence added to the serial driver's failure to open portName
// (driverResult: -3, or a system error number for settings the port
// refused). Never empty.
std::string PortOpenFailureText(const std::string& portName, int32_t driverResult);

} // namespace vexa
