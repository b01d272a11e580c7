// "Vexa setzen" against the simulated Vexa: the real driver libraries
// loaded from a program directory, vexasim on a pseudo-terminal, and a
// dialog runner that acts like the person in front of the dialog.
#include "binding/DriverBinding.hpp"
#include "binding/DriverErrorText.hpp"
#include "host/ScriptedHost.hpp"
#include "setvalues/SetVexaValues.hpp"
#include "SimulatorProcess.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vexa {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// rfind with start position 0 can match only at the beginning of a line. The order of the lines is
// kept, which matters where a test compares the sequence of writes.
Lines WithPrefix(const Lines& lines, const std::string& prefix) {
    Lines found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
}

// Runs SetVexaValues as a whole. A test calls StartVexa before RunSet, which takes the port from
// the running simulator, and then looks at the outcome, the boxes of host_ and the simulator's
// journal.
class SetVexaEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A missing file is reported by name here, and a fatal failure in SetUp keeps the test
        // body from running.
        for (const char* file : {"serdrv32.so", "protdrv32.so", "vexasim"})
            ASSERT_TRUE(fs::exists(testsupport::BinDir() + "/" + file))
                << file << " not built in '" << testsupport::BinDir() << "'";
        // The protocol driver reads its regional settings from the
        // environment when it is first used; the dialog must use the same.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
        fs::create_directory(ProgramDir());
        for (const char* driver : {"serdrv32.so", "protdrv32.so"})
            fs::create_symlink(testsupport::BinDir() + "/" + driver, ProgramDir() + "/" + driver);
    }

    // emplace destroys a simulator held from an earlier call before it builds the next, so a test
    // may call this more than once.
    void StartVexa(const std::vector<std::string>& options = {}) {
        vexa_.emplace(vexa::testsupport::ScenarioPath("small.json"), options);
    }

    // The answers serve the question asked while connecting, before the runner gets the model. The
    // runner does all that the person would do; when it returns, the dialog is over.
    SetVexaOutcome RunSet(std::vector<Answer> answers, SetVexaDialogFunction runner) {
        host_.Script(std::move(answers));
        SetVexaParams params;
        params.ComPort = vexa_->LinkPath();
        params.ProgramDir = ProgramDir();
        params.Host = &host_;
        // A standing clock: the first tick checks the connection, later ones not.
        params.TickCount = [] { return 1000u; };
        params.ShowDialog = [this, runner](SetVexaModel& model) {
            // Counted before the runner acts, so a runner that throws still counts as a dialog
            // shown.
            ++dialogsShown_;
            runner(model);
        };
        return SetVexaValues(params);
    }

    // The Vexa's values as a new connection reads them (its next "D" block).
    Lines NextVexaValues() {
        DriverBinding drivers;
        drivers.InitDrivers(ProgramDir(), vexa_->LinkPath(), nullptr);
        ScriptedHost host;
        // Connecting asks whether the Vexa is ready, so one Yes is needed here as well.
        host.Script({Answer::Yes});
        Lines lines;
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function
        // returning lines does not allow.
        EXPECT_EQ(drivers.ConnectVexa(host, lines), DRV_OK);
        return lines;
    }

    // Checks caption and kind of every box recorded so far. The general error display leaves the
    // caption empty and would fail here, so the test of the missing port reads the boxes directly.
    Lines BoxTexts() const {
        Lines texts;
        for (const ScriptedHost::Box& box : host_.Boxes()) {
            EXPECT_EQ(box.Caption, "Werte im Vexa setzen");
            EXPECT_EQ(box.Kind, MessageKind::Error);
            texts.push_back(box.Text);
        }
        return texts;
    }

    std::string ProgramDir() const { return root_.Path() + "/prog"; }

    // Declared first and so destroyed last: the directory with the driver links outlives the
    // simulator and the host.
    vexa::testsupport::TempDir root_;
    std::optional<vexa::testsupport::SimulatorProcess> vexa_;
    ScriptedHost host_;
    int dialogsShown_ = 0;
};

// Follows six values from the fields through the drivers into the simulator, and back out over a
// second connection.
TEST_F(SetVexaEndToEndTest, ChangedValuesReachTheVexaAndTheNextReadShowsThem) {
    StartVexa();
    const SetVexaOutcome outcome = RunSet({Answer::Yes}, [](SetVexaModel& model) {
        EXPECT_EQ(model.Text(SetVexaField::Edit1), "000000012345");
        EXPECT_EQ(model.Text(SetVexaField::Edit2), "24.12.1999 23:59:59");
        EXPECT_EQ(model.Text(SetVexaField::Edit6), " 1.23");
        EXPECT_TRUE(model.TimerEnabled());
        model.TimerTick(); // the first tick checks the connection
        EXPECT_TRUE(model.TypeInto(SetVexaField::Edit1, "4711"));
        EXPECT_TRUE(model.TypeInto(SetVexaField::Edit3, "TOUR 8"));
        EXPECT_TRUE(model.TypeInto(SetVexaField::Edit4, "4321"));
        EXPECT_TRUE(model.TypeInto(SetVexaField::Edit5, "10"));
        model.SetRadioIndex(0);
        EXPECT_TRUE(model.TypeInto(SetVexaField::Edit2, "01.02.2003 04:05:06"));
        EXPECT_TRUE(model.RequestClose(TModalResult::Ok));
    });

    EXPECT_EQ(outcome.End, SetVexaEnd::Closed);
    EXPECT_EQ(outcome.WriteCount, 6);
    EXPECT_EQ(dialogsShown_, 1);
    EXPECT_TRUE(host_.Boxes().empty());
    EXPECT_EQ(host_.ProgressCaption(), "Werte im Vexa setzen");
    ASSERT_FALSE(host_.Progress().empty());
    EXPECT_EQ(host_.Progress().front().Text, "Verbindungsaufbau zum Vexa");
    EXPECT_FALSE(host_.ProgressOpen());

    const Lines journal = vexa_->WaitForJournalPrefix("END");
    // The texts arrive in fixed forms: 4711 is filled with zeros to 12 digits, TOUR 8 with blanks
    // to 12 characters and 4321 with zeros to 8 digits. I/O mark 10 becomes hexadecimal 0A, rights
    // 0 becomes s, and each part of the date keeps two digits, so 01.02.2003 gives 010203.
    EXPECT_EQ(WithPrefix(journal, "WRITE"),
              (Lines{"WRITE E 000000004711", "WRITE F TOUR 8      ", "WRITE G 00004321", "WRITE Y 0A",
                     "WRITE X s", "WRITE H 010203040506"}));

    // Reading reverses the forms: 0A is decimal 10 again, and the single date write comes back as
    // separate date and time lines.
    const Lines values = NextVexaValues();
    for (const char* line : {"VEXASERIALNO=000000004711", "VEXAREADER=TOUR 8      ", "VEXAZUTCODE=00004321",
                             "VEXADATE=01.02.2003", "VEXATIME=04:05:06", "VEXARIGHTS=0", "VEXAIOSIGN=10"})
        EXPECT_NE(std::find(values.begin(), values.end(), line), values.end()) << line;
}

TEST_F(SetVexaEndToEndTest, OkWithoutChangesWritesNothing) {
    StartVexa();
    const SetVexaOutcome outcome = RunSet({Answer::Yes}, [](SetVexaModel& model) {
        // These ticks move the shown clock on, which must not count as a change of the date. The
        // tick count stands at 1000, so the connection is checked once and not three times.
        for (int i = 0; i < 3; ++i)
            model.TimerTick();
        EXPECT_FALSE(model.Closed());
        EXPECT_TRUE(model.RequestClose(TModalResult::Ok));
    });
    EXPECT_EQ(outcome.End, SetVexaEnd::Closed);
    EXPECT_EQ(outcome.WriteCount, 0);
    EXPECT_TRUE(host_.Boxes().empty());
    const Lines journal = vexa_->WaitForJournalPrefix("END");
    EXPECT_TRUE(WithPrefix(journal, "WRITE").empty());
    // The handshake's five probes and the one link check of the first tick.
    EXPECT_EQ(WithPrefix(journal, "PROBE").size(), 6u);
}

TEST_F(SetVexaEndToEndTest, RefusedInputIsNeverWritten) {
    StartVexa();
    const SetVexaOutcome outcome = RunSet({Answer::Yes}, [](SetVexaModel& model) {
        // Three digits keep to the length and characters of the field, so 256 can be typed and is
        // refused when Ok checks the range.
        model.TypeInto(SetVexaField::Edit5, "256");
        EXPECT_FALSE(model.RequestClose(TModalResult::Ok));
        // The I/O mark still holds 256, but the device number is checked before it, so the second
        // box names the device number.
        model.TypeInto(SetVexaField::Edit1, "");
        EXPECT_FALSE(model.RequestClose(TModalResult::Ok));
        // The person gives up.
        EXPECT_TRUE(model.RequestClose(TModalResult::Cancel));
    });
    EXPECT_EQ(outcome.End, SetVexaEnd::Cancelled);
    EXPECT_EQ(BoxTexts(), (Lines{"Fehler in I/O-Marke: Wert ist größer als 255",
                                 "Fehler in Gerätenummer: '' ist kein gültiger Integerwert"}));
    EXPECT_TRUE(WithPrefix(vexa_->WaitForJournalPrefix("END"), "WRITE").empty());
}

TEST_F(SetVexaEndToEndTest, ALostLinkClosesTheDialogWithoutWriting) {
    StartVexa();
    const SetVexaOutcome outcome = RunSet({Answer::Yes}, [this](SetVexaModel& model) {
        model.TypeInto(SetVexaField::Edit5, "10");
        // The mark changed above is still pending, so a successful write made while closing would
        // show in WriteCount.
        vexa_->Stop(); // the cable is pulled
        model.TimerTick();
        EXPECT_TRUE(model.Closed());
    });
    EXPECT_EQ(outcome.End, SetVexaEnd::LinkLost);
    EXPECT_EQ(outcome.WriteCount, 0);
    EXPECT_EQ(BoxTexts(), Lines{"Verbindung zum Vexa abgebrochen!"});
    // Read without waiting for END, because the stopped simulator can no longer receive an end
    // mark.
    EXPECT_TRUE(WithPrefix(vexa_->Journal(), "WRITE").empty());
}

TEST_F(SetVexaEndToEndTest, RefusingTheQuestionShowsTheAbortWithoutTheDialog) {
    StartVexa();
    const SetVexaOutcome outcome = RunSet({Answer::Cancel}, [](SetVexaModel&) {});
    EXPECT_EQ(outcome.End, SetVexaEnd::NotConnected);
    // The abort code reaches the outcome and its text the box, while the runner is never called.
    EXPECT_EQ(outcome.Result, DRV_E_ABORT);
    EXPECT_EQ(dialogsShown_, 0);
    ASSERT_EQ(host_.Questions().size(), 1u);
    EXPECT_EQ(host_.Questions()[0].Text, "Ist das Vexa angeschlossen und bereit?");
    EXPECT_EQ(BoxTexts(), Lines{"Abbruch durch den Anwender"});
    EXPECT_TRUE(WithPrefix(vexa_->Journal(), "LETTER").empty());
}

TEST_F(SetVexaEndToEndTest, AFailedWriteIsReportedAndStopsTheValuesAfterIt) {
    // Every value telegram goes unacknowledged until the date's.
    StartVexa({"--no-ack", "1x4"});
    const SetVexaOutcome outcome = RunSet({Answer::Yes}, [](SetVexaModel& model) {
        // The reader is written first and fails, so the I/O mark behind it is skipped. The date is
        // tried all the same and succeeds, which gives one counted write although the outcome is
        // WriteFailed.
        model.TypeInto(SetVexaField::Edit3, "TOUR 8");
        model.TypeInto(SetVexaField::Edit5, "10");
        model.TypeInto(SetVexaField::Edit2, "01.02.2003 04:05:06");
        EXPECT_TRUE(model.RequestClose(TModalResult::Ok));
    });
    EXPECT_EQ(outcome.End, SetVexaEnd::WriteFailed);
    EXPECT_EQ(outcome.WriteCount, 1);
    EXPECT_EQ(BoxTexts(), Lines{"Fehler beim Setzen des Wertes Ausleser: Fehlende Telegrammbestätigung"});
    const Lines journal = vexa_->WaitForJournalPrefix("END");
    // The blank after WRITE keeps out lines whose first word merely starts with it.
    EXPECT_EQ(WithPrefix(journal, "WRITE "), Lines{"WRITE H 010203040506"});
    EXPECT_TRUE(WithPrefix(journal, "WRITE Y").empty());
}

// The drivers fail before the dialog: the general error display shows it,
// which the scripted host records without a caption.
TEST_F(SetVexaEndToEndTest, AMissingPortGoesToTheGeneralErrorDisplay) {
    StartVexa();
    SetVexaParams params;
    params.ComPort = root_.Path() + "/no-such-port";
    params.ProgramDir = ProgramDir();
    params.Host = &host_;
    params.ShowDialog = [this](SetVexaModel&) { ++dialogsShown_; };
    const SetVexaOutcome outcome = SetVexaValues(params);
    EXPECT_EQ(outcome.End, SetVexaEnd::Failed);
    EXPECT_EQ(dialogsShown_, 0);
    // The failure comes before the question whether the Vexa is ready.
    EXPECT_TRUE(host_.Questions().empty());
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_EQ(host_.Boxes()[0].Caption, "");
    EXPECT_EQ(host_.Boxes()[0].Kind, MessageKind::Error);
    const Lines boxes{host_.Boxes()[0].Text};
    // The beginning and a later part are compared separately, which leaves the words between them
    // open.
    EXPECT_EQ(boxes[0].rfind("Fehler: 'Fehler ", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("beim Initialisieren des Kommunikationstreibers. Die Schnittstelle '" +
                            params.ComPort + "' gibt es nicht. "),
              std::string::npos)
        << boxes[0];
}

TEST_F(SetVexaEndToEndTest, AnErrorInTheDialogIsShownAndTheConnectionEnds) {
    struct Case {
        const char* Name;
        std::function<void()> Raise;
        const char* ErrorText;
    };
    const Case cases[] = {
        {"an error with its message", [] { throw Exception("kaputt"); }, "kaputt"},
        // Shown with the same text by all three operations.
        {"something that is no std::exception", [] { throw 42; }, kUnknownErrorText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both passes share host_, so its boxes add up. The count taken here lets the second pass
        // compare its own box alone.
        const std::size_t boxesBefore = host_.Boxes().size();
        StartVexa();
        // The error is thrown inside the ShowDialog callback and has to come back as an outcome,
        // not as an exception that reaches the test.
        const SetVexaOutcome outcome = RunSet({Answer::Yes}, [&c](SetVexaModel&) { c.Raise(); });
        EXPECT_EQ(outcome.End, SetVexaEnd::Failed);
        EXPECT_EQ(outcome.ErrorText, c.ErrorText);
        const Lines boxes = BoxTexts();
        EXPECT_EQ(Lines(boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore), boxes.end()),
                  Lines{"Fehler: '" + std::string(c.ErrorText) + "'"});
        // The drivers were shut down: the Vexa got the end mark.
        EXPECT_TRUE(WithPrefix(vexa_->WaitForJournalPrefix("END"), "WRITE").empty());
    }
}

} // namespace
} // namespace vexa
