// The serial ports with what a person needs to pick one: what each is, and
// whether this user may open it and whether another program holds it.
#pragma once

#include "ports/PortDiagnosis.hpp"
#include "ports/SerialPorts.hpp"

#include <string>
#include <vector>

namespace vexa {

struct PortReport {
    std::string Name;        // as in the settings (ttyUSB0, or a simulator's link)
    std::string Description; // USB maker and product where known; may be empty
    bool MayOpen = false;    // this user has read and write access
    std::string AccessText;  // "darf geöffnet werden" or why not, translated
    bool InUse = false;
    std::string UseText; // "frei" or "belegt von vexacli (Prozess 4242)", translated
};

// One report per port of GetSerialInterfaces, in its order. Opens no port.
std::vector<PortReport> ListPortReports(const SerialPortSources& sources = SerialPortSources::System());

// The report of one port, with the description the caller found.
PortReport ReportPort(const std::string& name, std::string description);

// What libserialport knows of a real port (device path): its description
// and, for a USB adapter, maker and product. Empty when it knows nothing.
std::string KernelPortDescription(const std::string& devicePath);

} // namespace vexa
