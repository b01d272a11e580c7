/*
 * Runs the download subcommand: it checks the settings and the port first, then starts
 * VexaDownload with a callback that picks the entry named on the command line. The callback
 * reports an unknown name itself and leaves a flag behind, which Run needs afterwards to tell that
 * case from other downloads that did not start. The outcome is finally mapped to an exit code.
 */
#include "DownloadCommand.hpp"

#include "binding/DriverErrorText.hpp"
#include "CommandLine.hpp"
#include "download/VexaDownload.hpp"
#include "ExitCodes.hpp"
#include "RequiredPort.hpp"
#include "settings/DirectoryProblems.hpp"
#include "settings/ProgramDir.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace vexa::cli {
namespace {

// The entry the argument names: a description, a .PDC name with or without
// its extension, or the path of a .PDC file in the program-file directory.
int FindEntry(const std::vector<ProgramFileEntry>& entries, const std::string& hexPath,
              const std::string& text) {
    const int found = FindProgramFileEntry(entries, text);
    // The path form is tried only when the plain lookup fails and the text holds a slash.
    if (found >= 0 || text.find('/') == std::string::npos) return found;
    const std::filesystem::path path(text);
    std::error_code error;
    // Compares the directories themselves, not their spelling, so a relative path or a symbolic
    // link to HEXPATH is accepted. With the error code a missing directory gives false instead of
    // an exception.
    if (!std::filesystem::equivalent(path.parent_path(), hexPath, error)) return -1;
    return FindProgramFileEntry(entries, path.filename().string());
}

} // namespace

std::string DownloadCommand::ArgumentSyntax() const {
    return Tr("Cli", "BESCHREIBUNG|DATEI.PDC");
}

std::string DownloadCommand::Description() const {
    return Tr("Cli", "Programm in Vexa laden: die Programmbeschreibung\n"
                     "(*.PDC) im Verzeichnis HEXPATH, genannt durch ihre\n"
                     "Beschreibung oder ihren Dateinamen; die\n"
                     "Programmdatei muss im Verzeichnis HEXPATH liegen\n"
                     "und eine vollständige Intel-Hex-Datei sein");
}

void DownloadCommand::CheckArguments(const std::vector<std::string>& arguments) const {
    // Run takes front() of the arguments and relies on this check.
    if (arguments.size() != 1)
        throw EUsage(Tr("Cli", "'download' erwartet genau eine Beschreibung oder .PDC-Datei"));
}

int DownloadCommand::Run(CliSession& session) const {
    // A HEXPATH that exists but cannot be read is a setting to mend as well.
    const std::vector<std::string> problems = DownloadDirectoryProblems(session.Settings());
    // ActProgDL alone is enough to refuse; the heading then stands without problem lines below it.
    if (session.Settings().Hidden.ActProgDL || !problems.empty()) {
        session.Console().Err(Tr("Cli", "Programm in Vexa laden ist nicht möglich:"));
        for (const std::string& problem : problems)
            session.Console().Err("  " + problem);
        return kExitConfig;
    }
    int exitCode = kExitSuccess;
    // CheckPort has reported the problem and set exitCode when it returns false.
    if (!CheckPort(session, exitCode)) return exitCode;

    const std::string& wanted = session.Options().Arguments.front();
    bool notFound = false;
    // OperationSettings carries the port of this run, so --port takes effect here.
    const DownloadParams params =
        DownloadParamsFrom(session.OperationSettings(), GetProgramDir(), session.Host());
    // The lambda captures locals by reference, so it must not be called after Run has returned.
    const DownloadOutcome outcome =
        VexaDownload(params, [&](const std::vector<ProgramFileEntry>& entries) -> ProgramChoice {
            const int selected = FindEntry(entries, params.HexPath, wanted);
            if (selected >= 0) return {true, selected};
            notFound = true;
            session.Console().Err(Format(Tr("Cli", "%s: keine Programmbeschreibung '%s' in %s"),
                                         {Tr("Download", kDownloadCaption), wanted, params.HexPath}));
            // Lists what could have been named, each description with its .PDC file name, as
            // either is accepted.
            for (const ProgramFileEntry& entry : entries)
                session.Console().Err("  " + entry.Description + " (" +
                                      std::filesystem::path(entry.DescriptionFile).filename().string() + ")");
            return {false, -1};
        });
    switch (outcome.End) {
    case DownloadEnd::Transferred:
        return kExitSuccess;
    case DownloadEnd::NotStarted:
        // The callback has already printed the reason, so no second message follows and the code
        // is 1, not 2.
        if (notFound) return kExitFailed;
        // Not started although the name was not found missing: shown with the driver's abort text
        // and counted as cancelled.
        session.Console().Err(DriverErrorText(DRV_E_ABORT));
        return kExitCancelled;
    case DownloadEnd::Cancelled:
        return kExitCancelled;
    // Both end in kExitFailed, without a further message from here.
    case DownloadEnd::TimedOut:
    case DownloadEnd::Failed:
        break;
    }
    return kExitFailed;
}

} // namespace vexa::cli
