// The real serial ports through libserialport, which also filters out the
// placeholder 8250 ports that sysfs lists on most machines.
#include "ports/PortList.hpp"
#include "ports/SerialPorts.hpp"

#include <libserialport.h>

namespace vexa {

std::vector<std::string> ListKernelSerialPorts() {
    std::vector<std::string> ports;
    sp_port** list = nullptr;
    if (sp_list_ports(&list) != SP_OK) return ports;
    // The list ends with a null pointer. Each name belongs to the list, so it is copied into the
    // vector before sp_free_port_list releases the names together with their ports.
    for (sp_port** port = list; *port != nullptr; ++port)
        if (const char* name = sp_get_port_name(*port)) ports.emplace_back(name);
    sp_free_port_list(list);
    return ports;
}

} // namespace vexa

namespace vexa {

std::string KernelPortDescription(const std::string& devicePath) {
    sp_port* port = nullptr;
    if (sp_get_port_by_name(devicePath.c_str(), &port) != SP_OK) return {};
    std::string text;
    if (const char* description = sp_get_port_description(port)) text = description;
    if (sp_get_port_transport(port) == SP_TRANSPORT_USB) {
        std::string usb;
        // Either part may be null or empty and is then left out without a stray blank: maker
        // "Acme" and product "Bridge" give "Acme Bridge", the product alone gives "Bridge".
        for (const char* part : {sp_get_port_usb_manufacturer(port), sp_get_port_usb_product(port)})
            if (part != nullptr && *part != '\0') usb += (usb.empty() ? "" : " ") + std::string(part);
        // A USB text equal to the description is not repeated; without a description it stands
        // alone, with no "USB:" before it.
        if (!usb.empty() && usb != text) text += (text.empty() ? "" : ", USB: ") + usb;
    }
    sp_free_port(port);
    return text;
}

} // namespace vexa
