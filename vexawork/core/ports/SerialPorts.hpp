// The serial ports the user can choose from: the real ports the kernel
// reports plus the links of running simulators.
//
// A real port is named like "ttyS0" or "ttyUSB0" (it opens /dev/<name>); a
// USB adapter by the name that survives a replug (UsbSerialAdapters.hpp); a
// simulator's port is the absolute path of its link. A running simulator
// registers itself by a symbolic link in the registration directory
// ($XDG_RUNTIME_DIR/vexa-ports, else /tmp/vexa-ports-<uid>) whose target is
// its link path.
#pragma once

#include "vexa/common/PortPath.hpp" // PortRegistrationDirectory

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct SerialPortSources {
    // Device paths ("/dev/ttyS0") of the real ports.
    std::function<std::vector<std::string>()> KernelPorts;
    std::string RegistrationDirectory;
    // The stable name of a real port ("ttyUSB0"), empty for a port that has
    // none; may be left empty.
    std::function<std::string(const std::string& name)> StableName;

    // libserialport's port list, the stable names of the USB adapters and
    // the registration directory of this user.
    static SerialPortSources System();
};

// Sorted without regard to case ("ttyS10" before "ttyS2"), without
// duplicates (compared without case, the first one found stays). Sources
// that cannot be read add nothing.
std::vector<std::string> GetSerialInterfaces(const SerialPortSources& sources = SerialPortSources::System());

// The real ports as libserialport reports them (device paths).
std::vector<std::string> ListKernelSerialPorts();

// The link targets registered in directory that are absolute paths and
// exist. Nothing when the directory is missing or could have been filled by
// another user (not a directory of this user, or writable by others).
std::vector<std::string> ListRegisteredPorts(const std::string& directory);

// "/dev/ttyUSB0" -> "ttyUSB0"; a path outside /dev stays as it is.
std::string PortNameFromDevicePath(std::string_view path);

} // namespace vexa
