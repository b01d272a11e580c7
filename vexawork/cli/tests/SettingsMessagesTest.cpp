// What vexacli says about settings a person has to mend, and the exit code a
// script sees: the built program against real settings files and real
// directories, some of them owned by other accounts.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

// An account without a name and without the readers' group, as a new staff
// member's login is before an administrator has set it up.
constexpr const char* kOtherUser = "61001";

struct SettingsCase {
    const char* Name;
    // Spoils the settings of a complete installation.
    std::function<void(SettingsTree&)> Spoil;
    bool AsOtherUser; // run as kOtherUser (needs root to set it up)
    int ExitCode;
    std::vector<std::string> Said;    // each in standard error
    std::vector<std::string> NotSaid; // none in standard error
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.Name;
}

void WritePathsText(SettingsTree& config, const std::string& text) {
    WriteTextFile(config.MachineDir() + "/Mirel/Paths.conf", text);
}

std::string PathsWithout(const SettingsTree& config, const std::string& name) {
    std::string text;
    for (const auto& [key, value] : {std::pair{"ARCPATH", config.ArcPath()},
                                     {"TEMPPATH", config.TempPath()},
                                     {"LOGPATH", config.LogPath()},
                                     {"HEXPATH", config.HexPath()}})
        if (key != name) text += std::string(key) + "=" + value + "\n";
    return text;
}

// A directory given to an owner and a group with a mode, as an
// administrator may have left it.
void GiveDirectory(const std::string& path, gid_t group, mode_t mode) {
    ASSERT_EQ(::chown(path.c_str(), 0, group), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

class SettingsMessages : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsMessages, SayWhatIsWrongAndEndWithTheSettingsExitCode) {
    const SettingsCase& c = GetParam();
    if (c.AsOtherUser && ::geteuid() != 0) GTEST_SKIP() << "giving directories to other accounts needs root";
    SettingsTree config;
    config.WritePaths();
    c.Spoil(config);
    std::vector<std::string> command{"readout", "--yes", "--port", "/nonexistent/ttyVexa"};
    std::string program = "vexacli";
    if (c.AsOtherUser) {
        // The other account must reach the settings, not write the data.
        std::filesystem::permissions(config.Root(), std::filesystem::perms(0755));
        command.insert(command.begin(),
                       {std::string("--reuid=") + kOtherUser, std::string("--regid=") + kOtherUser,
                        "--clear-groups", "--", BinDir() + "/vexacli"});
        program = "/usr/bin/setpriv";
    }
    const ProcessResult result = RunProgram(program, command, config.ProgramEnvironment());
    EXPECT_EQ(result.ExitCode, c.ExitCode) << result.Err;
    for (const std::string& said : c.Said)
        EXPECT_NE(result.Err.find(said), std::string::npos) << "missing: " << said << "\n" << result.Err;
    for (const std::string& notSaid : c.NotSaid)
        EXPECT_EQ(result.Err.find(notSaid), std::string::npos) << "said: " << notSaid << "\n" << result.Err;
}

const std::string kByteOrderMark = "\xEF\xBB\xBF";

const SettingsCase kCases[] = {
    {"OnlyTheMissingPathIsNamed",
     [](SettingsTree& config) { WritePathsText(config, PathsWithout(config, "ARCPATH")); },
     false,
     78,
     {"ARCPATH ist nicht angegeben"},
     {"TEMPPATH"}},
    {"AByteOrderMarkBeforeTheFirstName",
     [](SettingsTree& config) {
         WritePathsText(config,
                        kByteOrderMark + "ARCPATH=/nonexistent/arc\n" + PathsWithout(config, "ARCPATH"));
     },
     false,
     78,
     {"Verzeichnis '/nonexistent/arc' (ARCPATH in ", "existiert nicht"},
     {"nicht angegeben"}},
    {"AHugeLineIsNamedWithItsNumber",
     [](SettingsTree& config) {
         WritePathsText(config, PathsWithout(config, "") + "# " + std::string(2 * 1024 * 1024, 'x') + "\n");
     },
     false,
     78,
     {"Paths.conf, Zeile 5: länger als 65536 Zeichen", "Abhilfe: die Zeile kürzen oder löschen"},
     {"fehlt", "nicht lesbar"}},
    {"AMissingDirectoryWithShellSignsGetsAQuotedRemedy",
     [](SettingsTree& config) { config.WritePathsWith("ARCPATH", config.Root() + "/new dir; rm -rf $HOME"); },
     false,
     78,
     {"mkdir -p '/", "/new dir; rm -rf $HOME' && chgrp dialout '/",
      "/new dir; rm -rf $HOME' && chmod 2775 '/"},
     {}},
    {"ADirectoryOfRootNamesTheCommandThatSharesIt",
     [](SettingsTree& config) { GiveDirectory(config.ArcPath(), 0, 0755); },
     true,
     78,
     {"nicht beschreibbar", "Abhilfe: das Verzeichnis der Gruppe dialout geben (als root: chgrp dialout '",
      "/arc' && chmod 2775 '", "und den Benutzer in diese Gruppe aufnehmen (adduser 61001 dialout"},
     {"Gruppe dialout des Verzeichnisses"}},
    {"ADirectoryOfAWritingGroupNamesThatGroup",
     [](SettingsTree& config) {
         for (const std::string& dir : {config.ArcPath(), config.TempPath(), config.LogPath()})
             GiveDirectory(dir, 100, 0775);
     },
     true,
     78,
     {"nicht beschreibbar",
      "den Benutzer in die Gruppe users des Verzeichnisses aufnehmen (adduser 61001 users"},
     {"dialout"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsMessages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& row) { return row.param.Name; });

} // namespace
} // namespace vexa::cli::testing
