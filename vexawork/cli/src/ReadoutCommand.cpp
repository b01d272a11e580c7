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

int ReadoutCommand::Run(CliSession& session) const {
    // The GUI hides the action for a missing directory; a directory that
    // exists but cannot take the files ends its readout before the Vexa is
    // touched. Both are settings to mend, which a script learns from the
    // exit code, and the person from the reasons.
    const std::vector<std::string> problems = ReadoutDirectoryProblems(session.Settings());
    if (session.Settings().Hidden.ActReadout || !problems.empty()) {
        session.Console().Err(Tr("Cli", "Vexa auslesen ist nicht möglich:"));
        for (const std::string& problem : problems)
            session.Console().Err("  " + problem);
        return kExitConfig;
    }
    int exitCode = kExitSuccess;
    if (!CheckPort(session, exitCode)) return exitCode;

    const ReadoutOutcome outcome =
        ReadOutVexa(ReadoutParamsFrom(session.OperationSettings(), GetProgramDir(), session.Host()));
    switch (outcome.End) {
    case ReadoutEnd::Completed:
        // The Vexa reported that no logger is left; a cancel ends as Cancelled.
        return kExitSuccess;
    case ReadoutEnd::NotConnected:
        // The GUI ends quietly here; a script needs to know why nothing happened.
        session.Console().Err(DriverErrorText(DRV_E_ABORT));
        return kExitCancelled;
    case ReadoutEnd::Cancelled:
        return kExitCancelled;
    case ReadoutEnd::Failed:
        break;
    }
    return kExitFailed;
}

} // namespace vexa::cli
