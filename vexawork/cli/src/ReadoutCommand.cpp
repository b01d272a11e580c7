#include "ReadoutCommand.hpp"

#include "binding/DriverErrorText.hpp"
#include "ExitCodes.hpp"
#include "readout/VexaReadOut.hpp"
#include "RequiredPort.hpp"
#include "settings/DirectoryProblems.hpp"
#include "settings/ProgramDir.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

namespace vexa::cli {

std::string ReadoutCommand::Description() const {
    return Tr("Cli", "Vexa auslesen: Archiv- und Temp-Dateien schreiben,\n"
                     "ausgelesene Geräte im Vexa löschen");
}

int ReadoutCommand::Run(TCliSession& session) const {
    if (session.Settings().Hidden.ActReadout) {
        // The GUI hides the action; here the person learns why and what to do.
        session.Console().Err(Tr("Cli", "Vexa auslesen ist nicht möglich:"));
        for (const std::string& problem : ReadoutDirectoryProblems(session.Settings()))
            session.Console().Err("  " + problem);
        return kExitConfig;
    }
    int exitCode = kExitSuccess;
    if (!CheckPort(session, exitCode)) return exitCode;

    const TReadoutOutcome outcome =
        ReadOutVexa(ReadoutParamsFrom(session.OperationSettings(), GetProgramDir(), session.Host()));
    switch (outcome.End) {
    case TReadoutEnd::Completed:
        // The Vexa reported that no logger is left; a cancel ends as Cancelled.
        return kExitSuccess;
    case TReadoutEnd::NotConnected:
        // The GUI ends quietly here; a script needs to know why nothing happened.
        session.Console().Err(DriverErrorText(DRV_E_ABORT));
        return kExitCancelled;
    case TReadoutEnd::Cancelled:
        return kExitCancelled;
    case TReadoutEnd::Failed:
        break;
    }
    return kExitFailed;
}

} // namespace vexa::cli
