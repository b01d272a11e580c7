// Why an action that needs a directory of the settings cannot run, one
// text per directory with its remedy (see SettingsHints.hpp). The front ends
// show these where the system only hides the action or drops the log.
#pragma once

#include "settings/RegData.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vexa {

// ARCPATH and TEMPPATH: the readout writes there.
std::vector<std::string>
ReadoutDirectoryProblems(const AppSettings& settings,
                         const RegistryRoots& roots = RegistryRoots::FromEnvironment());

// HEXPATH: the program download reads its files there.
std::vector<std::string>
DownloadDirectoryProblems(const AppSettings& settings,
                          const RegistryRoots& roots = RegistryRoots::FromEnvironment());

// LOGPATH: the daily run log is written there; without it nothing is logged.
std::optional<std::string> LogDirectoryProblem(const AppSettings& settings,
                                               const RegistryRoots& roots = RegistryRoots::FromEnvironment());

} // namespace vexa
