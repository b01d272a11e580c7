// The commands a remedy suggests, run by a shell as a person would paste
// them: each creates exactly the directory the setting names, whatever the
// path holds, and runs nothing else.
#include "settings/ShellQuote.hpp"

#include "ChildProcess.hpp"
#include "settings/DirectoryRemedies.hpp"
#include "settings/SettingsHints.hpp"
#include "TestFiles.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testsupport::RunProgram;
using testsupport::TempDir;

std::set<std::string> EntriesOf(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Names a directory may have that a shell would otherwise take apart.
const char* const kNastyNames[] = {
    "plain",
    "new dir",
    "x; touch pwned",
    "$HOME and $(touch pwned) and `touch pwned`",
    "it's",
    "'\\''",
    "two\nlines; touch pwned",
    "-rf",
    "--help",
    "*",
    "back\\slash && touch pwned",
    "\"double\" | touch pwned",
};

TEST(ShellQuote, AQuotedNameIsOneWordWhateverItHolds) {
    for (const std::string name : kNastyNames) {
        TempDir dir;
        const std::string command = "cd " + ShellQuote(dir.Path()) + " && mkdir " + ShellQuotePath(name);
        const testsupport::ProcessResult result = RunProgram("/bin/sh", {"-c", command});
        EXPECT_EQ(result.ExitCode, 0) << command << "\n" << result.Err;
        EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{name}) << command;
    }
}

TEST(ShellQuote, TheRemedyOfAMissingDirectoryCreatesExactlyThatDirectory) {
    for (const std::string name : kNastyNames) {
        TempDir dir;
        const std::string path = dir.Path() + "/new parent/" + name;
        const std::string command = SharedDirectoryCommand(path, true);
        // The message carries the very command that is run here.
        const std::optional<std::string> problem =
            DirectoryProblem("ARCPATH", path, "/etc/xdg/Mirel/Paths.conf");
        ASSERT_TRUE(problem) << name;
        EXPECT_NE(problem->find("(" + command + ")"), std::string::npos) << *problem;
        // chgrp needs root or a member of the group; the directory is made
        // before it runs either way.
        RunProgram("/bin/sh", {"-c", command});
        EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"new parent"}) << command;
        EXPECT_EQ(EntriesOf(dir.Path() + "/new parent"), std::set<std::string>{name}) << command;
        EXPECT_TRUE(fs::is_directory(path)) << command;
    }
}

} // namespace
} // namespace vexa
