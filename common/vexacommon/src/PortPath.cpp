/*
 * Turns a port name into a path under /dev unless it already starts with "/", and names, without
 * creating it, a per-user directory for port registrations.
 */
#include "vexa/common/PortPath.hpp"

#include <cstdlib>
#include <unistd.h>

namespace vexa {

std::string PortDevicePath(std::string_view portName) {
    if (portName.starts_with('/')) return std::string(portName);
    return "/dev/" + std::string(portName);
}

std::string PortRegistrationDirectory() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
        return std::string(runtime) + "/vexa-ports";
    return "/tmp/vexa-ports-" + std::to_string(::getuid());
}

} // namespace vexa
