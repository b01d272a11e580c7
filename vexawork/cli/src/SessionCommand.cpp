/*
 * Runs a settings-based command in a fixed order: trace preparation, version information,
 * settings, session, then the derived class's Run. A trace that cannot be prepared and settings
 * that cannot be read both end with kExitConfig before Run is entered, while a std::exception out
 * of Run becomes kExitFailed.
 */
#include "SessionCommand.hpp"

#include "binding/RunTrace.hpp"
#include "CliSession.hpp"
#include "ExitCodes.hpp"
#include "settings/RegData.hpp"
#include "version/Globals.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>
#include <string>

namespace vexa::cli {

int SessionCommand::Execute(const CommandContext& context) const {
    ConsoleStreams& console = context.Console;
    const CliOptions& options = context.Options;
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
    // Declared outside the try so that it outlives the block and can be moved into the session.
    AppSettings settings;
    try {
        settings = ReadRegData();
    } catch (const std::exception& e) {
        console.Err(InitErrorText(e.what()));
        return kExitConfig;
    }
    CliSession session(console, std::move(settings), options);
    try {
        return Run(session);
    } catch (const std::exception& e) {
        // What the GUI shows in its general error box.
        console.Err(Format(Tr("Cli", "Fehler: '%s'"), {e.what()}));
        return kExitFailed;
    }
}

} // namespace vexa::cli
