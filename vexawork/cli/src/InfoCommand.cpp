#include "binding/DriverBinding.hpp"
#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "host/CurrentHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "settings/ProgramDir.hpp"
#include "setvalues/SetVexaModel.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace vexa::cli {
namespace {

std::string InfoCaption() {
    return Tr("Cli", "Vexa-Werte lesen");
}
constexpr std::string_view kAccessCodeKey = "VEXAZUTCODE=";
constexpr std::string_view kVersionKey = "VEXASWVERSION=";
// The software version as the program shows it everywhere else (the set-
// values dialog, the readout's first message): 214 hundredths are 2.14.
// VEXASWVERSION itself stays as the Vexa sends it, for scripts that read it.
constexpr std::string_view kShownVersionKey = "VEXAVERSION=";

// The access code as the dialog shows it: one asterisk per character.
std::string Masked(const std::string& line) {
    if (!SameText(std::string_view(line).substr(0, kAccessCodeKey.size()), kAccessCodeKey)) return line;
    return line.substr(0, kAccessCodeKey.size()) + std::string(line.size() - kAccessCodeKey.size(), '*');
}

// "VEXAVERSION=2.14" after a VEXASWVERSION line; nothing after any other.
std::optional<std::string> ShownVersionLine(std::string_view line) {
    if (!SameText(line.substr(0, kVersionKey.size()), kVersionKey)) return std::nullopt;
    std::string version = TSetVexaModel::VersionText(line.substr(kVersionKey.size()));
    version.erase(0, version.find_first_not_of(' '));
    return std::string(kShownVersionKey) + version;
}

} // namespace

int RunInfo(TCliSession& session) {
    int exitCode = kExitSuccess;
    if (!CheckPort(session, exitCode)) return exitCode;

    SetUserAbort(false);
    HostScope hostScope(session.Host());
    std::vector<std::string> values;
    int32_t rc = DRV_OK;
    std::string rcText;
    {
        DriverBinding drivers;
        drivers.InitDrivers(GetProgramDir(), session.Port(), IdleProc);
        std::optional<ProgressDialog> progress;
        progress.emplace(session.Host(), InfoCaption());
        progress->ShowStep(Tr("Cli", "Verbindungsaufbau zum Vexa"), pmTimed);
        rc = drivers.ConnectVexa(session.Host(), values);
        drivers.SetIdleFunction(nullptr);
        progress.reset();
        if (rc != DRV_OK) rcText = drivers.ErrorText(rc);
        drivers.DoneDrivers();
    }
    if (rc != DRV_OK) {
        session.Console().Err(InfoCaption() + ": " + rcText);
        return rc == DRV_E_ABORT ? kExitCancelled : kExitFailed;
    }
    for (const std::string& line : values) {
        session.Console().Out(ToDisplayText(session.Options().ShowCode ? line : Masked(line)));
        if (const std::optional<std::string> shown = ShownVersionLine(line)) session.Console().Out(*shown);
    }
    return kExitSuccess;
}

} // namespace vexa::cli
