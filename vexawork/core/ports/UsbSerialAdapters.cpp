/*
 * Reads USB serial adapters from a sysfs tree and converts between their changeable kernel names
 * and names built from their descriptors. FindUsbSerialAdapter climbs from a tty's device
 * directory to the USB device and gathers the attributes; StableUsbPortName turns them into a
 * name. ResolvePortName goes the other way for a stored name whose link is missing: it lists the
 * adapters present, builds the name of each and compares. Nothing is cached, so each call sees the
 * tree as it is then.
 */
#include "ports/UsbSerialAdapters.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace vexa {
namespace {

namespace fs = std::filesystem;

// Appended to DeviceRoots::Dev both where names are made and where they are recognised, so the two
// must share this constant.
constexpr std::string_view kById = "/serial/by-id/usb-";

// A sysfs attribute without its line end; empty when it is missing.
std::string Attribute(const fs::path& dir, const char* name) {
    std::ifstream in(dir / name);
    std::string value;
    // A missing file makes getline fail and leaves the value empty; of a longer file only the
    // first line counts.
    std::getline(in, value);
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

bool HasAttribute(const fs::path& dir, const char* name) {
    std::error_code error;
    return fs::is_regular_file(dir / name, error);
}

// udev's way of making a descriptor text fit a file name: runs of white
// space become one "_" (none at either end), anything but letters, digits,
// "#+-.:=@_" and UTF-8 sequences becomes "_".
std::string UdevText(const std::string& text) {
    std::string out;
    bool pendingSpace = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            // The underscore is held back until another character follows, which drops white space
            // at both ends: " FT232R  USB UART " becomes "FT232R_USB_UART".
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += '_';
        pendingSpace = false;
        const auto byte = static_cast<unsigned char>(c);
        const bool allowed = std::isalnum(byte) != 0 ||
                             std::string_view("#+-.:=@_").find(c) != std::string_view::npos || byte >= 0x80;
        out += allowed ? c : '_';
    }
    return out;
}

} // namespace

std::optional<UsbSerialAdapter> FindUsbSerialAdapter(const std::string& kernelName,
                                                     const DeviceRoots& roots) {
    // A slash could lead the path built below out of class/tty.
    if (kernelName.empty() || kernelName.find('/') != std::string::npos) return std::nullopt;
    std::error_code error;
    const fs::path sysRoot = fs::weakly_canonical(roots.Sys, error);
    // "device" is a symbolic link; resolving it gives the real place in the device tree, where
    // parent directories are parent devices. The root is resolved too, or the loop's comparison
    // with it could miss. A tty without a "device" entry ends here.
    const fs::path device = fs::canonical(fs::path(roots.Sys) / "class/tty" / kernelName / "device", error);
    if (error) return std::nullopt;

    UsbSerialAdapter adapter;
    adapter.KernelName = kernelName;
    adapter.PortNumber = Attribute(device, "port_number");
    // Up from the port: the USB interface, then the USB device that carries it.
    for (fs::path dir = device; dir != sysRoot && dir.has_relative_path(); dir = dir.parent_path()) {
        // The directory nearest to the port wins; one higher up can't overwrite it.
        if (adapter.InterfaceNumber.empty() && HasAttribute(dir, "bInterfaceNumber"))
            adapter.InterfaceNumber = Attribute(dir, "bInterfaceNumber");
        // The first directory with idVendor is the adapter itself. Returning here keeps the climb
        // from reaching the hub above, which has an idVendor of its own.
        if (HasAttribute(dir, "idVendor")) {
            adapter.VendorId = Attribute(dir, "idVendor");
            adapter.ProductId = Attribute(dir, "idProduct");
            adapter.SerialNumber = Attribute(dir, "serial");
            adapter.Manufacturer = Attribute(dir, "manufacturer");
            adapter.Product = Attribute(dir, "product");
            return adapter;
        }
    }
    // The climb met no USB device, as with a built-in UART.
    return std::nullopt;
}

std::vector<UsbSerialAdapter> ListUsbSerialAdapters(const DeviceRoots& roots) {
    std::vector<UsbSerialAdapter> adapters;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(roots.Sys) / "class/tty", error))
        if (auto adapter = FindUsbSerialAdapter(entry.path().filename(), roots)) adapters.push_back(*adapter);
    // Directory order is unspecified, so sorting makes the result repeatable. It compares plain
    // text: "ttyUSB10" comes before "ttyUSB2".
    std::sort(adapters.begin(), adapters.end(), [](const UsbSerialAdapter& a, const UsbSerialAdapter& b) {
        return a.KernelName < b.KernelName;
    });
    return adapters;
}

// Missing maker or product texts are replaced by the ids, while a missing serial or port number
// drops its part. Ids 0403 and 6001 with interface 00 and nothing else give
// "/dev/serial/by-id/usb-0403_6001-if00". Two such adapters share one name, which ResolvePortName
// has to allow for.
std::string StableUsbPortName(const UsbSerialAdapter& adapter, const DeviceRoots& roots) {
    // As udev's usb_id and serial rules build ID_SERIAL and the link.
    std::string id = UdevText(adapter.Manufacturer.empty() ? adapter.VendorId : adapter.Manufacturer) + "_" +
                     UdevText(adapter.Product.empty() ? adapter.ProductId : adapter.Product);
    if (!adapter.SerialNumber.empty()) id += "_" + UdevText(adapter.SerialNumber);
    std::string name = roots.Dev + std::string(kById) + id + "-if" + adapter.InterfaceNumber;
    if (!adapter.PortNumber.empty()) name += "-port" + adapter.PortNumber;
    return name;
}

bool IsStableUsbPortName(const std::string& name, const DeviceRoots& roots) {
    const std::string prefix = roots.Dev + std::string(kById);
    // Tests the prefix only; the rest must not be empty but isn't examined, nor is the name looked
    // up.
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

std::string UsbIdentityText(const UsbSerialAdapter& adapter) {
    const std::string ids = adapter.VendorId + ":" + adapter.ProductId;
    if (adapter.SerialNumber.empty()) return Format(Tr("Ports", "USB %s, ohne Seriennummer"), {ids});
    return Format(Tr("Ports", "USB %s, Seriennummer %s"), {ids, adapter.SerialNumber});
}

PortResolution ResolvePortName(const std::string& stored, const DeviceRoots& roots) {
    PortResolution resolution{stored, {}};
    std::error_code error;
    // exists follows links, so a link left without its node counts as missing and the search goes
    // on.
    if (!IsStableUsbPortName(stored, roots) || fs::exists(stored, error)) return resolution;
    std::vector<UsbSerialAdapter> same;
    // Names are rebuilt and compared rather than taking the stored one apart: an underscore may be
    // a separator or part of a text, so the parts can't be recovered from it.
    for (const UsbSerialAdapter& adapter : ListUsbSerialAdapters(roots))
        if (StableUsbPortName(adapter, roots) == stored) same.push_back(adapter);
    if (same.size() == 1) {
        // A bare kernel name such as "ttyUSB1", not a path.
        resolution.Port = same.front().KernelName;
        resolution.Notice =
            Format(Tr("Ports", "Die eingestellte Schnittstelle %s fehlt; derselbe USB-Adapter "
                               "(%s) ist als %s angeschlossen und wird verwendet."),
                   {stored, UsbIdentityText(same.front()), same.front().KernelName});
    } else if (same.size() > 1) {
        // Several adapters fit and nothing tells them apart, so Port keeps the stored name and the
        // notice lists the candidates for the user to choose from.
        std::string names;
        for (const UsbSerialAdapter& adapter : same)
            names += (names.empty() ? "" : ", ") + adapter.KernelName;
        resolution.Notice =
            Format(Tr("Ports", "Die eingestellte Schnittstelle %s fehlt; mehrere USB-Adapter "
                               "derselben Kennung sind angeschlossen (%s): bitte einen in den "
                               "Einstellungen wählen."),
                   {stored, names});
    }
    return resolution;
}

} // namespace vexa
