#include "InfoCommand.hpp"

#include "binding/DriverBinding.hpp"
#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "host/CurrentHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "settings/ProgramDir.hpp"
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

// The access code as the dialog shows it: one asterisk per character.
std::string Masked(const std::string& line) {
    if (!SameText(std::string_view(line).substr(0, kAccessCodeKey.size()), kAccessCodeKey)) return line;
    return line.substr(0, kAccessCodeKey.size()) + std::string(line.size() - kAccessCodeKey.size(), '*');
}

} // namespace

std::string InfoCommand::Description() const {
    return Tr("Cli", "Verbindung aufbauen und die Werte des Vexa\n"
                     "(NAME=WERT) ausgeben; der Zutrittscode erscheint\n"
                     "wie im Dialog als Sternchen (siehe --show-code)");
}

int InfoCommand::Run(TCliSession& session) const {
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
    for (const std::string& line : values)
        session.Console().Out(ToDisplayText(session.Options().ShowCode ? line : Masked(line)));
    return kExitSuccess;
}

} // namespace vexa::cli
