/*
 * Collects, for each action, the complaints about the configured directories it needs. The
 * setting's name, its path and the key file that holds it go to DirectoryProblem; an empty result
 * means it had nothing to report.
 */
#include "settings/DirectoryProblems.hpp"

#include "settings/SettingsHints.hpp"

namespace vexa {
namespace {

std::string PathsFile(const RegistryRoots& roots) {
    return KeyFilePath(roots, RegistryRoot::LocalMachine, kRegKeyPaths);
}

// Adds nothing when there is no problem, so the list holds only texts to show.
void AddProblem(std::vector<std::string>& problems, std::optional<std::string> problem) {
    if (problem) problems.push_back(std::move(*problem));
}

} // namespace

std::vector<std::string> ReadoutDirectoryProblems(const AppSettings& settings, const RegistryRoots& roots) {
    const std::string file = PathsFile(roots);
    std::vector<std::string> problems;
    AddProblem(problems, DirectoryProblem("ARCPATH", settings.ArcPath, file));
    // Checked even if ARCPATH already failed, so both problems are reported together.
    AddProblem(problems, DirectoryProblem("TEMPPATH", settings.TempPath, file));
    return problems;
}

std::vector<std::string> DownloadDirectoryProblems(const AppSettings& settings, const RegistryRoots& roots) {
    std::vector<std::string> problems;
    AddProblem(problems, DirectoryProblem("HEXPATH", settings.HexPath, PathsFile(roots), DirectoryUse::Read));
    return problems;
}

std::optional<std::string> LogDirectoryProblem(const AppSettings& settings, const RegistryRoots& roots) {
    return DirectoryProblem("LOGPATH", settings.LogPath, PathsFile(roots));
}

} // namespace vexa
