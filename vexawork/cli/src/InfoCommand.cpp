#include "InfoCommand.hpp"

#include "ExitCodes.hpp"
#include "info/InfoRun.hpp"
#include "RequiredPort.hpp"
#include "settings/ProgramDir.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <string_view>

namespace vexa::cli {
namespace {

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

    const InfoParams params = InfoParamsFrom(session.OperationSettings(), GetProgramDir(), session.Host());
    const InfoOutcome outcome = InfoRun(params).Run();
    if (outcome.Failed) {
        // What the GUI shows in its general error box.
        session.Console().Err(Format(Tr("Cli", "Fehler: '%s'"), {outcome.ErrorText}));
        return kExitFailed;
    }
    if (outcome.Result != DRV_OK) {
        session.Console().Err(InfoCaption() + ": " + outcome.ResultText);
        return outcome.Result == DRV_E_ABORT ? kExitCancelled : kExitFailed;
    }
    for (const std::string& line : outcome.Values)
        session.Console().Out(ToDisplayText(session.Options().ShowCode ? line : Masked(line)));
    return kExitSuccess;
}

} // namespace vexa::cli
