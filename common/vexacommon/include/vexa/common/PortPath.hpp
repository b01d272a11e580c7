// How a port name becomes the device the serial driver opens. The serial
// driver opens it, the program diagnoses and lists it: both must agree.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// A name that begins with "/" is a path and stands as it is (pseudo-terminals,
// links made by vexasim); any other name (ttyS0, ttyUSB0) is a device under /dev.
std::string PortDevicePath(std::string_view portName);

} // namespace vexa
