/*
 * Runs whole downloads against a simulated Vexa and checks what the user sees, what the Vexa
 * received and how the run ended. A test usually starts the simulator, writes a description file
 * with its program, sets the port or the clock, calls Run and then compares the outcome, the boxes
 * and questions recorded by host_ and the simulator's journal. Hooks set with OnProcessMessages
 * step in when the progress window shows a given text, which is how aborts and hang-ups are timed.
 * Expected texts are German, except in the English part at the end.
 */
#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "download/DownloadTexts.hpp"
#include "DownloadFixture.hpp"
#include "EnglishCatalogue.hpp"
#include "GermanText.hpp"
#include "progress/ProgressModel.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// An Intel hex record with its count and checksum.
std::string Record(unsigned type, unsigned address, const std::vector<unsigned>& data) {
    // The count is one byte and the address two, so data must stay below 256 entries and address
    // below 0x10000.
    std::vector<unsigned> bytes = {static_cast<unsigned>(data.size()), address >> 8, address & 0xFF, type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (const unsigned byte : bytes)
        sum += byte;
    // The outer mask matters when the low byte of the sum is zero. Record(0, 0, {1}) adds 01 and
    // 01 to 02 and so ends in FE: ':0100000001FE'.
    bytes.push_back((0x100 - (sum & 0xFF)) & 0xFF);
    std::string text = ":";
    char hex[3];
    for (const unsigned byte : bytes) {
        std::snprintf(hex, sizeof hex, "%02X", byte);
        text += hex;
    }
    return text;
}

std::vector<unsigned> Bytes(unsigned count) {
    std::vector<unsigned> bytes;
    for (unsigned i = 0; i < count; ++i)
        bytes.push_back(i * 7 & 0xFF);
    return bytes;
}

const std::string kEndRecord = ":00000001FF";
// 253 characters: the longest record that fits a line of 254.
const std::string kLongestRecord = Record(0, 0x0010, Bytes(121));
// A colon and digit pairs give an odd number of characters, so no valid record has 254. The stray
// digit only fills the line up to the limit, and a test adds one more to cross it.
const std::string kLongLine = kLongestRecord + "0"; // 254 characters
// Four lines: the texts 'Zeile n von 4' and the counts below depend on that. The constants used
// here must stay defined above, as objects in one source file are initialised in order.
const Lines kProgram = {":020000040000FA", Record(0, 0, Bytes(16)), kLongestRecord, kEndRecord};

std::string Joined(const Lines& lines, const std::string& lineBreak) {
    std::string text;
    for (const std::string& line : lines)
        text += line + lineBreak;
    return text;
}

Lines DownloadLines(const Lines& program) {
    Lines journal;
    for (const std::string& line : program)
        journal.push_back("DOWNLOAD " + line);
    return journal;
}

std::vector<std::string> ProgressTexts(const ScriptedHost& host) {
    std::vector<std::string> texts;
    for (const ProgressState& state : host.Progress())
        texts.push_back(state.Text);
    return texts;
}

// Both with a help button at their own help context.
const std::string kSucceeded =
    std::string("Information|") + kInformationCaption + "|" + kDownloadSucceeded + "|help 1001";
const std::string kTimedOut =
    std::string("Warning|") + kWarningCaption + "|" + kDownloadTimedOut + "|help 1002";
// Boxes compare as kind, caption and text joined by '|'; this one has no help part, unlike the two
// above.
const std::string kAborted = std::string("Error|") + kDownloadCaption + "|Abbruch durch den Anwender";

std::string ErrorBox(const std::string& message) {
    return std::string("Error|") + kDownloadCaption + "|Fehler: '" + message + "'";
}

// --- Transfers the Vexa confirms ------------------------------------------

class AnswerTest : public DownloadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AnswerTest, EveryLineGoesOutWithItsCrAt9600BaudAndOkInTheAnswerIsSuccess) {
    StartVexa(GetParam());
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(kProgram, "\r\n"));
    // The answer comes at once; a broken transfer should not take 300 s to show.
    params_.Timing.WaitSeconds = 60;

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::Transferred) << outcome.ErrorText;
    EXPECT_EQ(outcome.Result, 0);
    EXPECT_EQ(outcome.LinesSent, 4);
    EXPECT_EQ(OnlyBox(), kSucceeded);
    // At 4800 baud the simulator would journal protocol bytes, not lines.
    Lines expected = DownloadLines(kProgram);
    expected.push_back(std::string("DOWNLOAD-ANSWER ") + GetParam());
    EXPECT_EQ(DownloadJournal(), expected);
    EXPECT_FALSE(DriversLoaded());
}

// Upper case, lower case, and a mixed-case 'Ok' inside a longer text, as AnswerIsOk accepts them
// anywhere.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerTest,
                         ::testing::Values("OK", "ok", "Flash geschrieben: Ok (4 Zeilen)"));

TEST_F(DownloadTest, AsksTheQuestionAndShowsLinesThenSecondsInTheProgressWindow) {
    StartVexa("OK");
    // Bare LF breaks here, CR LF in the test above: both must give the same four lines.
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(kProgram, "\n"));

    Run("Version 2.0");

    ASSERT_EQ(host_.Questions().size(), 1u);
    const ScriptedHost::Question& question = host_.Questions().front();
    EXPECT_EQ(question.Text, kDownloadQuestion);
    EXPECT_EQ(question.Buttons, unsigned{ButtonOk | ButtonCancel | ButtonHelp});
    EXPECT_EQ(question.HelpContext, 1000);
    EXPECT_EQ(host_.ProgressCaption(), kDownloadCaption);
    EXPECT_FALSE(host_.ProgressOpen());

    const std::vector<std::string> texts = ProgressTexts(host_);
    for (const char* line : {"Zeile 1 von 4", "Zeile 2 von 4", "Zeile 3 von 4", "Zeile 4 von 4"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    const ProgressState& last = host_.Progress().back();
    EXPECT_EQ(last.Text, kFlashWaitText);
    EXPECT_EQ(last.Maximum, 300);
    EXPECT_EQ(last.Mode, pmDriverCount);
}

// --- No answer ------------------------------------------------------------

TEST_F(DownloadTest, NoOkWithinTheWholeWaitGivesTheWarning) {
    StartVexa("FEHLER");
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(kProgram, "\r\n"));
    // Replaces both the clock and the sleep, so 300 seconds pass without real waiting. It starts
    // at 0xFFFFF000, 4096 ms before a 32-bit count wraps, so the fifth second runs across the
    // wrap.
    FakeClock clock;
    params_.Timing = clock.Timing();

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::TimedOut) << outcome.ErrorText;
    EXPECT_EQ(OnlyBox(), kTimedOut);
    // Every second of the 300 was waited, 20 polls each.
    EXPECT_EQ(host_.Progress().back().Position, 299);
    // The subtraction wraps like the clock, so it yields the elapsed time although Now is by then
    // a small number.
    EXPECT_GE(clock.Now - 0xFFFFF000u, 300u * 1000u);
    const Lines journal = DownloadJournal();
    // Stops the test here when lines are missing, as the iterator range below would then run past
    // the end. The answer may add entries behind the four.
    ASSERT_GE(journal.size(), kProgram.size());
    EXPECT_EQ(Lines(journal.begin(), journal.begin() + 4), DownloadLines(kProgram));
}

// --- Program files refused before the Vexa is involved ----------------------

struct Refusal {
    const char* Name;
    const char* Bytes;  // the program file V2.HEX; none: a link to Target
    const char* Target; // where the link V2.HEX points
    const char* Reason; // after "Die Programmdatei <path> ist keine gültige Intel-Hex-Datei: "
};

class RefusalTest : public DownloadTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, NothingIsSentAndTheBoxSaysWhichLineAndWhy) {
    const Refusal& c = GetParam();
    StartVexa("OK");
    // A link case writes only the description; create_symlink would throw if V2.HEX already
    // existed.
    WriteProgram("V2", "Version 2.0", "V2.HEX", c.Bytes ? std::optional<std::string>(c.Bytes) : std::nullopt);
    if (c.Bytes == nullptr) std::filesystem::create_symlink(c.Target, HexDir() + "/V2.HEX");

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::Failed);
    EXPECT_EQ(outcome.LinesSent, 0);
    // Refused before the Vexa was asked to switch into its download mode.
    EXPECT_TRUE(host_.Questions().empty());
    const std::string path = HexDir() + "/V2.HEX";
    // The link case has no Reason: only the chosen branch is evaluated, so its null pointer is not
    // turned into a string. Its message comes from ResolveProgramFile and names the link's target.
    const std::string message =
        c.Bytes ? "Die Programmdatei " + path + " ist keine gültige Intel-Hex-Datei: " + c.Reason +
                      "; es wurde nichts übertragen"
                : "Die Programmdatei '" + path + "' liegt nicht im Verzeichnis der Programmdateien '" +
                      HexDir() + "': sie verweist auf '" + c.Target + "'";
    EXPECT_EQ(OnlyBox(), ErrorBox(message));
    EXPECT_EQ(DownloadJournal(), Lines{});
    EXPECT_FALSE(DriversLoaded());
}

// The rows break rules of CheckProgramImage, except the last, which is stopped by where its link
// leads. For ChecksumWrong the bytes 04 01 02 03 04 add up to 0E, so F2 would be right and F3 is
// refused. NoRecord also shows that a valid end record does not make up for a bad first line.
INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, RefusalTest,
    ::testing::Values(
        Refusal{"Empty", "", nullptr, "sie ist leer"},
        Refusal{"NoRecord", "Version 2.0\r\n:00000001FF\r\n", nullptr, "Zeile 1: beginnt nicht mit ':'"},
        Refusal{"ChecksumWrong", ":0400000001020304F3\r\n:00000001FF\r\n", nullptr,
                "Zeile 1: Prüfsumme falsch (F3 in der Datei, richtig wäre F2)"},
        Refusal{"NoEndRecord", ":0400000001020304F2\r\n", nullptr,
                "der Endesatz (:00000001FF) fehlt nach Zeile 1"},
        Refusal{"BlankLine", ":0400000001020304F2\r\n\r\n:00000001FF\r\n", nullptr, "Zeile 2: leere Zeile"},
        Refusal{"MotorolaSRecords", "S1070000010203046E\r\nS9030000FC\r\n", nullptr,
                "Zeile 1: Motorola-S-Record; das Vexa nimmt nur Intel-Hex-Dateien"},
        Refusal{"LinkLeavingTheDirectory", nullptr, "/etc/passwd", nullptr}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.Name); });

// --- The line lost --------------------------------------------------------------

// The simulator ends (as when the cable is pulled) at the moment the
// progress window shows `text`.
class HangUpTest : public DownloadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HangUpTest, EndsTheDownloadAtOnceWithTheReason) {
    StartVexa("");
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(kProgram, "\r\n"));
    FakeClock clock;
    params_.Timing = clock.Timing();
    const std::string link = params_.ComPort;
    // The empty check comes before back() because the hook can run before the window has shown any
    // state, and back() needs one.
    host_.OnProcessMessages([&] {
        if (vexa_ && !host_.Progress().empty() && host_.Progress().back().Text == GetParam()) vexa_->Stop();
    });

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::Failed);
    // The simulator removed its link on the way out; the reason is the
    // hang-up the port met first, not the missing node found afterwards.
    EXPECT_FALSE(std::filesystem::exists(link));
    EXPECT_EQ(
        OnlyBox(),
        ErrorBox("Verbindung zum Vexa unterbrochen: Eingabe-/Ausgabefehler (Schnittstelle '" + link + "')"));
    // Not after the 300-second wait: within the second it happened.
    EXPECT_LT(clock.Now - 0xFFFFF000u, 1000u);
    EXPECT_FALSE(DriversLoaded());
}

INSTANTIATE_TEST_SUITE_P(Moments, HangUpTest, ::testing::Values("Zeile 2 von 4", kFlashWaitText));

// --- Abbruch ----------------------------------------------------------------

TEST_F(DownloadTest, AbbruchWhileSendingStopsBeforeTheNextLine) {
    StartVexa(""); // an answer would race with the journal check
    // Five short lines of its own, each different, so the journal shows exactly which ones went
    // out.
    const Lines program = {Record(0, 0, {1}), Record(0, 1, {2}), Record(0, 2, {3}), Record(0, 3, {4}),
                           kEndRecord};
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(program, "\r\n"));
    host_.OnProcessMessages([&] {
        if (!host_.Progress().empty() && host_.Progress().back().Text == "Zeile 3 von 5") SetUserAbort(true);
    });

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::Cancelled);
    EXPECT_EQ(outcome.Result, -31);
    EXPECT_EQ(outcome.LinesSent, 2);
    EXPECT_EQ(OnlyBox(), kAborted);
    EXPECT_EQ(DownloadJournal(), (Lines{"DOWNLOAD " + program[0], "DOWNLOAD " + program[1]}));
    EXPECT_FALSE(DriversLoaded());
}

TEST_F(DownloadTest, AbbruchWhileWaitingEndsTheWaitAtOnce) {
    StartVexa("");
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(kProgram, "\r\n"));
    FakeClock clock;
    params_.Timing = clock.Timing();
    host_.OnProcessMessages([&] {
        if (host_.Progress().empty()) return;
        const ProgressState& state = host_.Progress().back();
        // The text is checked as well, because a position alone could also belong to the lines
        // being sent. Position 2 is the third second, counted from 0.
        if (state.Text == kFlashWaitText && state.Position == 2) SetUserAbort(true);
    });

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::Cancelled);
    EXPECT_EQ(OnlyBox(), kAborted);
    // The first poll of the third second saw the abort and was the last one.
    EXPECT_EQ(host_.Progress().back().Position, 2);
    // Two full seconds, then one 50 ms sleep: WaitForAnswer sleeps before it calls ProgressProc,
    // and the abort result leaves both loops without another sleep.
    EXPECT_EQ(clock.Now - 0xFFFFF000u, 2u * 1000u + 50u);
}

// --- Quiet ends and refusals ------------------------------------------------

TEST_F(DownloadTest, CancelledQuestionEndsWithoutMessageOrLine) {
    StartVexa("OK");
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(kProgram, "\r\n"));

    const DownloadOutcome outcome = Run("Version 2.0", {Answer::Cancel});

    EXPECT_EQ(outcome.End, DownloadEnd::NotStarted);
    EXPECT_TRUE(host_.Boxes().empty());
    EXPECT_EQ(host_.Questions().size(), 1u);
    EXPECT_EQ(DownloadJournal(), Lines{});
    EXPECT_FALSE(DriversLoaded());
}

TEST_F(DownloadTest, CancelledChoiceLoadsNoDriverAndAsksNothing) {
    WriteProgram("V2", "Version 2.0", "V2.HEX", "x\r\n");
    const DownloadOutcome outcome = VexaDownload(params_, [](const std::vector<ProgramFileEntry>&) {
        // Index 0 is a real entry here, so only the false Ok can be what stops the run.
        return ProgramChoice{false, 0};
    });
    EXPECT_EQ(outcome.End, DownloadEnd::NotStarted);
    EXPECT_TRUE(host_.Questions().empty());
    EXPECT_TRUE(host_.Boxes().empty());
}

TEST_F(DownloadTest, AnErrorWithoutMessageEndsWithTheTextEveryOperationShows) {
    WriteProgram("V2", "Version 2.0", "V2.HEX", "x\r\n");
    // An int carries no message and is no std::exception, so it passes handlers for those and
    // needs a catch-all with a fixed text.
    const DownloadOutcome outcome =
        VexaDownload(params_, [](const std::vector<ProgramFileEntry>&) -> ProgramChoice { throw 42; });
    EXPECT_EQ(outcome.End, DownloadEnd::Failed);
    EXPECT_EQ(outcome.ErrorText, kUnknownErrorText);
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_EQ(host_.Boxes()[0].Text, "Fehler: 'unbekannter Fehler'");
    EXPECT_FALSE(DriversLoaded());
}

TEST_F(DownloadTest, OkWithoutSelectionInAnEmptyDirectoryFailsAfterTheQuestion) {
    StartVexa("OK");

    // No entry can match, so no file is selected: GetSelectedFile then returns an empty path, and
    // the message below has two blanks in a row.
    const DownloadOutcome outcome = Run("nichts");

    EXPECT_TRUE(offered_.empty());
    EXPECT_EQ(host_.Questions().size(), 1u);
    EXPECT_EQ(outcome.End, DownloadEnd::Failed);
    EXPECT_EQ(OnlyBox(), ErrorBox("Datei  kann nicht geöffnet werden"));
    EXPECT_FALSE(DriversLoaded());
}

TEST_F(DownloadTest, ProgramFileThatCannotBeOpenedIsAFileError) {
    struct Case {
        const char* Name;
        const char* DescriptionLine; // the first line of V2.PDC
        const char* Opened;          // what the error names, after the program-file directory
    };
    // Without a comma FileName stays empty, so ProgramFilePath gives the directory with its
    // trailing '/', and the error names that. A named directory is refused like a missing file.
    const Case cases[] = {
        {"missing file", "Version 2.0,FEHLT.HEX", "/FEHLT.HEX"},
        {"line without a comma: no file name", "Version 2.0", "/"},
        {"a directory", "Version 2.0,ALT", "/ALT"},
    };
    std::filesystem::create_directory(HexDir() + "/ALT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // host_ collects boxes over all cases of the loop, so only the growth by one is compared.
        const std::size_t boxesBefore = host_.Boxes().size();
        StartVexa("OK");
        // Truncation replaces the description of the case before. The temporary stream is closed
        // at the end of this statement, so the file is complete before Run reads it.
        std::ofstream(HexDir() + "/V2.PDC", std::ios::binary | std::ios::trunc)
            << c.DescriptionLine << "\r\n";

        Run("Version 2.0");

        ASSERT_EQ(host_.Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(host_.Boxes().back().Text,
                  "Fehler: 'Datei " + HexDir() + c.Opened + " kann nicht geöffnet werden'");
        EXPECT_EQ(DownloadJournal(), Lines{});
    }
}

TEST_F(DownloadTest, NameOutsideTheProgramFileDirectoryIsRefusedBeforeTheVexaIsInvolved) {
    // Written without a program file: ProgramFilePath refuses the '..' part by the name alone, and
    // its message shows the name as it stands in the description file.
    WriteProgram("BOESE", "Böse", "../prog/serdrv32.so", std::nullopt);

    const DownloadOutcome outcome = Run("Böse");

    EXPECT_EQ(outcome.End, DownloadEnd::Failed);
    EXPECT_TRUE(host_.Questions().empty());
    EXPECT_EQ(OnlyBox(), ErrorBox("Die Programmdatei '../prog/serdrv32.so' liegt nicht im Verzeichnis der "
                                  "Programmdateien '" +
                                  HexDir() + "'"));
}

TEST_F(DownloadTest, LineLongerThan254CharactersRefusesTheWholeFile) {
    StartVexa("OK");
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined({kProgram[0], kLongLine + "0", kEndRecord}, "\r\n"));

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::Failed);
    EXPECT_EQ(outcome.LinesSent, 0);
    EXPECT_EQ(OnlyBox(), ErrorBox("Zeile 2 der Programmdatei " + HexDir() +
                                  "/V2.HEX ist länger als 254 Zeichen; es wurde nichts übertragen"));
    EXPECT_EQ(DownloadJournal(), Lines{});
}

TEST_F(DownloadTest, PortThatCannotBeOpenedIsADriverErrorWithoutQuestion) {
    WriteProgram("V2", "Version 2.0", "V2.HEX", Joined(kProgram, "\r\n"));
    params_.ComPort = root_.Path() + "/kein-port";

    const DownloadOutcome outcome = Run("Version 2.0");

    EXPECT_EQ(outcome.End, DownloadEnd::Failed);
    // Opening the port comes before the question, so nobody is asked to switch a Vexa that cannot
    // be reached.
    EXPECT_TRUE(host_.Questions().empty());
    const std::string expected = ErrorBox("Fehler -3 beim Initialisieren des Kommunikationstreibers. Die "
                                          "Schnittstelle '" +
                                          params_.ComPort + "' gibt es nicht. ");
    // Cutting one character drops the closing quote that ErrorBox adds and leaves a beginning to
    // compare; what the real message says after it is left open.
    EXPECT_EQ(OnlyBox().substr(0, expected.size() - 1), expected.substr(0, expected.size() - 1));
    EXPECT_FALSE(DriversLoaded());
}

// --- In English ---------------------------------------------------------------

struct EnglishRun {
    const char* Name;
    const char* Answer;   // what the Vexa answers after the end record; "": nothing
    std::string Program;  // the bytes of V2.HEX
    const char* HangUpAt; // the progress text at which the line goes; none: it stays
    bool PortMissing;
    // The start of the one box, "kind|caption|text", for the program-file
    // directory and the port.
    std::function<std::string(const std::string& hexDir, const std::string& port)> Box;
};

class EnglishDownloadTest : public DownloadTest, public ::testing::WithParamInterface<EnglishRun> {};

TEST_P(EnglishDownloadTest, EveryTextTheUserSeesIsEnglishWithItsValues) {
    const EnglishRun& c = GetParam();
    // Must stand before the run and have a name: a temporary would be destroyed at once, and the
    // texts are looked up while the download runs.
    const testsupport::EnglishCatalogue english;
    StartVexa(c.Answer);
    WriteProgram("V2", "Version 2.0", "V2.HEX", c.Program);
    // A Vexa that answers gets real time to do it; waiting for one that
    // stays silent takes no time.
    FakeClock clock;
    if (std::string(c.Answer).empty())
        params_.Timing = clock.Timing();
    else
        params_.Timing.WaitSeconds = 60;
    if (c.PortMissing) params_.ComPort = root_.Path() + "/no-port";
    const std::string port = params_.ComPort;
    // Comparing a std::string with a null pointer is undefined, so the hook is set only for rows
    // that have a text. That text is the English one, as the window shows it.
    if (c.HangUpAt != nullptr) {
        host_.OnProcessMessages([&] {
            if (vexa_ && !host_.Progress().empty() && host_.Progress().back().Text == c.HangUpAt)
                vexa_->Stop();
        });
    }

    Run("Version 2.0");

    const std::string expected = c.Box(HexDir(), port);
    const std::string box = OnlyBox();
    // Only the beginning is compared: the driver's message for a missing port goes on after the
    // expected text.
    EXPECT_EQ(box.substr(0, expected.size()), expected);
    std::string shown = box + "\n" + host_.ProgressCaption() + "\n";
    for (const ScriptedHost::Question& question : host_.Questions())
        shown += question.Text + "\n";
    for (const std::string& text : ProgressTexts(host_))
        shown += text + "\n";
    EXPECT_EQ(testsupport::LinesWithGerman(shown), "");
}

const std::string kEnglishCaption = "Load program into the Vexa";

INSTANTIATE_TEST_SUITE_P(
    Runs, EnglishDownloadTest,
    ::testing::Values(
        EnglishRun{"Transferred", "OK", Joined(kProgram, "\r\n"), nullptr, false,
                   [](const std::string&, const std::string&) {
                       return std::string("Information|Information|The program was transferred successfully");
                   }},
        EnglishRun{"NoAnswer", "", Joined(kProgram, "\r\n"), nullptr, false,
                   [](const std::string&, const std::string&) {
                       return std::string(
                           "Warning|Warning|The maximum waiting time was exceeded.\rThe Vexa may "
                           "not have been programmed correctly!\rPlease repeat the operation.");
                   }},
        EnglishRun{
            "ChecksumWrong", "OK", ":0400000001020304F3\r\n:00000001FF\r\n", nullptr, false,
            [](const std::string& hexDir, const std::string&) {
                return "Error|" + kEnglishCaption + "|Error: 'The program file " + hexDir +
                       "/V2.HEX is not a valid Intel hex file: line 1: wrong checksum (F3 in the file, F2 "
                       "would be right); nothing was transferred'";
            }},
        EnglishRun{"LineLostWhileSending", "", Joined(kProgram, "\r\n"), "Line 2 of 4", false,
                   [](const std::string&, const std::string& port) {
                       return "Error|" + kEnglishCaption +
                              "|Error: 'Connection to the Vexa interrupted: Input/output error (port '" +
                              port + "')'";
                   }},
        EnglishRun{"PortMissing", "OK", Joined(kProgram, "\r\n"), nullptr, true,
                   [](const std::string&, const std::string& port) {
                       return "Error|" + kEnglishCaption +
                              "|Error: 'Error -3 while initialising the communication driver. The port '" +
                              port + "' does not exist. ";
                   }}),
    [](const ::testing::TestParamInfo<EnglishRun>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace vexa::testing
