// vexacli check as a person runs it after installing: one line per item,
// OK or the problem with its remedy, exit code 0 only when all is well.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

ProcessResult RunCheck(const std::vector<std::string>& args, const Environment& environment) {
    return RunProgram("vexacli", args, environment);
}

// getline yields no extra entry for the final line break, but an empty line in the middle is kept:
// "a\n\nb\n" gives "a", "" and "b". The caller's test of the line starts would then fail on it.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct CheckCase {
    // Spoil is a plain function pointer, so the lambdas in the table can capture nothing and work
    // only on their two arguments.
    const char* Name;
    // Spoils one part of a complete installation; env may be changed.
    void (*Spoil)(SettingsTree& config, Environment& env);
    // When this is nullptr the test returns before it reads Remedy, so both can be null together.
    const char* Line;   // the start of the expected FEHLER line; nullptr: all OK
    const char* Remedy; // what the line tells the person to do
};

class CheckCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Builds a complete installation first and then lets the row break one part of it, so that a
// reported problem can be traced to that part.
TEST_P(CheckCommandTest, OneLinePerItemAndTheExitCodeSaysWhetherAllIsWell) {
    const CheckCase& c = GetParam();
    SimulatorProcess sim(ScenarioPath("empty.json"));
    SettingsTree config;
    config.WritePaths();
    // The port is stored in the settings instead of passed with --port, because the rows NoPort
    // and PortMissing spoil exactly this setting.
    config.WriteComPort(sim.LinkPath());
    // A copy that Spoil may change, as LocaleNotInstalled does. Rows that change files work just
    // as well after this point, since the program starts later.
    Environment env = config.ProgramEnvironment();
    c.Spoil(config, env);

    const ProcessResult result = RunCheck({"check"}, env);
    const std::vector<std::string> lines = LinesOf(result.Out);
    // Without this, empty output would pass the loop below without a single comparison.
    ASSERT_FALSE(lines.empty()) << result.Err;
    // Holds for spoilt installations too. Both marks are padded to eight characters, so the item
    // names line up.
    for (const std::string& line : lines)
        EXPECT_TRUE(line.starts_with("OK      ") || line.starts_with("FEHLER  ")) << line;
    if (c.Line == nullptr) {
        EXPECT_EQ(result.ExitCode, 0) << result.Out;
        EXPECT_EQ(result.Out.find("FEHLER"), std::string::npos) << result.Out;
        return;
    }
    EXPECT_EQ(result.ExitCode, 1) << result.Out;
    // The remedy is looked for in the line of the spoilt item only; the "Abhilfe: " of another
    // item does not count.
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(std::string("FEHLER  ") + c.Line);
    });
    ASSERT_NE(found, lines.end()) << result.Out;
    EXPECT_NE(found->find(c.Remedy), std::string::npos) << *found;
}

// The expected texts stop where values of the run begin, such as the temporary path after
// "Verzeichnis ARCPATH: Verzeichnis '".
const CheckCase kCases[] = {
    {"Complete", [](SettingsTree&, Environment&) {}, nullptr, nullptr},
    {"NoPathsFile",
     [](SettingsTree& config, Environment&) {
         std::filesystem::remove(config.MachineDir() + "/Mirel/Paths.conf");
     },
     "Einstellungen ", "Abhilfe: "},
    {"PathsFileWithAHugeLine",
     [](SettingsTree& config, Environment&) {
         // The value alone has 2 * 1024 * 1024 = 2097152 characters, 32 times the reported limit
         // of 65536.
         config.WritePathsWith("# note", std::string(2 * 1024 * 1024, 'x'));
     },
     "Einstellungen ", "Paths.conf, Zeile 1: länger als 65536 Zeichen"},
    {"LogPathEmpty", [](SettingsTree& config, Environment&) { config.WritePathsWith("LOGPATH", ""); },
     "Einstellungen ", "Abhilfe: "},
    {"ArchiveDirectoryMissing",
     [](SettingsTree& config, Environment&) { std::filesystem::remove_all(config.ArcPath()); },
     "Verzeichnis ARCPATH: Verzeichnis '", "Abhilfe: "},
    {"TempPathIsAFile",
     [](SettingsTree& config, Environment&) {
         // The directory must go first, since a file of the same name cannot be created while it
         // is there. The path then exists but is no directory.
         std::filesystem::remove_all(config.TempPath());
         WriteTextFile(config.TempPath(), "x");
     },
     "Verzeichnis TEMPPATH: ", "Abhilfe: "},
    {"TempFormatNotANumber",
     [](SettingsTree& config, Environment&) { config.WriteMachineSettings("TEMPFORMAT=zwei\n"); },
     "Einstellungen ", "Abhilfe: "},
    {"NoPort",
     [](SettingsTree& config, Environment&) {
         std::filesystem::remove(config.UserDir() + "/Mirel/VexaRead.conf");
     },
     "Schnittstelle: keine eingestellt", "Abhilfe: "},
    {"PortMissing", [](SettingsTree& config, Environment&) { config.WriteComPort("/nonexistent/ttyVexa"); },
     "Schnittstelle /nonexistent/ttyVexa: Die Schnittstelle '/nonexistent/ttyVexa' gibt es nicht", "COM in "},
    {"LocaleNotInstalled", [](SettingsTree&, Environment& env) { env["LC_ALL"] = "xx_YY.UTF-8"; },
     "Ländereinstellungen: das Gebietsschema 'xx_YY.UTF-8'", "Abhilfe: "},
};

INSTANTIATE_TEST_SUITE_P(Installations, CheckCommandTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& row) { return row.param.Name; });

TEST(CheckCommandPortTest, APortHeldByAnotherProgramIsReportedInUse) {
    SimulatorProcess sim(ScenarioPath("empty.json"));
    SettingsTree config;
    config.WritePaths();
    // The serial driver holds this lock while a readout runs.
    const int fd = ::open(sim.LinkPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // A flock belongs to the open file description, so it conflicts with a separate open of the
    // same port by vexacli. O_CLOEXEC keeps the descriptor out of the child, which therefore has
    // no share in the lock.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const ProcessResult held = RunCheck({"check", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    ::close(fd);
    EXPECT_EQ(held.ExitCode, 1);
    // The holder named here is this test program itself, hence test_cli and the process id from
    // getpid.
    EXPECT_NE(held.Out.find("FEHLER  Schnittstelle " + sim.LinkPath() + ": Die Schnittstelle '" +
                            sim.LinkPath() + "' wird schon benutzt von test_cli (Prozess " +
                            std::to_string(::getpid()) + ")"),
              std::string::npos)
        << held.Out;

    // Closing the descriptor released the lock, so the same command now finds the port free. Only
    // the line for the port is compared.
    const ProcessResult released = RunCheck({"check", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    EXPECT_NE(released.Out.find("OK      Schnittstelle " + sim.LinkPath() + ": vorhanden"), std::string::npos)
        << released.Out;
}

} // namespace
} // namespace vexa::cli::testing
