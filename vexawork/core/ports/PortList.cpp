/*
 * Builds the list of serial ports with a description, whether this user may open each one and who
 * is using it. ListPortReports takes the names from GetSerialInterfaces and turns a stable USB
 * name into the kernel name it stands for now. ReportPortAs then checks the kernel name but
 * reports under the stable one. The verdict comes from DiagnosePort, shortened here to a few
 * words, and the holders are found even where that diagnosis stopped early.
 */
#include "ports/PortList.hpp"

#include "ports/UsbSerialAdapters.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstdlib>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

std::string GroupOf(const std::string& devicePath) {
    struct stat info {};
    if (::stat(devicePath.c_str(), &info) != 0) return {};
    if (const group* entry = ::getgrgid(info.st_gid)) return entry->gr_name;
    return std::to_string(info.st_gid);
}

std::string Description(const std::string& name) {
    const std::string devicePath = PortDevicePath(name);
    struct stat link {};
    // A simulator registers the link it serves; a real port has a node in /dev.
    if (::lstat(devicePath.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::string target(4096, '\0');
        // readlink adds no null, so the string is cut to the returned length; a failure leaves it
        // empty.
        const ssize_t length = ::readlink(devicePath.c_str(), target.data(), target.size());
        target.resize(length > 0 ? static_cast<size_t>(length) : 0);
        return Format(Tr("Ports", "Verweis auf %s (z. B. vexasim)"), {target});
    }
    std::string description = KernelPortDescription(devicePath);
    // libserialport names a port without further knowledge by its name.
    if (description == name || description == devicePath.substr(devicePath.rfind('/') + 1))
        description.clear();
    return description;
}

// The kernel name a stable USB name stands for now: the target of udev's
// link, or the adapter found by its descriptors.
std::string CurrentKernelName(const std::string& stableName) {
    char target[4096];
    // Succeeds while udev's link exists. Otherwise ResolvePortName is asked, and getting the same
    // name back means that no adapter was found, which is returned as an empty string.
    if (::realpath(stableName.c_str(), target) != nullptr) return PortNameFromDevicePath(target);
    const PortResolution resolution = ResolvePortName(stableName);
    return resolution.Port != stableName ? resolution.Port : std::string();
}

PortReport ReportPortAs(const std::string& name, const std::string& portToCheck, std::string description) {
    PortReport report;
    report.Name = name;
    report.Description = std::move(description);
    const PortDiagnosis diagnosis = DiagnosePort(portToCheck);
    // A busy port counts as one the user may open, because DiagnosePort reports InUse only after
    // the access check has passed.
    report.MayOpen = diagnosis.Problem == PortProblem::None || diagnosis.Problem == PortProblem::InUse;
    switch (diagnosis.Problem) {
    case PortProblem::None:
    case PortProblem::InUse:
        report.AccessText = Tr("Ports", "darf geöffnet werden");
        break;
    case PortProblem::NoPermission:
        report.AccessText =
            Format(Tr("Ports", "keine Berechtigung (Gruppe '%s')"), {GroupOf(diagnosis.DevicePath)});
        break;
    case PortProblem::Missing:
        report.AccessText = Tr("Ports", "fehlt");
        break;
    case PortProblem::NotSerial:
        report.AccessText = Tr("Ports", "keine serielle Schnittstelle");
        break;
    case PortProblem::Other:
        report.AccessText = diagnosis.Text;
        break;
    }
    // Who holds the port is known whatever this user may do with it.
    const std::string holders = HoldersText(
        diagnosis.Problem == PortProblem::InUse ? diagnosis.Holders : FindPortHolders(diagnosis.DevicePath));
    // The two can differ: a forbidden port may still have a known holder, and a port that refused
    // the probe as busy may have none that can be named, which gives plain "belegt".
    report.InUse = diagnosis.Problem == PortProblem::InUse || !holders.empty();
    report.UseText = !report.InUse     ? Tr("Ports", "frei")
                     : holders.empty() ? Tr("Ports", "belegt")
                                       : Format(Tr("Ports", "belegt von %s"), {holders});
    return report;
}

} // namespace

PortReport ReportPort(const std::string& name, std::string description) {
    return ReportPortAs(name, name, std::move(description));
}

std::vector<PortReport> ListPortReports(const SerialPortSources& sources) {
    std::vector<PortReport> reports;
    for (const std::string& name : GetSerialInterfaces(sources)) {
        const std::string kernelName = IsStableUsbPortName(name) ? CurrentKernelName(name) : std::string();
        // Empty for an ordinary name and also for a stable name whose adapter is not found; both
        // are reported under the name as it stands.
        if (kernelName.empty()) {
            reports.push_back(ReportPort(name, Description(name)));
            continue;
        }
        std::string description = Description(kernelName);
        if (const std::optional<UsbSerialAdapter> adapter = FindUsbSerialAdapter(kernelName))
            description += (description.empty() ? "" : ", ") + UsbIdentityText(*adapter);
        // The parts are joined by commas, and empty ones leave no comma behind: without a
        // description or adapter the text for ttyUSB0 is just "jetzt ttyUSB0".
        description += (description.empty() ? "" : ", ") + Format(Tr("Ports", "jetzt %s"), {kernelName});
        reports.push_back(ReportPortAs(name, kernelName, description));
    }
    return reports;
}

} // namespace vexa
