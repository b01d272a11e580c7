// The subcommands of vexacli. Each returns the exit code (ExitCodes.hpp)
// and reports everything itself. Exceptions that escape are shown by the
// caller as "Fehler: '%s'" (in the language in effect).
#pragma once

#include "CliSession.hpp"

#include <cstdint>

namespace vexa::cli {

int RunReadout(TCliSession& session);
int RunInfo(TCliSession& session);
int RunSet(TCliSession& session);
int RunDownload(TCliSession& session);
// Needs no settings: lists the ports one per line on standard output.
int RunPorts(TConsole& console);
class TCliLanguage;
// Needs no settings either: one line per item of the installation, OK or
// the problem and its remedy; kExitSuccess when all are OK. The language
// in effect is checked with the modules.
int RunCheck(TConsole& console, const TCliOptions& options, const TCliLanguage& language);

// Needs no settings: writes the support archive (--output, else a name
// with the date and time in the current directory) and names it.
int RunSupport(TConsole& console, const TCliOptions& options, const TCliLanguage& language);

// The port of the session, or an error line and kExitConfig in exitCode.
bool CheckPort(TCliSession& session, int& exitCode);

} // namespace vexa::cli
