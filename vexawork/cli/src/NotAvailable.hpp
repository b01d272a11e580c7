// The answer of a subcommand that this build does not contain.
#pragma once

#include "Console.hpp"
#include "ExitCodes.hpp"

#include <string>

namespace vexa::cli {

inline int NotAvailable(TConsole& console, const std::string& command) {
    console.Err("vexacli: der Befehl '" + command + "' ist in dieser Version nicht verfügbar");
    return kExitUnavailable;
}

} // namespace vexa::cli
