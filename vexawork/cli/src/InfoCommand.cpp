#include "InfoCommand.hpp"

#include "ExitCodes.hpp"
#include "info/InfoRun.hpp"
#include "RequiredPort.hpp"
#include "settings/ProgramDir.hpp"
#include "setvalues/SetVexaModel.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexa::cli {
namespace {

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
    std::string version = SetVexaModel::VersionText(line.substr(kVersionKey.size()));
    version.erase(0, version.find_first_not_of(' '));
    return std::string(kShownVersionKey) + version;
}

} // namespace

std::string InfoCommand::Description() const {
    return Tr("Cli", "Verbindung aufbauen und die Werte des Vexa\n"
                     "(NAME=WERT) ausgeben; der Zutrittscode erscheint\n"
                     "wie im Dialog als Sternchen (siehe --show-code)");
}

int InfoCommand::Run(CliSession& session) const {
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
    for (const std::string& line : outcome.Values) {
        session.Console().Out(ToDisplayText(session.Options().ShowCode ? line : Masked(line)));
        if (const std::optional<std::string> shown = ShownVersionLine(line)) session.Console().Out(*shown);
    }
    return kExitSuccess;
}

} // namespace vexa::cli
