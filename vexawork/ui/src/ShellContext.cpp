#include "ShellContext.hpp"

#include "UiText.hpp"
#include "settings/ProgramDir.hpp"

namespace vexa {

TShellContext TShellContext::ForRunningProgram() {
    TShellContext context;
    context.ProgramFile = ToQ(GetProgramFileName());
    context.ProgramDir = GetProgramDir();
    context.Roots = RegistryRoots::FromEnvironment();
    context.Ports = SerialPortSources::System();
    return context;
}

} // namespace vexa
