#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "InstallationChecks.hpp"
#include "settings/ProgramDir.hpp"

#include <exception>

namespace vexa::cli {

int RunCheck(TConsole& console, const TCliOptions& options) {
    TCheckContext context;
    context.Roots = RegistryRoots::FromEnvironment();
    try {
        context.ProgramDir = GetProgramDir();
    } catch (const std::exception& e) {
        // Without its own directory the program finds neither drivers nor ARCHIV.DEF.
        console.Out(std::string("FEHLER  Programmverzeichnis: ") + e.what());
        return kExitFailed;
    }
    context.PortOverride = options.Port.value_or(std::string());
    const TCheckReport report = CheckInstallation(context);
    for (const TCheckLine& line : report.Lines())
        console.Out((line.Ok ? "OK      " : "FEHLER  ") + line.Item + ": " + line.Text);
    return report.AllOk() ? kExitSuccess : kExitFailed;
}

} // namespace vexa::cli
