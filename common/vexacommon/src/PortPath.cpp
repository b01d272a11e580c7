#include "vexa/common/PortPath.hpp"

namespace vexa {

std::string PortDevicePath(std::string_view portName) {
    if (portName.starts_with('/')) return std::string(portName);
    return "/dev/" + std::string(portName);
}

} // namespace vexa
