// The real serial ports through libserialport, which also filters out the
// placeholder 8250 ports that sysfs lists on most machines.
#include "ports/SerialPorts.hpp"

#include <libserialport.h>

namespace vexa {

std::vector<std::string> ListKernelSerialPorts() {
    std::vector<std::string> ports;
    sp_port** list = nullptr;
    if (sp_list_ports(&list) != SP_OK) return ports;
    for (sp_port** port = list; *port != nullptr; ++port)
        if (const char* name = sp_get_port_name(*port)) ports.emplace_back(name);
    sp_free_port_list(list);
    return ports;
}

} // namespace vexa
