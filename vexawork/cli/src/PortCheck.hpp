// The check item of the configured serial port: the port of --port or the
// user's COM setting exists, this user may open it, and no other program
// holds it.
#pragma once

#include "InstallationChecks.hpp"

namespace vexa::cli {

void CheckConfiguredPort(const RegistryRoots& roots, const std::string& portOverride, CheckReport& report);

} // namespace vexa::cli
