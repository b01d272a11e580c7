#include "CliApp.hpp"

#include "AbortSignals.hpp"
#include "CliSession.hpp"
#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "settings/RegData.hpp"
#include "version/Globals.hpp"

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
        break;
    }
    return kExitUsage;
}

} // namespace

int RunCli(const std::vector<std::string>& args) {
    TConsole console;
    TCliOptions options;
    try {
        options = ParseCommandLine(args);
    } catch (const EUsage& e) {
        console.Err(std::string("vexacli: ") + e.what());
        console.Err("Hilfe: vexacli --help");
        return kExitUsage;
    }
    if (options.Command == TCommand::Help) {
        std::string_view usage = UsageText();
        if (usage.ends_with('\n')) usage.remove_suffix(1);
        console.Out(usage);
        return kExitSuccess;
    }
    InstallAbortSignals();
    if (options.Command == TCommand::Ports) return RunPorts(console);
    // The check reports unusable settings itself instead of stopping at them.
    if (options.Command == TCommand::Check) return RunCheck(console, options);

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
        console.Err(std::string("Fehler: '") + e.what() + "'");
        return kExitFailed;
    }
}

} // namespace vexa::cli
