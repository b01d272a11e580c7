// vexacli as a script runs it: the built program, the real drivers beside
// it, vexasim at the other end of a pseudo-terminal.
#include "CliProcess.hpp"

#include "SimulatorProcess.hpp"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace vexa::cli::testing {
namespace {

using vexasim::testing::CountLines;
using vexasim::testing::JournalHas;
using vexasim::testing::SimulatorProcess;
using vexasim::testing::SourceScenario;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The runtime directory in which the simulator registered its link.
std::string RuntimeDirOf(const SimulatorProcess& sim) {
    return std::filesystem::path(sim.RegistrationPath()).parent_path().parent_path().string();
}

TEST(CliProcessTest, PortsListsTheSimulatorsLink) {
    SimulatorProcess sim(SourceScenario("empty.json"));
    CliConfig config; // ports needs no settings
    const CliResult result = RunCli({"ports"}, config.Environment(RuntimeDirOf(sim)));
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_TRUE(Contains(result.Out, sim.LinkPath() + "\n")) << result.Out;
}

TEST(CliProcessTest, InfoPrintsTheVexasOwnValues) {
    SimulatorProcess sim(SourceScenario("small.json"));
    CliConfig config;
    config.WritePaths();
    const CliResult result = RunCli({"info", "--yes", "--port", sim.LinkPath()}, config.Environment());
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_TRUE(Contains(result.Out, "VEXASERIALNO=")) << result.Out;
    EXPECT_TRUE(Contains(result.Out, "12345")) << result.Out;
    // --port is for this run only.
    EXPECT_FALSE(
        std::filesystem::exists(config.Environment().at("XDG_CONFIG_HOME") + "/Mirel/VexaRead.conf"));
}

TEST(CliProcessTest, WithoutTerminalTheConnectionQuestionIsAnsweredNo) {
    SimulatorProcess sim(SourceScenario("small.json"));
    CliConfig config;
    config.WritePaths();
    config.WriteComPort(sim.LinkPath()); // the stored port is used without --port
    const CliResult result = RunCli({"info"}, config.Environment());
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_TRUE(Contains(result.Err, "Ist das Vexa angeschlossen und bereit?")) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "Abbruch durch den Anwender")) << result.Err;
    EXPECT_FALSE(JournalHas(sim.Journal(), "PROBE"));
}

TEST(CliProcessTest, BadUsageExits64) {
    CliConfig config;
    config.WritePaths();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"auslesen"}, {"readout", "--port"}, {"set", "VEXAREADER"}, {"readout", "--bogus"}}) {
        const CliResult result = RunCli(args, config.Environment());
        EXPECT_EQ(result.ExitCode, 64) << ::testing::PrintToString(args);
        EXPECT_TRUE(Contains(result.Err, "vexacli --help")) << result.Err;
        EXPECT_TRUE(result.Out.empty()) << result.Out;
    }
    const CliResult help = RunCli({"--help"}, config.Environment());
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(Contains(help.Out, "Rückgabewerte")) << help.Out;
}

struct ConfigCase {
    const char* Name;
    void (*Prepare)(CliConfig&);
    std::vector<std::string> Args;
    const char* Error;
};

TEST(CliProcessTest, ConfigurationErrorsExit78) {
    const ConfigCase cases[] = {
        {"no settings at all",
         [](CliConfig&) {},
         {"readout", "--yes", "--port", "/tmp/none"},
         "Fehler bein Initialisieren des Programms: 'ReadRegData: Fehler beim Öffnen des Schlüssels "
         "'\\Software\\Mirel\\Paths''"},
        {"LOGPATH empty",
         [](CliConfig& c) { c.WritePathsWith("LOGPATH", ""); },
         {"info", "--port", "/tmp/none"},
         "Fehler bein Initialisieren des Programms: 'ReadRegData: Falsche oder fehlende Angabe für "
         "'LOGPATH''"},
        {"archive directory missing",
         [](CliConfig& c) { c.WritePathsWith("ARCPATH", "/nonexistent/arc"); },
         {"readout", "--port", "/tmp/none"},
         "Vexa auslesen ist nicht möglich"},
        {"no port",
         [](CliConfig& c) { c.WritePaths(); },
         {"readout", "--yes"},
         "Keine serielle Schnittstelle eingestellt"},
    };
    for (const ConfigCase& c : cases) {
        CliConfig config;
        c.Prepare(config);
        const CliResult result = RunCli(c.Args, config.Environment());
        EXPECT_EQ(result.ExitCode, 78) << c.Name;
        EXPECT_TRUE(Contains(result.Err, c.Error)) << c.Name << ": " << result.Err;
    }
}

TEST(CliProcessTest, ReadoutOnAPortThatIsNotThereFails) {
    CliConfig config;
    config.WritePaths();
    const CliResult result =
        RunCli({"readout", "--yes", "--port", config.TempPath() + "/no-such-port"}, config.Environment());
    EXPECT_EQ(result.ExitCode, 1);
    // The error box of the readout, on standard error.
    EXPECT_TRUE(Contains(result.Err, "Auslesen Vexa: Fehler: 'Fehler ")) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "beim Initialisieren des Kommunikationstreibers'")) << result.Err;
}

TEST(CliProcessTest, ReadoutWritesTheFilesAndEmptiesTheVexa) {
    // The demo Vexa: two Kyto-10 loggers and two Kyto-20 loggers with five
    // archives in all.
    SimulatorProcess sim(SourceScenario("demo.json"));
    CliConfig config;
    config.WritePaths();
    const CliResult result = RunCli({"readout", "--yes", "--port", sim.LinkPath()}, config.Environment());
    ASSERT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    EXPECT_TRUE(Contains(result.Out, "Auszulesendes Vexa: 20117 V 2.14")) << result.Out;
    EXPECT_TRUE(Contains(result.Out, "Auslesen Vexa: 4 Gerät(e) ausgelesen")) << result.Out;
    EXPECT_EQ(FilesIn(config.TempPath()).size(), 2u);
    EXPECT_EQ(FilesIn(config.ArcPath()).size(), 5u);
    EXPECT_EQ(CountLines(sim.Journal(), "DELETE "), 4u);
    EXPECT_TRUE(result.Err.empty()) << result.Err;

    // The same daily run log as the GUI, with the code-1 line of the Vexa.
    const std::vector<std::string> logs = FilesIn(config.LogPath());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(logs.front().starts_with("TR") && logs.front().ends_with(".LOG")) << logs.front();
    const std::string log = vexasim::testing::ReadFile(config.LogPath() + "/" + logs.front());
    EXPECT_TRUE(Contains(log, "Programmstart Vexa auslesen und setzen (Konsole) V ")) << log;
    EXPECT_TRUE(Contains(log, "  1,")) << log;
    EXPECT_TRUE(Contains(log, "Auszulesendes Vexa: 20117 V 2.14\r\n")) << log;
    // The log records how the run ended.
    EXPECT_TRUE(Contains(log, " - 4 Gerät(e) ausgelesen\r\n")) << log;
    EXPECT_TRUE(Contains(log, "Programmende\r\n")) << log;
}

TEST(CliProcessTest, ALogDirectoryThatCannotBeWrittenIsAWarning) {
    SimulatorProcess sim(SourceScenario("empty.json"));
    CliConfig config;
    config.WritePathsWith("LOGPATH", sim.LinkPath() + "/no-dir"); // below a symlink to a tty
    const CliResult result = RunCli({"readout", "--yes", "--port", sim.LinkPath()}, config.Environment());
    EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    EXPECT_TRUE(Contains(result.Err, "Warnung: Protokolldatei '" + sim.LinkPath() + "/no-dir/TR"))
        << result.Err;
    EXPECT_TRUE(Contains(result.Err, "dieser Lauf wird nicht protokolliert")) << result.Err;
    EXPECT_TRUE(Contains(result.Out, "Auslesen Vexa: 0 Gerät(e) ausgelesen")) << result.Out;
}

TEST(CliProcessTest, InterruptDuringReadoutSendsTheAbortMarkAndKeepsTheLogger) {
    // A slow line, so the transfer of the first archive is still running
    // when the signal arrives: each of its telegrams takes seconds.
    SimulatorProcess sim(SourceScenario("demo.json"), {"--throttle", "--baud", "1200"});
    CliConfig config;
    config.WritePaths();
    CliProcess cli({"readout", "--yes", "--port", sim.LinkPath()}, config.Environment());
    sim.WaitForJournal("LETTER B");
    ASSERT_EQ(::kill(cli.Pid(), SIGINT), 0);
    const CliResult result = cli.Finish();
    EXPECT_EQ(result.ExitCode, 2) << result.Out << result.Err;
    EXPECT_TRUE(Contains(result.Out, "Auslesen Vexa: Abbruch durch den Anwender; 0 Gerät(e) ausgelesen"))
        << result.Out;
    const std::vector<std::string> journal = sim.WaitForJournal("ABORT");
    EXPECT_EQ(CountLines(journal, "DELETE "), 0u);
    EXPECT_TRUE(FilesIn(config.TempPath()).empty());
}

struct SetCase {
    const char* Name;
    std::vector<std::string> Pairs;
    int ExitCode;
    const char* Output; // part of standard output, or empty
    const char* Error;  // part of standard error, or empty
    std::size_t Writes; // value writes the Vexa took
    const char* Shown;  // a line of the next "info"; empty: no check
};

TEST(CliProcessTest, SetKeepsTheDialogsChecksAndWritesOnlyWhatChanged) {
    const SetCase cases[] = {
        {"reader name",
         {"VEXAREADER=TOUR 9"},
         0,
         "Werte im Vexa setzen: 1 Wert(e) geschrieben",
         "",
         1,
         "VEXAREADER=TOUR 9      "},
        {"mode nur Lesen", {"VEXARIGHTS=0"}, 0, "1 Wert(e) geschrieben", "", 1, "VEXARIGHTS=0"},
        {"unchanged access code", {"VEXAZUTCODE=00001234"}, 0, "0 Wert(e) geschrieben", "", 0, ""},
        {"I/O mark too big",
         {"VEXAIOSIGN=256"},
         1,
         "",
         "Werte im Vexa setzen: Fehler in I/O-Marke: Wert ist größer als 255",
         0,
         ""},
        {"empty device number", {"VEXASERIALNO="}, 1, "", "Fehler in Gerätenummer: ", 0, ""},
        {"unknown key", {"VEXAREADER=TOUR 9", "FARBE=rot"}, 1, "", "Unbekannter Wert 'FARBE'", 0, ""},
        {"letter in device number", {"VEXASERIALNO=12A"}, 1, "", "VEXASERIALNO", 0, ""},
    };
    for (const SetCase& c : cases) {
        SimulatorProcess sim(SourceScenario("small.json"));
        CliConfig config;
        config.WritePaths();
        std::vector<std::string> args{"set", "--yes", "--port", sim.LinkPath()};
        args.insert(args.end(), c.Pairs.begin(), c.Pairs.end());
        const CliResult result = RunCli(args, config.Environment());
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Name << "\n" << result.Out << result.Err;
        EXPECT_TRUE(Contains(result.Out, c.Output)) << c.Name << ": " << result.Out;
        EXPECT_TRUE(Contains(result.Err, c.Error)) << c.Name << ": " << result.Err;
        EXPECT_EQ(CountLines(sim.Journal(), "WRITE "), c.Writes) << c.Name;
        if (*c.Shown != '\0') {
            // The Vexa's next "D" block holds the written value.
            const CliResult info = RunCli({"info", "--yes", "--port", sim.LinkPath()}, config.Environment());
            EXPECT_TRUE(Contains(info.Out, std::string(c.Shown) + "\n")) << c.Name << ": " << info.Out;
        }
    }
}

TEST(CliProcessTest, DownloadSendsTheNamedProgram) {
    SimulatorProcess sim(SourceScenario("small.json"));
    CliConfig config;
    config.WritePaths();
    WriteTextFile(config.HexPath() + "/VEXA215.PDC", "Vexa-20 Programm V 2.15,VEXA215.HEX\r\n");
    WriteTextFile(config.HexPath() + "/VEXA215.HEX", ":0400000001020304F2\r\n:00000001FF\r\n");

    const CliResult missing =
        RunCli({"download", "--yes", "--port", sim.LinkPath(), "V 9.99"}, config.Environment());
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(Contains(missing.Err, "keine Programmbeschreibung 'V 9.99'")) << missing.Err;
    EXPECT_TRUE(Contains(missing.Err, "Vexa-20 Programm V 2.15 (VEXA215.PDC)")) << missing.Err;

    const CliResult result =
        RunCli({"download", "--yes", "--port", sim.LinkPath(), "VEXA215"}, config.Environment());
    EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    EXPECT_TRUE(Contains(result.Out, "Das Programm wurde erfolgreich übertragen")) << result.Out;
    const std::vector<std::string> journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :0400000001020304F2"));
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :00000001FF"));
}

} // namespace
} // namespace vexa::cli::testing
