// vexacli as a script runs it: the built program, the real drivers beside
// it, vexasim at the other end of a pseudo-terminal.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

ProcessResult RunCli(const std::vector<std::string>& args, const Environment& environment) {
    return RunProgram("vexacli", args, environment);
}

// An empty part is found in every text. The tables below rely on this: "" in an expected output
// means that nothing is demanded of it.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CliProcessTest, PortsListsTheSimulatorsLinkWithAccessAndUse) {
    SimulatorProcess sim(ScenarioPath("empty.json"));
    SettingsTree config; // ports needs no settings
    // The simulator's runtime directory goes into the environment here, because the port list
    // finds the simulator's link through it. The tests that pass --port can do without.
    const ProcessResult result = RunCli({"ports"}, config.ProgramEnvironment(sim.RuntimeDir()));
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_TRUE(Contains(result.Out, sim.LinkPath() + ": Verweis auf /dev/pts/")) << result.Out;
    EXPECT_TRUE(Contains(result.Out, " (z. B. vexasim); darf geöffnet werden; frei\n")) << result.Out;
}

// A first vexacli holds the port while it waits for the Vexa's "OK" after a
// download; a second one is told who holds it, and so is `ports`.
TEST(CliProcessTest, APortHeldByAnotherVexacliNamesItsProcess) {
    // The long delay holds back the simulator's answer, so the first program is still waiting,
    // with the port in its hands, while the second one and the port list run.
    SimulatorProcess sim(ScenarioPath("small.json"), {"--download-delay", "600000"});
    SettingsTree config;
    config.WritePaths();
    WriteTextFile(config.HexPath() + "/VEXA215.PDC", "Vexa-20 Programm V 2.15,VEXA215.HEX\r\n");
    // The last byte of the first line is the Intel HEX checksum: 04 + 01 + 02 + 03 + 04 is 0E, and
    // 100 - 0E is F2 in hexadecimal. The second line is the end record.
    WriteTextFile(config.HexPath() + "/VEXA215.HEX", ":0400000001020304F2\r\n:00000001FF\r\n");
    ChildProcess first("vexacli", {"download", "--yes", "--port", sim.LinkPath(), "VEXA215"},
                       config.ProgramEnvironment());
    // Once the end record has arrived, the first program has certainly opened the port and sent
    // everything. Starting the second one earlier would be a race for the port.
    sim.WaitForJournal("DOWNLOAD :00000001FF");
    const std::string holder = "vexacli (Prozess " + std::to_string(first.Pid()) + ")";

    // --yes takes the question out of the way, so the run gets as far as opening the port and
    // fails there.
    const ProcessResult second =
        RunCli({"info", "--yes", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_TRUE(
        Contains(second.Err, "Fehler -3 beim Initialisieren des Kommunikationstreibers. Die Schnittstelle '" +
                                 sim.LinkPath() + "' wird schon benutzt von " + holder + "."))
        << second.Err;
    const ProcessResult ports = RunCli({"ports"}, config.ProgramEnvironment(sim.RuntimeDir()));
    EXPECT_TRUE(Contains(ports.Out, "; darf geöffnet werden; belegt von " + holder + "\n")) << ports.Out;

    // Ends the wait early; without the signal, Finish would have to sit out the whole delay.
    first.SendSignal(SIGTERM); // "Abbruch" for the waiting download
    EXPECT_EQ(first.Finish().ExitCode, 2);
}

TEST(CliProcessTest, InfoPrintsTheVexasOwnValues) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    SettingsTree config;
    config.WritePaths();
    const ProcessResult result =
        RunCli({"info", "--yes", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_TRUE(Contains(result.Out, "VEXASERIALNO=")) << result.Out;
    // Looked for apart from its key, so padding between the two does not matter.
    EXPECT_TRUE(Contains(result.Out, "12345")) << result.Out;
    // The access code is masked as in the dialog, unless asked for.
    EXPECT_TRUE(Contains(result.Out, "\nVEXAZUTCODE=********\n")) << result.Out;
    // The stored code is 00001234, as the second run shows, so an unmasked value would begin with
    // this 0.
    EXPECT_FALSE(Contains(result.Out, "VEXAZUTCODE=0")) << result.Out;
    // The Vexa's value as it sends it, for scripts, and right after it the
    // version as the dialog and the run log show it.
    EXPECT_TRUE(Contains(result.Out, "\nVEXASWVERSION=123\nVEXAVERSION=1.23\n")) << result.Out;
    // A second run against the same simulator; only the option differs from the first.
    const ProcessResult shown =
        RunCli({"info", "--yes", "--show-code", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    EXPECT_TRUE(Contains(shown.Out, "\nVEXAZUTCODE=00001234\n")) << shown.Out;
    // --port is for this run only.
    EXPECT_FALSE(std::filesystem::exists(config.UserDir() + "/Mirel/VexaRead.conf"));
}

// Without --yes the question still appears on standard error, but with no terminal to answer it
// the run takes it as a refusal and ends with 2.
TEST(CliProcessTest, WithoutTerminalTheConnectionQuestionIsAnsweredNo) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    SettingsTree config;
    config.WritePaths();
    config.WriteComPort(sim.LinkPath()); // the stored port is used without --port
    const ProcessResult result = RunCli({"info"}, config.ProgramEnvironment());
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_TRUE(Contains(result.Err, "Ist das Vexa angeschlossen und bereit?")) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "Abbruch durch den Anwender")) << result.Err;
    // The refusal comes before the first contact: the Vexa was not even probed.
    EXPECT_FALSE(JournalHas(sim.Journal(), "PROBE"));
}

TEST(CliProcessTest, BadUsageExits64) {
    SettingsTree config;
    config.WritePaths();
    // In order: no command, an unknown command, an option without its value, a pair without '=',
    // and an unknown option. The settings are complete, so 64 cannot be confused with the 78 of a
    // configuration error.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"auslesen"}, {"readout", "--port"}, {"set", "VEXAREADER"}, {"readout", "--bogus"}}) {
        const ProcessResult result = RunCli(args, config.ProgramEnvironment());
        EXPECT_EQ(result.ExitCode, 64) << ::testing::PrintToString(args);
        EXPECT_TRUE(Contains(result.Err, "vexacli --help")) << result.Err;
        // A script that captures standard output must not take the usage message for a result.
        EXPECT_TRUE(result.Out.empty()) << result.Out;
    }
    const ProcessResult help = RunCli({"--help"}, config.ProgramEnvironment());
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(Contains(help.Out, "Rückgabewerte")) << help.Out;
    // A command's own help, wherever --help stands, with arguments that
    // would not run.
    const ProcessResult commandHelp = RunCli({"--help", "download", "a", "b"}, config.ProgramEnvironment());
    EXPECT_EQ(commandHelp.ExitCode, 0);
    // The page for download appears although two arguments follow where the command takes one. So
    // help is decided before the arguments are judged.
    EXPECT_TRUE(commandHelp.Out.starts_with("Aufruf: vexacli [Optionen] download BESCHREIBUNG|DATEI.PDC\n"))
        << commandHelp.Out;
    EXPECT_TRUE(commandHelp.Err.empty()) << commandHelp.Err;
}

struct ConfigCase {
    const char* Name;
    // Starts from an empty tree and writes just as much as the case needs; the first case writes
    // nothing at all.
    void (*Prepare)(SettingsTree&);
    std::vector<std::string> Args;
    const char* Error;
};

TEST(CliProcessTest, ConfigurationErrorsExit78) {
    // Cases with --port name a path that plays no part in the outcome, because the settings are
    // refused first. Two of them also leave out --yes: the expected 78 instead of 2 shows that the
    // settings are judged before the connection question is asked.
    const ConfigCase cases[] = {
        {"no settings at all",
         [](SettingsTree&) {},
         {"readout", "--yes", "--port", "/tmp/none"},
         "Fehler beim Initialisieren des Programms: 'ReadRegData: Fehler beim Öffnen des Schlüssels "
         "'\\Software\\Mirel\\Paths' (Datei "},
        {"LOGPATH empty",
         [](SettingsTree& c) { c.WritePathsWith("LOGPATH", ""); },
         {"info", "--port", "/tmp/none"},
         "Fehler beim Initialisieren des Programms: 'ReadRegData: Falsche oder fehlende Angabe für "
         "'LOGPATH' (in "},
        {"archive directory missing",
         [](SettingsTree& c) { c.WritePathsWith("ARCPATH", "/nonexistent/arc"); },
         {"readout", "--port", "/tmp/none"},
         "Vexa auslesen ist nicht möglich"},
        {"no port",
         [](SettingsTree& c) { c.WritePaths(); },
         {"readout", "--yes"},
         "Keine serielle Schnittstelle eingestellt"},
    };
    for (const ConfigCase& c : cases) {
        // A new tree for each case, so files written by one do not repair the next.
        SettingsTree config;
        c.Prepare(config);
        const ProcessResult result = RunCli(c.Args, config.ProgramEnvironment());
        EXPECT_EQ(result.ExitCode, 78) << c.Name;
        EXPECT_TRUE(Contains(result.Err, c.Error)) << c.Name << ": " << result.Err;
    }
}

TEST(CliProcessTest, ReadoutOnAPortThatIsNotThereFails) {
    SettingsTree config;
    config.WritePaths();
    // A name below the run's own temporary directory, which is certain not to exist.
    const ProcessResult result = RunCli({"readout", "--yes", "--port", config.TempPath() + "/no-such-port"},
                                        config.ProgramEnvironment());
    // The port is set but absent, which counts as a failed run with 1. Having no port set at all
    // gives 78, as in the table above.
    EXPECT_EQ(result.ExitCode, 1);
    // The error box of the readout, on standard error.
    EXPECT_TRUE(Contains(result.Err, "Auslesen Vexa: Fehler: 'Fehler ")) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "beim Initialisieren des Kommunikationstreibers. Die Schnittstelle '" +
                                         config.TempPath() + "/no-such-port' gibt es nicht. "))
        << result.Err;
}

TEST(CliProcessTest, ReadoutWritesTheFilesAndEmptiesTheVexa) {
    // The demo Vexa: two Kyto-10 loggers and two Kyto-20 loggers with five
    // archives in all.
    SimulatorProcess sim(ScenarioPath("demo.json"));
    SettingsTree config;
    config.WritePaths();
    const ProcessResult result =
        RunCli({"readout", "--yes", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    // Fatal, because the counts of files and journal lines below mean nothing after a failed run.
    ASSERT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    EXPECT_TRUE(Contains(result.Out, "Auszulesendes Vexa: 20117 V 2.14")) << result.Out;
    EXPECT_TRUE(Contains(result.Out, "Auslesen Vexa: 4 Gerät(e) ausgelesen")) << result.Out;
    EXPECT_EQ(FilesIn(config.TempPath()).size(), 2u);
    // The five files match the five archives of the Kyto-20 loggers, and the two in the temporary
    // directory match the number of Kyto-10 loggers.
    EXPECT_EQ(FilesIn(config.ArcPath()).size(), 5u);
    // One deletion for each of the four loggers, the same number as the devices reported as read
    // out.
    EXPECT_EQ(CountLines(sim.Journal(), "DELETE "), 4u);
    EXPECT_TRUE(result.Err.empty()) << result.Err;

    // The same daily run log as the GUI, with the code-1 line of the Vexa.
    const std::vector<std::string> logs = FilesIn(config.LogPath());
    // Fatal, since front() on an empty list would be undefined.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(logs.front().starts_with("TR") && logs.front().ends_with(".LOG")) << logs.front();
    const std::string log = vexa::testsupport::ReadFile(config.LogPath() + "/" + logs.front());
    EXPECT_TRUE(Contains(log, "Programmstart Vexa auslesen und setzen (Konsole) V ")) << log;
    EXPECT_TRUE(Contains(log, "  1,")) << log;
    // The log ends its lines with CR LF, unlike the console output, so the line break is part of
    // the comparison.
    EXPECT_TRUE(Contains(log, "Auszulesendes Vexa: 20117 V 2.14\r\n")) << log;
    // The log records how the run ended.
    EXPECT_TRUE(Contains(log, " - 4 Gerät(e) ausgelesen\r\n")) << log;
    EXPECT_TRUE(Contains(log, "Programmende\r\n")) << log;
}

TEST(CliProcessTest, ALogDirectoryThatCannotBeWrittenIsAWarning) {
    SimulatorProcess sim(ScenarioPath("empty.json"));
    SettingsTree config;
    // No directory can be created below something that is not a directory, and this holds for root
    // as well. A directory without write permission would not stop a test run as root.
    config.WritePathsWith("LOGPATH", sim.LinkPath() + "/no-dir"); // below a symlink to a tty
    const ProcessResult result =
        RunCli({"readout", "--yes", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    // One warning, naming the setting and its remedy.
    EXPECT_TRUE(
        Contains(result.Err, "Warnung: kein Tagesprotokoll: Verzeichnis '" + sim.LinkPath() + "/no-dir'"))
        << result.Err;
    // The log must not be tried again after the first warning, or the person would get a second
    // message for the same cause.
    EXPECT_FALSE(Contains(result.Err, "Warnung: Protokolldatei")) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "dieser Lauf wird nicht protokolliert")) << result.Err;
    // The readout itself goes on to its normal end; the missing log changes neither the result nor
    // the exit code.
    EXPECT_TRUE(Contains(result.Out, "Auslesen Vexa: 0 Gerät(e) ausgelesen")) << result.Out;
}

TEST(CliProcessTest, InterruptDuringReadoutSendsTheAbortMarkAndKeepsTheLogger) {
    // A slow line, so the transfer of the first archive is still running
    // when the signal arrives: each of its telegrams takes seconds.
    SimulatorProcess sim(ScenarioPath("demo.json"), {"--throttle", "--baud", "1200"});
    SettingsTree config;
    config.WritePaths();
    ChildProcess cli("vexacli", {"readout", "--yes", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    // The signal must fall into a running transfer. Waiting for this journal entry ties it to the
    // progress of the readout instead of to a guessed pause.
    sim.WaitForJournal("LETTER B");
    // If the signal could not be sent, the readout would run to its end at the slow rate and the
    // checks below would be pointless.
    ASSERT_TRUE(cli.SendSignal(SIGINT));
    const ProcessResult result = cli.Finish();
    EXPECT_EQ(result.ExitCode, 2) << result.Out << result.Err;
    EXPECT_TRUE(Contains(result.Out, "Auslesen Vexa: Abbruch durch den Anwender; 0 Gerät(e) ausgelesen"))
        << result.Out;
    // Waits instead of taking the journal at once, since the simulator may note the mark only
    // after vexacli has ended.
    const std::vector<std::string> journal = sim.WaitForJournal("ABORT");
    // No deletion may follow an abort: the logger's data are then still in the Vexa and can be
    // read again.
    EXPECT_EQ(CountLines(journal, "DELETE "), 0u);
    // A partly transferred file must not be left behind.
    EXPECT_TRUE(FilesIn(config.TempPath()).empty());
}

struct SetCase {
    const char* Name;
    std::vector<std::string> Pairs;
    int ExitCode;
    const char* Output; // part of standard output, or empty
    const char* Error;  // part of standard error, or empty
    // Compared with the number of "WRITE " lines in the simulator's journal, so it counts what
    // arrived and not what vexacli claims.
    std::size_t Writes; // value writes the Vexa took
    const char* Shown;  // a line of the next "info"; empty: no check
};

TEST(CliProcessTest, SetKeepsTheDialogsChecksAndWritesOnlyWhatChanged) {
    // The unchanged access code equals the one the scenario already holds, so the run succeeds
    // with no write. In the unknown key case the first pair is valid, yet no write is expected:
    // all pairs are checked before the first one is sent. The value 256 lies just one past the
    // limit of 255.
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
        // The Vexa would keep 24 of 2124 and read it back as 2024.
        {"date a century ahead",
         {"VEXADATE=15.03.2124 08:15:00"},
         1,
         "",
         "Fehler in Datum/Uhrzeit: '15.03.2124 08:15:00' liegt nicht in den Jahren 1980 bis 2079, die das "
         "Vexa "
         "speichern kann",
         0,
         ""},
        {"access code that is no number",
         {"VEXAZUTCODE=geheim"},
         1,
         "",
         "Fehler beim Setzen des Wertes Zutrittscode: das Vexa nimmt nur eine Zahl von 0 bis 99999999 "
         "(höchstens 8 Ziffern)",
         0,
         ""},
    };
    for (const SetCase& c : cases) {
        // A new simulator for each case gives an empty journal and the scenario's original values.
        // A shared one would add up the writes and make a repeated value count as unchanged.
        SimulatorProcess sim(ScenarioPath("small.json"));
        SettingsTree config;
        config.WritePaths();
        std::vector<std::string> args{"set", "--yes", "--port", sim.LinkPath()};
        args.insert(args.end(), c.Pairs.begin(), c.Pairs.end());
        const ProcessResult result = RunCli(args, config.ProgramEnvironment());
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Name << "\n" << result.Out << result.Err;
        EXPECT_TRUE(Contains(result.Out, c.Output)) << c.Name << ": " << result.Out;
        // For refused values this holds the reason. Cases that succeed expect "", which matches
        // whatever is there.
        EXPECT_TRUE(Contains(result.Err, c.Error)) << c.Name << ": " << result.Err;
        EXPECT_EQ(CountLines(sim.Journal(), "WRITE "), c.Writes) << c.Name;
        // An empty Shown skips the second run, as in the cases where nothing was written.
        if (*c.Shown != '\0') {
            // The Vexa's next "D" block holds the written value.
            const ProcessResult info =
                RunCli({"info", "--yes", "--port", sim.LinkPath()}, config.ProgramEnvironment());
            // The added line break fixes the end of the value: VEXARIGHTS=0 must not match a
            // longer number, and the trailing blanks of the reader name count.
            EXPECT_TRUE(Contains(info.Out, std::string(c.Shown) + "\n")) << c.Name << ": " << info.Out;
        }
    }
}

TEST(CliProcessTest, DownloadSendsTheNamedProgram) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    SettingsTree config;
    config.WritePaths();
    // The line gives the description shown to the person, then a comma and the name of the HEX
    // file beside it.
    WriteTextFile(config.HexPath() + "/VEXA215.PDC", "Vexa-20 Programm V 2.15,VEXA215.HEX\r\n");
    WriteTextFile(config.HexPath() + "/VEXA215.HEX", ":0400000001020304F2\r\n:00000001FF\r\n");

    // The unknown name comes first, on the same simulator, and shows that a refused download
    // leaves the Vexa ready for the next one.
    const ProcessResult missing =
        RunCli({"download", "--yes", "--port", sim.LinkPath(), "V 9.99"}, config.ProgramEnvironment());
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(Contains(missing.Err, "keine Programmbeschreibung 'V 9.99'")) << missing.Err;
    // The refusal also lists what could have been chosen, each description with its file.
    EXPECT_TRUE(Contains(missing.Err, "Vexa-20 Programm V 2.15 (VEXA215.PDC)")) << missing.Err;

    // The program is named here by its description file without the ending, not by the description
    // text.
    const ProcessResult result =
        RunCli({"download", "--yes", "--port", sim.LinkPath(), "VEXA215"}, config.ProgramEnvironment());
    EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    EXPECT_TRUE(Contains(result.Out, "Das Programm wurde erfolgreich übertragen")) << result.Out;
    const std::vector<std::string> journal = sim.Journal();
    // Both records must have arrived, the data line and the end record, with their checksums
    // unchanged.
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :0400000001020304F2"));
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :00000001FF"));
}

} // namespace
} // namespace vexa::cli::testing
