// What a readout leaves in the run log and on disk when its end does not
// come from the Vexa: a closed terminal, a file size limit, a log that
// cannot be written, a second readout logging at the same time, and the
// leftovers of a killed one.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <csignal>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The day's run log as the program names it.
std::string TodaysLog(const SettingsTree& config) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::localtime_r(&now, &parts);
    char name[16];
    std::strftime(name, sizeof name, "TR%y%m%d.LOG", &parts);
    return config.LogPath() + "/" + name;
}

std::vector<std::string> Hidden(const std::string& directory) {
    std::vector<std::string> names;
    for (const std::string& name : FilesIn(directory))
        if (name.rfind(".vexa-part-", 0) == 0) names.push_back(name);
    return names;
}

std::vector<std::string> ReadoutArgs(const SimulatorProcess& sim) {
    return {"readout", "--yes", "--port", sim.LinkPath()};
}

size_t Loggers(const std::string& scenario) {
    return Count(ReadFile(ScenarioPath(scenario)), "\"class\"");
}

// The terminal is closed in the middle of a readout: the run ends as after
// Ctrl-C, logged to its end, and vexacli lives to say so.
TEST(SignalsAndRunLogTest, AClosedTerminalEndsTheReadoutLikeACancel) {
    SimulatorProcess sim(ScenarioPath("demo.json"), {"--throttle"});
    SettingsTree config;
    config.WritePaths();
    ChildProcess cli("vexacli", ReadoutArgs(sim), config.ProgramEnvironment());
    sim.WaitForJournalPrefix("DELETE ");
    ASSERT_TRUE(cli.SendSignal(SIGHUP));
    const ProcessResult result = cli.Finish();

    EXPECT_EQ(result.Signal, 0) << "killed by the signal";
    EXPECT_EQ(result.ExitCode, 2) << result.Err;
    EXPECT_LT(CountLines(sim.WaitForJournalPrefix("END"), "DELETE "), Loggers("demo.json"));
    const std::string log = ReadFile(TodaysLog(config));
    EXPECT_TRUE(Contains(log, " - Abbruch durch den Anwender")) << log;
    EXPECT_TRUE(Contains(log, " - Abbruch durch das Signal SIGHUP\r\n")) << log;
    EXPECT_TRUE(log.ends_with(" - Programmende\r\n")) << log;
}

// ulimit -f: the archive file cannot be written whole. The readout ends with
// an error that says why, the logger stays, and no hidden file is left.
TEST(SignalsAndRunLogTest, AFileSizeLimitIsAnErrorAndLeavesNoPartFile) {
    SimulatorProcess sim(ScenarioPath("demo.json"));
    SettingsTree config;
    config.WritePaths();
    std::vector<std::string> args{"-c", "ulimit -f 8 && exec \"$0\" \"$@\"", BinDir() + "/vexacli"};
    for (const std::string& arg : ReadoutArgs(sim))
        args.push_back(arg);
    const ProcessResult result = RunProgram("/bin/sh", args, config.ProgramEnvironment());

    EXPECT_EQ(result.Signal, 0) << "killed by SIGXFSZ";
    EXPECT_EQ(result.ExitCode, 1) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "Fehler beim Schreiben der Datei ")) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "zu groß")) << result.Err;
    EXPECT_EQ(Hidden(config.ArcPath()), std::vector<std::string>{});
    EXPECT_EQ(Hidden(config.TempPath()), std::vector<std::string>{});
    EXPECT_LT(CountLines(sim.WaitForJournalPrefix("END"), "DELETE "), Loggers("demo.json"));
}

// A full disk under the log directory (here: the day's log leads to
// /dev/full): the readout goes on, and the person learns that the log
// misses its lines.
TEST(SignalsAndRunLogTest, ALogThatCannotBeWrittenIsAWarning) {
    SimulatorProcess sim(ScenarioPath("demo.json"));
    SettingsTree config;
    config.WritePaths();
    std::filesystem::create_symlink("/dev/full", TodaysLog(config));
    const ProcessResult result = RunProgram("vexacli", ReadoutArgs(sim), config.ProgramEnvironment());

    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(
        Count(result.Err, "Warnung: in die Protokolldatei '" + TodaysLog(config) +
                              "' kann nicht geschrieben werden (Auf dem Gerät ist kein Speicherplatz mehr "
                              "verfügbar); Meldungen dieses Laufs fehlen darin"),
        1u)
        << result.Err;
    EXPECT_TRUE(Contains(result.Err, " Meldung(en) dieses Laufs fehlen in der Protokolldatei '" +
                                         TodaysLog(config) + "'"))
        << result.Err;
}

// Two readouts with one LOGPATH at the same time: both are logged whole.
TEST(SignalsAndRunLogTest, TwoReadoutsAtOnceAreBothLogged) {
    // The first at a line speed that keeps it running while the second reads out.
    SimulatorProcess first(ScenarioPath("demo.json"), {"--throttle", "--baud", "19200"});
    SimulatorProcess second(ScenarioPath("demo.json"));
    SettingsTree config;
    config.WritePaths();
    ChildProcess one("vexacli", ReadoutArgs(first), config.ProgramEnvironment());
    // The second starts while the first holds its log open and writes to it.
    first.WaitForJournalPrefix("DELETE ");
    const ProcessResult two = RunProgram("vexacli", ReadoutArgs(second), config.ProgramEnvironment());
    const ProcessResult oneResult = one.Finish();

    EXPECT_EQ(oneResult.ExitCode, 0) << oneResult.Err;
    EXPECT_EQ(two.ExitCode, 0) << two.Err;
    EXPECT_FALSE(Contains(oneResult.Err + two.Err, "Warnung")) << oneResult.Err << two.Err;
    const std::string log = ReadFile(TodaysLog(config));
    EXPECT_EQ(Count(log, " - Programmende\r\n"), 2u) << log;
    // Every stored logger of both runs, each on a line of its own.
    const size_t stored = FilesIn(config.ArcPath()).size() + FilesIn(config.TempPath()).size();
    EXPECT_EQ(Count(log, "\r\n  3,"), stored) << log;
}

// A readout killed while it wrote a file left its hidden file; the next
// readout removes it and says so in the log.
TEST(SignalsAndRunLogTest, TheNextReadoutRemovesTheLeftoverOfAKilledOne) {
    SimulatorProcess sim(ScenarioPath("demo.json"));
    SettingsTree config;
    config.WritePaths();
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string leftover = ".vexa-part-" + std::to_string(gone) + "-0123456789abcdef";
    WriteTextFile(config.ArcPath() + "/" + leftover, "[DATA]\r\nM\tStunden");

    const ProcessResult result = RunProgram("vexacli", ReadoutArgs(sim), config.ProgramEnvironment());
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(Hidden(config.ArcPath()), std::vector<std::string>{});
    EXPECT_TRUE(Contains(ReadFile(TodaysLog(config)),
                         " - Rest eines abgebrochenen Schreibvorgangs entfernt: " + config.ArcPath() + "/" +
                             leftover + "\r\n"));
}

} // namespace
} // namespace vexa::cli::testing
