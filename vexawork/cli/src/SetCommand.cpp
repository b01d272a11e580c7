#include "SetCommand.hpp"

#include "binding/DriverErrorText.hpp"
#include "CommandLine.hpp"
#include "ExitCodes.hpp"
#include "RequiredPort.hpp"
#include "settings/ProgramDir.hpp"
#include "setvalues/SetVexaAssign.hpp"
#include "setvalues/SetVexaValues.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <string>

namespace vexa::cli {
namespace {

// The caption of the dialog whose checks apply.
std::string SetVexaCaption() {
    return Tr("SetValues", kSetVexaCaption);
}

} // namespace

std::string SetCommand::ArgumentSyntax() const {
    return Tr("Cli", "SCHLÜSSEL=WERT...");
}

std::string SetCommand::Description() const {
    return Tr("Cli", "Werte im Vexa setzen, mit den Prüfungen des Dialogs\n"
                     "\"Werte im Vexa setzen\": VEXASERIALNO, VEXAREADER,\n"
                     "VEXAZUTCODE, VEXAIOSIGN, VEXARIGHTS (0 nur Lesen,\n"
                     "1 Setzen und Lesen), VEXADATE (Datum und Uhrzeit\n"
                     "im Format der Ländereinstellung, Jahre 1980 bis\n"
                     "2079)");
}

void SetCommand::CheckArguments(const std::vector<std::string>& arguments) const {
    if (arguments.empty()) throw EUsage(Tr("Cli", "'set' erwartet mindestens ein Argument SCHLÜSSEL=WERT"));
    for (const std::string& pair : arguments)
        if (pair.find('=') == std::string::npos || pair.front() == '=')
            throw EUsage(Format(Tr("Cli", "'%s' ist keine Angabe der Form SCHLÜSSEL=WERT"), {pair}));
}

int SetCommand::Run(CliSession& session) const {
    int exitCode = kExitSuccess;
    if (!CheckPort(session, exitCode)) return exitCode;

    // The values go into the dialog's fields as if typed there, then the
    // dialog is closed with OK: its checks, messages and writes apply
    // unchanged. A refused value closes it with Cancel: nothing is written.
    bool refused = false;
    SetVexaParams params = SetVexaParamsFrom(session.OperationSettings(), GetProgramDir(), session.Host());
    params.ShowDialog = [&](SetVexaModel& model) {
        for (const std::string& pair : session.Options().Arguments) {
            const std::size_t equals = pair.find('=');
            const std::string why = AssignSetting(model, pair.substr(0, equals), pair.substr(equals + 1));
            if (!why.empty()) {
                session.Console().Err(SetVexaCaption() + ": " + why);
                refused = true;
                model.RequestClose(TModalResult::Cancel);
                return;
            }
        }
        if (!model.RequestClose(TModalResult::Ok)) {
            // The check's message box has been shown; a console cannot
            // correct the field, so the dialog ends without writing.
            refused = true;
            model.RequestClose(TModalResult::Cancel);
        }
    };
    const SetVexaOutcome outcome = SetVexaValues(params);
    switch (outcome.End) {
    case SetVexaEnd::Closed:
        session.Console().Out(
            Format(Tr("Cli", "%s: %d Wert(e) geschrieben"), {SetVexaCaption(), outcome.WriteCount}));
        return kExitSuccess;
    case SetVexaEnd::Cancelled:
        return refused ? kExitFailed : kExitCancelled;
    case SetVexaEnd::NotConnected:
        return outcome.Result == DRV_E_ABORT ? kExitCancelled : kExitFailed;
    case SetVexaEnd::LinkLost:
    case SetVexaEnd::WriteFailed:
    case SetVexaEnd::Failed:
        break;
    }
    return kExitFailed;
}

} // namespace vexa::cli
