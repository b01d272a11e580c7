// Every command of vexacli, in the order the help lists them.
#pragma once

#include "CliCommand.hpp"

#include <span>
#include <string_view>

namespace vexa::cli {

std::span<const CliCommand* const> RegisteredCommands();

// The command called by this word; nullptr when there is none.
const CliCommand* FindCommand(std::string_view name);

} // namespace vexa::cli
