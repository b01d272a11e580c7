// USB serial adapters as sysfs describes them, and the name of an adapter
// that survives a replug: the kernel may give a replugged adapter another
// ttyUSB number (always when a program still holds the old node), while
// udev links it as /dev/serial/by-id/usb-<maker>_<product>_<serial>-if<nn>
// [-port<n>] from the adapter's own USB descriptors. Where udev made no such
// link (a system without udev), the same name still names the adapter: it
// is looked up by those descriptors in sysfs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexa {

struct UsbSerialAdapter {
    std::string KernelName;   // "ttyUSB1"
    std::string VendorId;     // "0403", as sysfs writes it
    std::string ProductId;    // "6001"
    std::string SerialNumber; // empty when the adapter has none
    std::string Manufacturer; // the adapter's own texts; may be empty
    std::string Product;
    std::string InterfaceNumber; // "00"
    std::string PortNumber;      // the port of a multi-port adapter; empty when the driver has none
};

// Where the system shows its devices; the tests give a tree of their own.
struct DeviceRoots {
    std::string Sys = "/sys";
    std::string Dev = "/dev";
};

// The adapter behind a port name ("ttyUSB0"); nothing for a port that is
// no USB device (a UART, a pseudo-terminal) or is not there.
std::optional<UsbSerialAdapter> FindUsbSerialAdapter(const std::string& kernelName,
                                                     const DeviceRoots& roots = {});

// Every USB serial adapter present, by kernel name.
std::vector<UsbSerialAdapter> ListUsbSerialAdapters(const DeviceRoots& roots = {});

// "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", the
// name udev's rules give the adapter (below roots.Dev).
std::string StableUsbPortName(const UsbSerialAdapter& adapter, const DeviceRoots& roots = {});

// True for a name of the form StableUsbPortName makes.
bool IsStableUsbPortName(const std::string& name, const DeviceRoots& roots = {});

// "USB 0403:6001, Seriennummer VX0001" in the language in effect.
std::string UsbIdentityText(const UsbSerialAdapter& adapter);

// What a stored port name stands for now.
struct PortResolution {
    std::string Port;   // the name to open: the stored one, or the adapter's kernel name
    std::string Notice; // for the message list, translated; empty when the stored name is used as it is
};

// The stored name itself when it is there or is no stable USB name. A
// stable name whose link is missing stands for the one adapter present that
// has that name; the notice says which port is used. With no such adapter,
// or more than one (adapters without serial numbers), the stored name stays
// and the notice says why.
PortResolution ResolvePortName(const std::string& stored, const DeviceRoots& roots = {});

} // namespace vexa
