// The readout end to end: vexasim on a pseudo-terminal, the real serdrv32.so
// and protdrv32.so loaded from the program's directory, files written to
// real temporary directories. Every run checks that the loggers it counts
// are exactly those the Vexa's journal shows deleted.
#include "binding/UserAbort.hpp"
#include "files/OutputFile.hpp"
#include "progress/ProgressModel.hpp"
#include "ReadoutFixture.hpp"
#include "vexa/Drivers.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>

namespace vexa::testing {
namespace {

using vexa::testsupport::JournalHas;
using vexa::testsupport::ScenarioPath;

const std::string kConnected = "Auszulesendes Vexa: 12345 V 1.23";
// The summary of a run the person cancelled.
std::string CancelSummary(int count) {
    return "Abbruch durch den Anwender; " + std::to_string(count) + " Gerät(e) ausgelesen";
}

class Readout : public ReadoutTest {
protected:
    // The run ended as expected, and the Vexa deleted exactly the counted
    // loggers.
    Lines ExpectEnd(const ReadoutOutcome& outcome, ReadoutEnd end, int deviceCount) {
        EXPECT_EQ(outcome.End, end) << outcome.Result << " " << outcome.ErrorText;
        EXPECT_EQ(outcome.DeviceCount, deviceCount);
        const Lines journal = FinalJournal();
        EXPECT_EQ(DeletedLoggers(journal), outcome.DeviceCount) << ::testing::PrintToString(journal);
        EXPECT_FALSE(host_.ProgressOpen());
        return journal;
    }
    void ExpectSummary(int count) { ExpectSummaryText(std::to_string(count) + " Gerät(e) ausgelesen"); }
    // The summary box, and the same line closing the run log.
    void ExpectSummaryText(const std::string& text) {
        ASSERT_EQ(host_.Boxes().size(), 1u);
        EXPECT_EQ(host_.Boxes()[0].Caption, "Auslesen Vexa");
        EXPECT_EQ(host_.Boxes()[0].Text, text);
        EXPECT_EQ(host_.Boxes()[0].Kind, MessageKind::Information);
        ASSERT_FALSE(host_.Messages().empty());
        EXPECT_EQ(host_.Messages().back().Code, MSG_LOG_ONLY);
        EXPECT_EQ(host_.Messages().back().Text, text);
    }
    void ExpectErrorBox(const std::string& text) {
        ASSERT_EQ(host_.Boxes().size(), 1u);
        EXPECT_EQ(host_.Boxes()[0].Caption, "Auslesen Vexa");
        EXPECT_EQ(host_.Boxes()[0].Text, text);
        EXPECT_EQ(host_.Boxes()[0].Kind, MessageKind::Error);
        // The run log records the error that ended the run.
        ASSERT_FALSE(host_.Messages().empty());
        EXPECT_EQ(host_.Messages().back().Code, MSG_LOG_ONLY);
        EXPECT_EQ(host_.Messages().back().Text, text);
    }
    // Neither a file of the logger nor a hidden part of one.
    void ExpectNoFilesIn(const std::string& dir) { EXPECT_EQ(DirectoryEntries(dir), Lines{}) << dir; }
    // The temp file of the Kyto-10 logger 4711 of the test scenarios: its
    // first line starts with the moment it was made.
    void ExpectKyto10TempFile(const std::string& path) {
        const std::string content = ReadBytes(path);
        const std::string golden = ReadBytes(DataFile("kyto10-4711.TEMP"));
        const std::regex created("^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4},[0-9]{2}:[0-9]{2}:[0-9]{2},");
        std::smatch match;
        ASSERT_TRUE(std::regex_search(content, match, created)) << content.substr(0, 40);
        EXPECT_EQ(content.substr(static_cast<std::size_t>(match.length(0))), golden);
    }
};

TEST_F(Readout, AnEmptyVexaGivesTheSummaryWithZero) {
    StartVexa(ScenarioPath("empty.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    ExpectEnd(outcome, ReadoutEnd::Completed, 0);
    ExpectSummary(0);
    ASSERT_EQ(host_.Questions().size(), 1u);
    EXPECT_EQ(host_.Questions()[0].Text, "Ist das Vexa angeschlossen und bereit?");
    EXPECT_EQ(host_.Questions()[0].HelpContext, 600);
    EXPECT_EQ(host_.ProgressCaption(), "Auslesen Vexa");
    // 000000000815 and a version of 5 hundredths.
    EXPECT_EQ(host_.Messages(),
              (std::vector<ScriptedHost::Message>{
                  {-9999, ""}, {1, "Auszulesendes Vexa: 815 V 0.05"}, {-9998, "0 Gerät(e) ausgelesen"}}));
    ExpectNoFilesIn(ArcDir());
    ExpectNoFilesIn(TempDir());
}

TEST_F(Readout, AKyto10LoggerBecomesOneTempFileAndIsDeleted) {
    StartVexa(DataFile("kyto10.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Completed, 1);
    ExpectSummary(1);
    EXPECT_TRUE(JournalHas(journal, "LETTER C")) << ::testing::PrintToString(journal);

    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{"TEMP.000"});
    const std::string path = TempDir() + "/TEMP.000";
    ExpectKyto10TempFile(path);
    EXPECT_EQ(
        MessageTexts(),
        (Lines{"", kConnected, "", "Lesen Daten von Gerät: 4711 (Kyto-10)", "Lesen Archiv 1",
               "Ausgelesenes Gerät: 4711 (ausgelesen am: 15.03.2024 09:30:12) gespeichert in '" + path + "'",
               "1 Gerät(e) ausgelesen"}));
    EXPECT_TRUE(HasMessage(3, MessageTexts()[5]));
    // The driver's block counter fills the template of the archive read.
    const Lines progress = ProgressTexts();
    EXPECT_NE(std::find(progress.begin(), progress.end(), "Lesen Archiv 1, Datenblock 2"), progress.end())
        << ::testing::PrintToString(progress);
    ExpectNoFilesIn(ArcDir());
}

TEST_F(Readout, AKyto20LoggerBecomesOneArchiveFilePerArchive) {
    StartVexa(DataFile("kyto20.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Completed, 1);
    ExpectSummary(1);
    EXPECT_TRUE(JournalHas(journal, "LETTER N")) << ::testing::PrintToString(journal);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LETTER M"), 3);

    const Lines paths = StoredPaths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(DirectoryEntries(ArcDir()).size(), 3u);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string name = std::filesystem::path(paths[i]).filename().string();
        EXPECT_TRUE(std::regex_match(name, std::regex("[0-9]{1,8}\\.AGR"))) << name;
        EXPECT_EQ(std::filesystem::path(paths[i]).parent_path(), std::filesystem::path(ArcDir()));
        EXPECT_EQ(ReadBytes(paths[i]), ReadBytes(DataFile("kyto20-archive" + std::to_string(i + 1) + ".agr")))
            << "archive " << i + 1;
    }
    const Lines messages = MessageTexts();
    const Lines expected = {
        "",
        kConnected,
        "",
        "Lesen Daten von Gerät: 4712 (KYTO20)",
        "Lesen Archiv 1",
        "Lesen Archiv 2",
        "Lesen Archiv 3",
        "Ausgelesenes Gerät: 4712, Archiv 1 (15.03.2024 10:00:00-15.03.2024 12:00:00) gespeichert in '" +
            paths[0] + "'",
        "Ausgelesenes Gerät: 4712, Archiv 2 gespeichert in '" + paths[1] + "'",
        "Ausgelesenes Gerät: 4712, Archiv 3 (05.01.2024 09:12:00-05.01.2024 22:01:00) gespeichert in '" +
            paths[2] + "'",
        "1 Gerät(e) ausgelesen",
    };
    EXPECT_EQ(messages, expected);
    ExpectNoFilesIn(TempDir());

    // The progress steps: connecting, the common data, then per archive its
    // information and its records, and the fourth information read that
    // ends the logger, the deletion (timed: the Vexa takes its time), then
    // the common data read that finds none left.
    std::vector<ProgressMode> modes;
    for (const ProgressState& state : host_.Progress())
        if (modes.empty() || modes.back() != state.Mode) modes.push_back(state.Mode);
    EXPECT_EQ(modes, (std::vector<ProgressMode>{pmTimed, pmCount, pmText, pmCount, pmDriverCount, pmText,
                                                pmCount, pmDriverCount, pmText, pmCount, pmDriverCount,
                                                pmText, pmCount, pmTimed, pmCount}));
    const Lines texts = ProgressTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Gerät 4712 wird im Vexa gelöscht; ein Abbruch wirkt erst, wenn das Vexa das "
                        "Löschen beendet hat"),
              texts.end())
        << ::testing::PrintToString(texts);
}

TEST_F(Readout, SeveralLoggersAreCountedAsTheVexaDeletesThem) {
    StartVexa(DataFile("mixed.json"));
    // Each file is complete on disk when it is reported, and reported before
    // the Vexa is asked to delete its logger.
    std::vector<std::string> deletionsWhenStored;
    host_.OnMessage([&](std::string_view text) {
        const Lines paths = StoredPaths();
        if (text.find(" gespeichert in '") == std::string_view::npos || paths.empty()) return;
        EXPECT_TRUE(std::filesystem::is_regular_file(paths.back())) << paths.back();
        const Lines journal = vexa_->Journal();
        deletionsWhenStored.push_back(std::to_string(DeletedLoggers(journal)));
    });
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(deletionsWhenStored, (Lines{"0", "1", "1", "1", "2"}));
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Completed, 3);
    ExpectSummary(3);
    EXPECT_EQ(DirectoryEntries(TempDir()), (Lines{"TEMP.000", "TEMP.001"}));
    EXPECT_EQ(DirectoryEntries(ArcDir()).size(), 3u);
    ExpectKyto10TempFile(TempDir() + "/TEMP.000");
}

TEST_F(Readout, TempFileNamesFollowTheTempOptions) {
    params_.TempFormat = 2;
    params_.TempNoFormat = "H";
    std::ofstream(TempDir() + "/TEMPX.000") << "taken";
    StartVexa(DataFile("kyto10.json"));
    ExpectEnd(RunReadout({Answer::Yes}), ReadoutEnd::Completed, 1);
    EXPECT_EQ(DirectoryEntries(TempDir()), (Lines{"TEMPX.000", "TEMPZ.001"}));
}

TEST_F(Readout, CancelInTheConnectionQuestionEndsQuietly) {
    StartVexa(DataFile("kyto10.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Cancel});
    EXPECT_EQ(outcome.End, ReadoutEnd::NotConnected);
    EXPECT_EQ(outcome.Result, 0);
    EXPECT_TRUE(host_.Boxes().empty());
    EXPECT_TRUE(host_.Messages().empty());
    EXPECT_FALSE(host_.ProgressOpen());
    EXPECT_FALSE(JournalHas(vexa_->Journal(), "PROBE"));
    ExpectNoFilesIn(TempDir());
}

TEST_F(Readout, AnOutputDirectoryThatCannotTakeFilesEndsTheRunBeforeTheVexaIsTouched) {
    std::filesystem::remove_all(ArcDir());
    StartVexa(DataFile("kyto10.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Failed);
    ASSERT_EQ(host_.Boxes().size(), 1u);
    const std::string& text = host_.Boxes()[0].Text;
    EXPECT_TRUE(text.starts_with("Fehler: 'Verzeichnis '" + ArcDir() + "' (ARCPATH in ")) << text;
    EXPECT_NE(text.find("existiert nicht; Abhilfe: "), std::string::npos) << text;
    EXPECT_TRUE(host_.Questions().empty());
    EXPECT_TRUE(vexa_->Journal().empty());
}

TEST_F(Readout, AMissingDefinitionFileEndsTheRunBeforeTheDriversAreLoaded) {
    std::filesystem::remove(ProgramDir() + "/ARCHIV.DEF");
    StartVexa(DataFile("kyto10.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Failed);
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_TRUE(host_.Boxes()[0].Text.starts_with("Fehler: 'Datei " + ProgramDir() +
                                                  "/ARCHIV.DEF nicht gefunden; Abhilfe: "))
        << host_.Boxes()[0].Text;
    EXPECT_TRUE(host_.Questions().empty());
    EXPECT_TRUE(vexa_->Journal().empty());
}

TEST_F(Readout, AMissingDriverLibraryIsShownWithTheLoadersMessage) {
    std::filesystem::remove(ProgramDir() + "/protdrv32.so");
    StartVexa(DataFile("kyto10.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Failed);
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_TRUE(std::regex_match(
        host_.Boxes()[0].Text,
        std::regex("Fehler: 'Fehler '.*protdrv32\\.so.*' beim Laden der DLL 'protdrv32\\.so''")))
        << host_.Boxes()[0].Text;
    EXPECT_TRUE(host_.Questions().empty());
    EXPECT_FALSE(host_.ProgressOpen());
}

TEST_F(Readout, APortThatCannotBeOpenedEndsTheRunWithoutAQuestion) {
    params_.ComPort = ProgramDir() + "/no-such-port";
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Failed);
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_TRUE(std::regex_match(
        host_.Boxes()[0].Text,
        // Followed by the port's diagnosis.
        std::regex("Fehler: 'Fehler -?[0-9]+ beim Initialisieren des Kommunikationstreibers\\. Die "
                   "Schnittstelle '.*/no-such-port' gibt es nicht\\..*'")))
        << host_.Boxes()[0].Text;
    EXPECT_TRUE(host_.Questions().empty());
}

TEST_F(Readout, DebugModeAnsweredNoKeepsTheLoggerAndSendsTheAbortMark) {
    CreateDebugMarker();
    StartVexa(DataFile("kyto10.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes, Answer::No});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Cancelled, 0);
    ExpectSummaryText(CancelSummary(0));
    ASSERT_EQ(host_.Questions().size(), 2u);
    EXPECT_EQ(host_.Questions()[1].Caption, "Auslesen Vexa");
    EXPECT_EQ(host_.Questions()[1].Text, "Soll das Gerät gelöscht werden?");
    EXPECT_EQ(host_.Questions()[1].Buttons, ButtonYes | ButtonNo);
    EXPECT_FALSE(JournalHas(journal, "LETTER C"));
    EXPECT_TRUE(JournalHas(journal, "ABORT")) << ::testing::PrintToString(journal);
    // The logger stays, so none of its files is written: the next run reads
    // it again without a duplicate.
    ExpectNoFilesIn(TempDir());
}

TEST_F(Readout, DebugModeAnsweredYesDumpsEachArchiveInformation) {
    CreateDebugMarker();
    StartVexa(DataFile("kyto20.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes, Answer::Yes});
    ExpectEnd(outcome, ReadoutEnd::Completed, 1);
    const Lines dumps = DirectoryEntries(DumpDir());
    ASSERT_EQ(dumps.size(), 3u);
    std::vector<std::string> contents;
    for (const std::string& name : dumps) {
        EXPECT_TRUE(std::regex_match(name, std::regex("[0-9]{1,10}\\.AI"))) << name;
        contents.push_back(ReadBytes(DumpDir() + "/" + name));
    }
    std::sort(contents.begin(), contents.end());
    // The device data as the driver delivers the list, an empty line at its end.
    const std::string device = "DEVCLASS=KYTO20\r\n1:180.0(4712)\r\n1:181.0(KYTO20)\r\n1:182.0(2.14)\r\n\r\n";
    const std::string interval =
        "(Nr)(Zeit)(Stand)(Status)\r\n()()(m3)()\r\n(0)(19)(2)(0)\r\n(4)(10)(4)(3)\r\n";
    EXPECT_EQ(contents,
              (std::vector<std::string>{
                  device + "1:A01.0(1)\r\n1:A32.0(1)\r\n1:A02.0(3)\r\n" + interval,
                  device + "2:A01.0(2)\r\n2:A32.0(2)\r\n2:A02.0(2)\r\n" + interval,
                  device + "3:A01.0(3)\r\n3:A32.0(3)\r\n3:A02.0(2)\r\n(Nr)(Zeit)(Ereignis)(Text)\r\n"
                           "()()()()\r\n(0)(19)(0)(35)\r\n(4)(10)(3)(17)\r\n",
              }));
}

TEST_F(Readout, CancelDuringATransferKeepsTheLoggerAndWritesNothingOfIt) {
    StartVexa(DataFile("mixed.json"));
    host_.OnProcessMessages([this] {
        if (!host_.Progress().empty() && host_.Progress().back().Text == "Lesen Archiv 2, Datenblock 2")
            SetUserAbort(true);
    });
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Cancelled, 1);
    ExpectSummaryText(CancelSummary(1));
    EXPECT_TRUE(JournalHas(journal, "ABORT")) << ::testing::PrintToString(journal);
    EXPECT_FALSE(JournalHas(journal, "LETTER N"));
    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{"TEMP.000"}) << "the Kyto-10 before was completed";
    ExpectNoFilesIn(ArcDir());
}

TEST_F(Readout, ACancelSeenOnlyByTheLoopEndsWithTheSummary) {
    StartVexa(DataFile("mixed.json"));
    // Pressed after the Kyto-10's last driver call: the logger is finished
    // and deleted, and the loop test ends the run before the next logger.
    host_.OnMessage([](std::string_view text) {
        if (text.rfind("Ausgelesenes Gerät: 4711", 0) == 0) SetUserAbort(true);
    });
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    // The summary says that the run was cut short.
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Cancelled, 1);
    ExpectSummaryText(CancelSummary(1));
    EXPECT_FALSE(JournalHas(journal, "ABORT"));
    EXPECT_FALSE(JournalHas(journal, "LETTER K")) << "the next logger is not read";
    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{"TEMP.000"});
}

TEST_F(Readout, AStoringErrorKeepsTheLoggerAndWritesNoneOfItsFiles) {
    StartVexa(DataFile("unknown-archive.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Failed, 1);
    ExpectErrorBox(
        "Fehler: 'Archivtyp ARCHIVTYPE9 ist nicht definiert' beim Speichern von Archiv 3 von Gerät "
        "4712; das Gerät bleibt im Vexa");
    EXPECT_EQ(outcome.ErrorText, "Archivtyp ARCHIVTYPE9 ist nicht definiert");
    EXPECT_FALSE(JournalHas(journal, "LETTER N"));
    EXPECT_FALSE(JournalHas(journal, "ABORT"));
    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{"TEMP.000"});
    ExpectNoFilesIn(ArcDir());
}

TEST_F(Readout, AFileThatCannotBeWrittenTakesTheLoggersOtherFilesBack) {
    // The disk is full when the second of the Kyto-20's three archive files
    // is written: the first is removed again, and the logger stays.
    StartVexa(DataFile("kyto20.json"));
    int writes = 0;
    SetOutputFileFaultHookForTesting([&writes](OutputFileStep step, const std::string&) {
        return step == OutputFileStep::WriteData && ++writes == 2 ? ENOSPC : 0;
    });
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    SetOutputFileFaultHookForTesting({});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Failed, 0);
    EXPECT_FALSE(JournalHas(journal, "LETTER N"));
    ExpectNoFilesIn(ArcDir());
    ASSERT_EQ(StoredPaths().size(), 1u);
    EXPECT_TRUE(HasMessage(3, "Datei '" + StoredPaths()[0] +
                                  "' von Gerät 4712 wieder entfernt, das Gerät bleibt im Vexa"));
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_EQ(host_.Boxes()[0].Text.rfind("Fehler: '", 0), 0u) << host_.Boxes()[0].Text;
    EXPECT_NE(host_.Boxes()[0].Text.find(
                  "' beim Speichern von Gerät 4712; keine Datei des Geräts bleibt, das Gerät bleibt im Vexa"),
              std::string::npos)
        << host_.Boxes()[0].Text;
}

TEST_F(Readout, AnInvalidReadoutTimeWritesNoTempFile) {
    StartVexa(DataFile("no-readout-time.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    ExpectEnd(outcome, ReadoutEnd::Failed, 0);
    ExpectErrorBox(
        "Fehler: ''' ist kein gültiger Integerwert (Feld TIME-READOUT)' beim Speichern von Gerät 4711; "
        "das Gerät bleibt im Vexa");
    ExpectNoFilesIn(TempDir());
}

// Line faults in the middle of the Kyto-20's second archive, after the
// Kyto-10 before it was completed.
struct LineFault {
    const char* name;
    std::vector<std::string> options;
    const char* box;
};

void PrintTo(const LineFault& fault, std::ostream* os) {
    *os << fault.name;
}

class ReadoutLineFault : public Readout, public ::testing::WithParamInterface<LineFault> {};

TEST_P(ReadoutLineFault, KeepsTheLoggerAndLeavesNoFileOfIt) {
    StartVexa(DataFile("mixed.json"), GetParam().options);
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Failed, 1);
    ExpectErrorBox(GetParam().box);
    // The fault hit the transfer of the second archive's records.
    ASSERT_FALSE(host_.Progress().empty());
    EXPECT_EQ(host_.Progress().back().Text.rfind("Lesen Archiv 2, Datenblock ", 0), 0u)
        << host_.Progress().back().Text;
    EXPECT_FALSE(JournalHas(journal, "LETTER N"));
    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{"TEMP.000"});
    ExpectNoFilesIn(ArcDir());
}

// The cancel button pressed while the Vexa has fallen silent (it still
// reads, but sends nothing): the idle function ends the wait, and the run
// ends as cancelled instead of waiting for the time-out.
struct SilentCancel {
    const char* name;
    const char* point; // where the Vexa falls silent
    int completed;     // loggers read and deleted before it
};

void PrintTo(const SilentCancel& c, std::ostream* os) {
    *os << c.name;
}

class ReadoutSilentCancel : public Readout, public ::testing::WithParamInterface<SilentCancel> {};

TEST_P(ReadoutSilentCancel, EndsAsCancelledAndKeepsTheLoggerWithoutFiles) {
    StartVexa(DataFile("mixed.json"), {"--silence-at", GetParam().point});
    // The button is pressed once the journal shows that the Vexa fell silent:
    // the readout is then waiting for a byte that does not come.
    host_.OnProcessMessages([this] {
        if (!UserAbort() && JournalHas(vexa_->Journal(), "SILENT")) SetUserAbort(true);
    });
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Cancelled, GetParam().completed);
    ExpectSummaryText(CancelSummary(GetParam().completed));
    EXPECT_EQ(outcome.Result, DRV_E_ABORT);
    // The Vexa learns of the cancel from the abort mark and answers again.
    EXPECT_TRUE(JournalHas(journal, "ABORT")) << ::testing::PrintToString(journal);
    // Only the completed loggers left files: the Kyto-10 before (TEMP.000),
    // and for the Kyto-20 whose read was cut short none at all.
    EXPECT_EQ(DirectoryEntries(TempDir()).size(), static_cast<std::size_t>(GetParam().completed > 0 ? 1 : 0));
    ExpectNoFilesIn(ArcDir());
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, ReadoutSilentCancel,
                         ::testing::Values(SilentCancel{"Kyto10DeviceBlock", "1:A", 0},
                                           SilentCancel{"Kyto10SecondBlock", "1:I", 0},
                                           SilentCancel{"Kyto10Records", "1:B@2", 0},
                                           SilentCancel{"Kyto20DeviceList", "2:K@2", 1},
                                           SilentCancel{"Kyto20ArchiveInfo", "2:L2", 1},
                                           SilentCancel{"Kyto20Records", "2:M1@2", 1}),
                         [](const ::testing::TestParamInfo<SilentCancel>& param) {
                             return std::string(param.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    MidArchive, ReadoutLineFault,
    // The counts put the fault into the second record of the second archive
    // (telegrams and bytes the Vexa sends from the start of mixed.json). The
    // plain 15 of an archive read is shown with the checksum's text.
    ::testing::Values(
        LineFault{"ChecksumStorm",
                  {"--bad-checksum", "34x4"},
                  "Fehler in Prüfsumme beim Lesen von Archiv 2 von Gerät 4712; das Gerät bleibt im Vexa"},
        LineFault{"Timeout",
                  {"--silence-after", "920"},
                  "Timeout beim Lesen von Archiv 2 von Gerät 4712; das Gerät bleibt im Vexa"}),
    [](const ::testing::TestParamInfo<LineFault>& param) { return std::string(param.param.name); });

TEST_F(Readout, AnUnconfirmedDeletionIsNotCounted) {
    StartVexa(DataFile("kyto10.json"), {"--unconfirmed-delete", "1"});
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    const Lines journal = ExpectEnd(outcome, ReadoutEnd::Failed, 0);
    // The Vexa may have deleted the logger without confirming it: its file
    // stays, and the message names it and says what to do.
    ExpectErrorBox(
        "Fehlende Telegrammbestätigung beim Löschen von Gerät 4711. Seine Dateien sind gespeichert: '" +
        TempDir() +
        "/TEMP.000'. Ist das Gerät noch im Vexa, wird es beim nächsten Auslesen noch einmal "
        "gespeichert; diese Dateien dann löschen, bevor sie weiterverarbeitet werden.");
    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{"TEMP.000"});
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& l) {
        return l.rfind("DELETE-UNCONFIRMED C", 0) == 0;
    })) << ::testing::PrintToString(journal);
}

} // namespace
} // namespace vexa::testing
