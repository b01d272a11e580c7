// vexacli support: one ZIP archive for the support desk.
#include "SupportCommand.hpp"

#include "CliLanguage.hpp"
#include "CommandLine.hpp"
#include "Console.hpp"
#include "ExitCodes.hpp"
#include "files/OutputFile.hpp"
#include "InstallationChecks.hpp"
#include "settings/ProgramDir.hpp"
#include "SupportBundle.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "ZipArchive.hpp"

#include <ctime>
#include <exception>

namespace vexa::cli {

namespace {

// What "vexacli check" prints, in the language in effect.
std::string CheckOutput(const CliOptions& options, const CliLanguage& language,
                        const std::string& programDir) {
    CheckContext context;
    context.Roots = RegistryRoots::FromEnvironment();
    context.ProgramDir = programDir;
    // Without --port the override is an empty string.
    context.PortOverride = options.Port.value_or(std::string());
    context.LangId = language.LangId();
    context.LanguageModule = language.ModuleFile();
    std::string text;
    // Failed checks only become FEHLER lines in the text. They do not affect the exit code, so a
    // faulty installation still gets its bundle.
    const CheckReport report = CheckInstallation(context);
    for (const CheckLine& line : report.Lines())
        text += Format(line.Ok ? Tr("Cli", "OK      %s: %s") : Tr("Cli", "FEHLER  %s: %s"),
                       {line.Item, line.Text}) +
                "\n";
    return text;
}

} // namespace

// The 7 days are written out in this text, while the collector uses kSupportLogDays; a change of
// one needs the other, and the translations of this text too.
std::string SupportCommand::Description() const {
    return Tr("Cli", "ein ZIP-Archiv für den Support schreiben:\n"
                     "Protokolle der letzten 7 Tage, Einstellungen,\n"
                     "Ausgabe von check, ARCHIV.DEF, Versionen,\n"
                     "Ländereinstellungen und die letzten Mitschnitte;\n"
                     "der Zutrittscode ist darin maskiert");
}

// The program directory is determined first because both the check and the collection work from
// it; without it the command ends before anything is gathered.
int SupportCommand::Run(ConsoleStreams& console, const CliOptions& options,
                        const CliLanguage& language) const {
    std::string programDir;
    try {
        programDir = GetProgramDir();
    } catch (const std::exception& e) {
        console.Err(Format(Tr("Cli", "FEHLER  Programmverzeichnis: %s"), {e.what()}));
        return kExitFailed;
    }
    SupportSources sources;
    sources.Roots = RegistryRoots::FromEnvironment();
    sources.ProgramDir = programDir;
    // Read once, so that the default file name, the time in the manifest and the choice of run-log
    // days all refer to the same moment.
    sources.Now = Now();
    sources.CheckOutput = CheckOutput(options, language, programDir);
    // Here the trace path names a file to read, not one to write. It comes before the trace
    // configured in TRRS232.TXT and so gets number 1 in the bundle.
    if (options.TracePath) sources.ExtraTraces.push_back(*options.TracePath);

    // In these formats "nn" is the minutes, since "mm" is the month: a run at 04:21:42 gives a
    // name ending in "-042142.zip".
    const std::string output =
        options.OutputPath.value_or("vexa-support-" + FormatDateTime("yyyymmdd", sources.Now) + "-" +
                                    FormatDateTime("hhnnss", sources.Now) + ".zip");
    try {
        const std::vector<ArchiveMember> members = CollectSupportMembers(sources);
        // The archive is complete in memory before the write function is entered, so an error
        // while collecting or packing reaches the catch without the output path being touched.
        WriteOwnerOnlyFileAtomically(output, BuildZipArchive(members, std::time(nullptr)));
        console.Out(Format(Tr("Cli", "Supportarchiv geschrieben: '%s' (%d Dateien, Zutrittscode maskiert)"),
                           {output, static_cast<int32_t>(members.size())}));
        for (const ArchiveMember& member : members)
            console.Out("  " + member.Name);
    } catch (const std::exception& e) {
        console.Err(Format(Tr("Cli", "Das Supportarchiv '%s' kann nicht geschrieben werden: %s"),
                           {output, e.what()}));
        return kExitFailed;
    }
    return kExitSuccess;
}

} // namespace vexa::cli
