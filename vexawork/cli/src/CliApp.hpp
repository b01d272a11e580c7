// The whole vexacli run: command line, settings, the command, exit code.
#pragma once

#include <string>
#include <vector>

namespace vexa::cli {

// args: the arguments after the program name. Returns the exit code.
int RunCli(const std::vector<std::string>& args);

} // namespace vexa::cli
