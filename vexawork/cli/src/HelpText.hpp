// The texts of --help, put together from the registered commands and the
// options, in the language in effect. Each command and each option has its
// own text in the catalogue; the columns are laid out here.
#pragma once

#include "CliCommand.hpp"

#include <string>

namespace vexa::cli {

// vexacli --help: every command, every option, the exit codes.
std::string UsageText();

// vexacli COMMAND --help: the command's call, what it does and the options
// it uses.
std::string CommandHelpText(const CliCommand& command);

} // namespace vexa::cli
