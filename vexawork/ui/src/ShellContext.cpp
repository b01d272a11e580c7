/*
 * Fills a context from the running process; VersionInfo, Dialogs and OpenUrl keep their empty
 * defaults, which stand for the program's own.
 */
#include "ShellContext.hpp"

#include "settings/ProgramDir.hpp"
#include "UiText.hpp"

namespace vexa {

ShellContext ShellContext::ForRunningProgram() {
    ShellContext context;
    context.ProgramFile = ToQ(GetProgramFileName());
    context.ProgramDir = GetProgramDir();
    context.Roots = RegistryRoots::FromEnvironment();
    context.Ports = SerialPortSources::System();
    return context;
}

} // namespace vexa
