// vexacli check as a person runs it after installing: one line per item,
// OK or the problem with its remedy, exit code 0 only when all is well.
#include "CliProcess.hpp"
#include "SimulatorProcess.hpp"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace vexa::cli::testing {
namespace {

using vexasim::testing::SimulatorProcess;
using vexasim::testing::SourceScenario;

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct CheckCase {
    const char* Name;
    // Spoils one part of a complete installation; env may be changed.
    void (*Spoil)(CliConfig& config, std::map<std::string, std::string>& env);
    const char* Line;   // the start of the expected FEHLER line; nullptr: all OK
    const char* Remedy; // what the line tells the person to do
};

class CheckCommandTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCommandTest, OneLinePerItemAndTheExitCodeSaysWhetherAllIsWell) {
    const CheckCase& c = GetParam();
    SimulatorProcess sim(SourceScenario("empty.json"));
    CliConfig config;
    config.WritePaths();
    config.WriteComPort(sim.LinkPath());
    std::map<std::string, std::string> env = config.Environment();
    env["LC_ALL"] = "de_DE.UTF-8";
    c.Spoil(config, env);

    const CliResult result = RunCli({"check"}, env);
    const std::vector<std::string> lines = LinesOf(result.Out);
    ASSERT_FALSE(lines.empty()) << result.Err;
    for (const std::string& line : lines)
        EXPECT_TRUE(line.starts_with("OK      ") || line.starts_with("FEHLER  ")) << line;
    if (c.Line == nullptr) {
        EXPECT_EQ(result.ExitCode, 0) << result.Out;
        EXPECT_EQ(result.Out.find("FEHLER"), std::string::npos) << result.Out;
        return;
    }
    EXPECT_EQ(result.ExitCode, 1) << result.Out;
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(std::string("FEHLER  ") + c.Line);
    });
    ASSERT_NE(found, lines.end()) << result.Out;
    EXPECT_NE(found->find(c.Remedy), std::string::npos) << *found;
}

std::string MachineFile(const std::map<std::string, std::string>& env, const std::string& name) {
    return env.at("XDG_CONFIG_DIRS") + "/Mirel/" + name;
}

const CheckCase kCases[] = {
    {"Complete", [](CliConfig&, std::map<std::string, std::string>&) {}, nullptr, nullptr},
    {"NoPathsFile",
     [](CliConfig&, std::map<std::string, std::string>& env) {
         std::filesystem::remove(MachineFile(env, "Paths.conf"));
     },
     "Einstellungen ", "Abhilfe: "},
    {"LogPathEmpty",
     [](CliConfig& config, std::map<std::string, std::string>&) { config.WritePathsWith("LOGPATH", ""); },
     "Einstellungen ", "Abhilfe: "},
    {"ArchiveDirectoryMissing",
     [](CliConfig& config, std::map<std::string, std::string>&) {
         std::filesystem::remove_all(config.ArcPath());
     },
     "Verzeichnis ARCPATH: Verzeichnis '", "Abhilfe: "},
    {"TempPathIsAFile",
     [](CliConfig& config, std::map<std::string, std::string>&) {
         std::filesystem::remove_all(config.TempPath());
         WriteTextFile(config.TempPath(), "x");
     },
     "Verzeichnis TEMPPATH: ", "Abhilfe: "},
    {"TempFormatNotANumber",
     [](CliConfig&, std::map<std::string, std::string>& env) {
         WriteTextFile(MachineFile(env, "VexaRead.conf"), "TEMPFORMAT=zwei\n");
     },
     "Einstellungen ", "Abhilfe: "},
    {"NoPort",
     [](CliConfig&, std::map<std::string, std::string>& env) {
         std::filesystem::remove(env.at("XDG_CONFIG_HOME") + "/Mirel/VexaRead.conf");
     },
     "Schnittstelle: keine eingestellt", "Abhilfe: "},
    {"PortMissing",
     [](CliConfig& config, std::map<std::string, std::string>&) {
         config.WriteComPort("/nonexistent/ttyVexa");
     },
     "Schnittstelle /nonexistent/ttyVexa: Die Schnittstelle '/nonexistent/ttyVexa' gibt es nicht", "COM in "},
    {"LocaleNotInstalled",
     [](CliConfig&, std::map<std::string, std::string>& env) { env["LC_ALL"] = "xx_YY.UTF-8"; },
     "Ländereinstellungen: das Gebietsschema 'xx_YY.UTF-8'", "Abhilfe: "},
};

INSTANTIATE_TEST_SUITE_P(Installations, CheckCommandTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& row) { return row.param.Name; });

TEST(CheckCommandPortTest, APortHeldByAnotherProgramIsReportedInUse) {
    SimulatorProcess sim(SourceScenario("empty.json"));
    CliConfig config;
    config.WritePaths();
    // The serial driver holds this lock while a readout runs.
    const int fd = ::open(sim.LinkPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const CliResult held = RunCli({"check", "--port", sim.LinkPath()}, config.Environment());
    ::close(fd);
    EXPECT_EQ(held.ExitCode, 1);
    EXPECT_NE(
        held.Out.find("FEHLER  Schnittstelle " + sim.LinkPath() + ": wird gerade von einem anderen Programm"),
        std::string::npos)
        << held.Out;

    const CliResult released = RunCli({"check", "--port", sim.LinkPath()}, config.Environment());
    EXPECT_NE(released.Out.find("OK      Schnittstelle " + sim.LinkPath() + ": vorhanden"), std::string::npos)
        << released.Out;
}

} // namespace
} // namespace vexa::cli::testing
