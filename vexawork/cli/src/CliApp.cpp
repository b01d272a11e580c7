#include "CliApp.hpp"

#include "AbortSignals.hpp"
#include "CliLanguage.hpp"
#include "CommandLine.hpp"
#include "Console.hpp"
#include "ExitCodes.hpp"
#include "HelpText.hpp"
#include "LanguageModules.hpp"
#include "settings/ProgramDir.hpp"
#include "settings/RegData.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>
#include <string_view>

namespace vexa::cli {
namespace {

std::string ModuleBase() {
    try {
        return LanguageModuleBase(GetProgramDir());
    } catch (const std::exception&) {
        // Without its own directory the program keeps its German texts; the
        // commands that need the directory report it.
        return {};
    }
}

} // namespace

int RunCli(const std::vector<std::string>& args) {
    ConsoleStreams console;
    // As the GUI: the user's language, else the system's; silently German
    // when no module fits. A --language option decides before the command
    // line is read, so that even its complaints come in that language.
    CliLanguage language(ModuleBase());
    const int32_t storedLangId = ReadLangIdSetting();
    language.Select(storedLangId != 0 ? storedLangId : SystemDefaultLangId());
    if (const std::optional<int32_t> requested = RequestedLanguage(args)) language.Select(*requested);

    CliOptions options;
    try {
        options = ParseCommandLine(args);
    } catch (const EUsage& e) {
        console.Err(std::string("vexacli: ") + e.what());
        console.Err(Tr("Cli", "Hilfe: vexacli --help"));
        return kExitUsage;
    }
    if (options.Language && !language.Select(*options.Language)) {
        console.Err(Format(Tr("Cli", "vexacli: für die Sprache %d (%s) gibt es kein Sprachmodul %s; Abhilfe: "
                                     "das Paket vexawork neu installieren (apt-get install --reinstall "
                                     "vexawork) oder eine andere Sprache wählen"),
                           {*options.Language, LanguageAbbreviation(*options.Language),
                            language.ExpectedModuleFile(*options.Language)}));
        return kExitConfig;
    }
    if (options.Help) {
        std::string usage = options.Command ? CommandHelpText(*options.Command) : UsageText();
        if (usage.ends_with('\n')) usage.pop_back();
        console.Out(usage);
        return kExitSuccess;
    }
    InstallAbortSignals();
    return options.Command->Execute({console, options, language});
}

} // namespace vexa::cli
