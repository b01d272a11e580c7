#include "PortCheck.hpp"

#include "ports/PortDiagnosis.hpp"
#include "ports/UsbSerialAdapters.hpp"
#include "settings/RegData.hpp"
#include "settings/SettingsHints.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa::cli {

void CheckConfiguredPort(const RegistryRoots& roots, const std::string& portOverride, CheckReport& report) {
    const std::string file = KeyFilePath(roots, RegistryRoot::CurrentUser, kRegKeyVexaRead);
    std::string port = portOverride;
    if (port.empty()) {
        TRegistry reg(RegistryRoot::CurrentUser, roots);
        if (reg.OpenKeyReadOnly(kRegKeyVexaRead)) port = reg.ReadString("COM");
    }
    if (port.empty()) {
        report.Problem(Tr("Cli", "Schnittstelle"),
                       Format(Tr("Cli", "keine eingestellt (COM in %s); Abhilfe: mit 'vexacli ports' die "
                                        "Schnittstellen zeigen und eine als COM=NAME eintragen, in "
                                        "vexawork unter Extras/Einstellungen wählen oder --port NAME "
                                        "angeben"),
                              {file}));
        return;
    }
    // Exists, this user may open it, no other process holds it; a usable
    // port is not opened, so its modem lines stay as they are.
    // A stable USB name stands for the adapter of that name under whatever
    // kernel name it has now.
    const PortResolution resolution = ResolvePortName(port);
    const std::string notice = resolution.Notice.empty() ? std::string() : resolution.Notice + " ";
    const PortDiagnosis diagnosis = DiagnosePort(resolution.Port);
    const std::string item = Format(Tr("Cli", "Schnittstelle %s"), {diagnosis.DevicePath});
    if (diagnosis.Problem == PortProblem::None) {
        report.Ok(item, notice + Tr("Cli", "vorhanden, darf geöffnet werden, frei"));
        return;
    }
    std::string text = notice + diagnosis.Text;
    if (portOverride.empty()) text += Format(Tr("Cli", " (eingestellt als COM in %s)"), {file});
    report.Problem(item, text);
}

} // namespace vexa::cli
