/*
 * Finds the file behind a scenario name in two steps: ShippedScenarioFolders derives candidate
 * folders from where the running program lies, and LocateScenario tries the name in the current
 * directory and then in the folders it is given.
 */
#include "ScenarioLocation.hpp"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace vexasim {
namespace {

namespace fs = std::filesystem;

// The error code overload keeps a path that cannot be examined from throwing; it counts as not
// found.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> ShippedScenarioFolders() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    std::vector<std::string> folders;
    // Installed (lib/vexawork beside share) and the build tree (bin beside share).
    for (const fs::path& up : {fs::path("../.."), fs::path("..")}) {
        // For /usr/lib/vexawork/vexasim the first step gives /usr/share/vexawork/scenarios.
        const fs::path folder = (program.parent_path() / up / "share/vexawork/scenarios").lexically_normal();
        if (fs::is_directory(folder, error)) folders.push_back(folder.string());
    }
    return folders;
}

std::string LocateScenario(const std::string& given, const std::vector<std::string>& folders) {
    // A name with a slash is returned without looking, so a missing file shows only when it is
    // opened.
    if (given.find('/') != std::string::npos || IsFile(given)) return given;
    std::string lookedIn = "the current directory";
    for (const std::string& folder : folders) {
        for (const std::string& name : {given, given + ".json"})
            if (IsFile(fs::path(folder) / name)) return (fs::path(folder) / name).string();
        lookedIn += ", " + folder;
    }
    throw std::runtime_error("cannot find the scenario " + given + " (looked in " + lookedIn +
                             "; see vexasim --help for the shipped ones)");
}

} // namespace vexasim
