#include "CliApp.hpp"

#include "AbortSignals.hpp"
#include "binding/RunTrace.hpp"
#include "CliLanguage.hpp"
#include "CliSession.hpp"
#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "LanguageModules.hpp"
#include "settings/ProgramDir.hpp"
#include "settings/RegData.hpp"
#include "version/Globals.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>
#include <string_view>

namespace vexa::cli {
namespace {

int RunCommand(TCliSession& session) {
    switch (session.Options().Command) {
    case TCommand::Readout:
        return RunReadout(session);
    case TCommand::Info:
        return RunInfo(session);
    case TCommand::Set:
        return RunSet(session);
    case TCommand::Download:
        return RunDownload(session);
    case TCommand::Help:
    case TCommand::Ports:
    case TCommand::Check:
    case TCommand::Support:
        break;
    }
    return kExitUsage;
}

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
    TConsole console;
    // As the GUI: the user's language, else the system's; silently German
    // when no module fits. A --language option decides before the command
    // line is read, so that even its complaints come in that language.
    TCliLanguage language(ModuleBase());
    const int32_t storedLangId = ReadLangIdSetting();
    language.Select(storedLangId != 0 ? storedLangId : SystemDefaultLangId());
    if (const std::optional<int32_t> requested = RequestedLanguage(args)) language.Select(*requested);

    TCliOptions options;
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
    if (options.Command == TCommand::Help) {
        std::string usage = UsageText();
        if (usage.ends_with('\n')) usage.pop_back();
        console.Out(usage);
        return kExitSuccess;
    }
    InstallAbortSignals();
    if (options.Command == TCommand::Ports) return RunPorts(console);
    // The check reports unusable settings itself instead of stopping at them.
    if (options.Command == TCommand::Check) return RunCheck(console, options, language);
    // Support gathers what it finds and says what it misses.
    if (options.Command == TCommand::Support) return RunSupport(console, options, language);
    if (options.TracePath) {
        try {
            PrepareRunTrace(*options.TracePath);
        } catch (const ERunTrace& e) {
            console.Err(std::string("vexacli: ") + e.what());
            return kExitConfig;
        }
    }

    // The version information exists before anything is logged.
    ProgramVersionInfo();
    TAppSettings settings;
    try {
        settings = ReadRegData();
    } catch (const std::exception& e) {
        console.Err(InitErrorText(e.what()));
        return kExitConfig;
    }
    TCliSession session(console, std::move(settings), options);
    try {
        return RunCommand(session);
    } catch (const std::exception& e) {
        // What the GUI shows in its general error box.
        console.Err(Format(Tr("Cli", "Fehler: '%s'"), {e.what()}));
        return kExitFailed;
    }
}

} // namespace vexa::cli
