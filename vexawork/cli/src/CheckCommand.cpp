#include "CliLanguage.hpp"
#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "InstallationChecks.hpp"
#include "settings/ProgramDir.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>

namespace vexa::cli {

int RunCheck(TConsole& console, const TCliOptions& options, const TCliLanguage& language) {
    TCheckContext context;
    context.Roots = RegistryRoots::FromEnvironment();
    try {
        context.ProgramDir = GetProgramDir();
    } catch (const std::exception& e) {
        // Without its own directory the program finds neither drivers nor ARCHIV.DEF.
        console.Out(Format(Tr("Cli", "FEHLER  Programmverzeichnis: %s"), {e.what()}));
        return kExitFailed;
    }
    context.PortOverride = options.Port.value_or(std::string());
    context.LangId = language.LangId();
    context.LanguageModule = language.ModuleFile();
    const TCheckReport report = CheckInstallation(context);
    for (const TCheckLine& line : report.Lines())
        console.Out(Format(line.Ok ? Tr("Cli", "OK      %s: %s") : Tr("Cli", "FEHLER  %s: %s"),
                           {line.Item, line.Text}));
    return report.AllOk() ? kExitSuccess : kExitFailed;
}

} // namespace vexa::cli
