// A command that talks to the Vexa needs a port: --port or the stored COM
// setting.
#pragma once

#include "CliSession.hpp"

namespace vexa::cli {

// The port of the session, or an error line and kExitConfig in exitCode.
bool CheckPort(CliSession& session, int& exitCode);

} // namespace vexa::cli
