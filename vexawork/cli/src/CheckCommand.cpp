/*
 * Collects what an installation check needs to know (registry roots, program directory, port,
 * language), runs the check and prints its lines. The exit code sums up the report, so a script
 * need not read the output.
 */
#include "CheckCommand.hpp"

#include "CliLanguage.hpp"
#include "CommandLine.hpp"
#include "Console.hpp"
#include "ExitCodes.hpp"
#include "InstallationChecks.hpp"
#include "settings/ProgramDir.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>

namespace vexa::cli {

std::string CheckCommand::Description() const {
    return Tr("Cli", "die Einrichtung prüfen: Einstellungsdateien und\n"
                     "Werte, Verzeichnisse (vorhanden, beschreibbar),\n"
                     "ARCHIV.DEF, Treiber, Sprachmodule, die eingestellte\n"
                     "Schnittstelle (oder --port) und die Ländereinstellungen;\n"
                     "je Punkt eine Zeile mit OK oder FEHLER und Abhilfe");
}

int CheckCommand::Run(ConsoleStreams& console, const CliOptions& options, const CliLanguage& language) const {
    CheckContext context;
    context.Roots = RegistryRoots::FromEnvironment();
    try {
        // Comes before the other steps because a failure here ends the command: one line is
        // printed and no further item is checked.
        context.ProgramDir = GetProgramDir();
    } catch (const std::exception& e) {
        // Without its own directory the program finds neither drivers nor ARCHIV.DEF.
        console.Out(Format(Tr("Cli", "FEHLER  Programmverzeichnis: %s"), {e.what()}));
        return kExitFailed;
    }
    // Without --port the context gets an empty string.
    context.PortOverride = options.Port.value_or(std::string());
    // The language already selected for this run, so a --language option is covered by the check
    // as well.
    context.LangId = language.LangId();
    context.LanguageModule = language.ModuleFile();
    const CheckReport report = CheckInstallation(context);
    // All lines are printed, also those after a failed one.
    for (const CheckLine& line : report.Lines())
        console.Out(Format(line.Ok ? Tr("Cli", "OK      %s: %s") : Tr("Cli", "FEHLER  %s: %s"),
                           {line.Item, line.Text}));
    return report.AllOk() ? kExitSuccess : kExitFailed;
}

} // namespace vexa::cli
