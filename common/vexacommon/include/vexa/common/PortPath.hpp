// How a port name becomes the device the serial driver opens (the serial
// driver opens it, the program diagnoses and lists it: both must agree), and
// where simulated ports are registered.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// A name that begins with "/" is a path and stands as it is (pseudo-terminals,
// links made by vexasim); any other name (ttyS0, ttyUSB0) is a device under /dev.
std::string PortDevicePath(std::string_view portName);

// Where running simulators register their ports for the port list:
// $XDG_RUNTIME_DIR/vexa-ports, or /tmp/vexa-ports-<uid> without it. vexasim
// writes there, the program reads it.
std::string PortRegistrationDirectory();

} // namespace vexa
