// The dialog's decisions over a link that records the driver calls: which
// values go out, in which order, and when the connection is checked. The
// real drivers and the simulated Vexa are in SetVexaEndToEndTest.
#include "setvalues/SetVexaModel.hpp"

#include "EnglishCatalogue.hpp"
#include "GermanText.hpp"
#include "host/ScriptedHost.hpp"
#include "RecordingLink.hpp"
#include "setvalues/SetVexaAssign.hpp"
#include "vexa/common/RegionalSettings.hpp"
#include "vexa/Drivers.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vexa {
namespace {

// Keeps the notifications in the order they arrive, so a test can compare the whole list and so
// also notices one sent twice.
class RecordingListener : public SetVexaListener {
public:
    void FocusRequested(SetVexaField field) override { focus.push_back(field); }
    void Closed(TModalResult result) override { closed.push_back(result); }
    std::vector<SetVexaField> focus;
    std::vector<TModalResult> closed;
};

// The Vexa's own lines as the protocol driver gives them for the example
// "D" block, with German regional settings.
std::vector<std::string> VexaLines(const std::string& rights = "1") {
    return {
        "VEXASERIALNO=000000012345", "VEXAREADER=TOUR 7      ", "VEXAZUTCODE=00001234", "VEXADATE=24.12.1999",
        "VEXATIME=23:59:59",         "VEXASWVERSION=123",       "VEXARIGHTS=" + rights, "VEXAIOSIGN=31"};
}

// Gives each test a model that is already shown, with the timer on and the German example values
// in its fields. Tests that need other starting values or several runs build a model of their own.
class SetVexaModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
        Open(VexaLines());
    }

    // The values must be set before FormShow, which fills the fields from them. The timer has to
    // be on as well, since TimerTick does nothing without it.
    void Open(std::vector<std::string> lines) {
        model_.SetValues(std::move(lines));
        model_.SetListener(&listener_);
        model_.SetTimerEnabled(true);
        model_.FormShow();
    }

    // Checks caption and kind of every box on the way, so the tests that compare texts need not do
    // so again.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const ScriptedHost::Box& box : host_.Boxes()) {
            EXPECT_EQ(box.Caption, "Werte im Vexa setzen");
            EXPECT_EQ(box.Kind, MessageKind::Error);
            texts.push_back(box.Text);
        }
        return texts;
    }

    ScriptedHost host_;
    RecordingLink link_;
    RecordingListener listener_;
    // Changed by the tests to move time on. At 1000 the first tick already makes a connection
    // check.
    uint32_t ticks_ = 1000;
    // Declared last and so destroyed first: the model refers to the host and the link, and its
    // clock function reads ticks_ through this fixture.
    SetVexaModel model_{host_, link_, [this] { return ticks_; }};
};

TEST_F(SetVexaModelTest, ShowFillsTheFieldsFromTheVexasValues) {
    EXPECT_EQ(model_.Text(SetVexaField::Edit1), "000000012345");
    // Date and time arrive as two lines and share one field, joined by a blank.
    EXPECT_EQ(model_.Text(SetVexaField::Edit2), "24.12.1999 23:59:59");
    EXPECT_EQ(model_.Text(SetVexaField::Edit3), "TOUR 7      ");
    EXPECT_EQ(model_.Text(SetVexaField::Edit4), "00001234");
    EXPECT_EQ(model_.Text(SetVexaField::Edit5), "31");
    // The loaded 123 counts hundredths, shown as 1.23 with a blank in front.
    EXPECT_EQ(model_.Text(SetVexaField::Edit6), " 1.23");
    EXPECT_EQ(model_.RadioIndex(), 1);
    EXPECT_FALSE(model_.DateChanged());
}

TEST(SetVexaVersionText, HundredthsOrQuestionMarks) {
    // The value is a whole number of hundredths: 1234 gives 12 and 34, and 5 gives 0 and 05, with
    // the part before the point filled to two places by a blank. A text that is no integer, such
    // as 1.23 with its point, gives question marks.
    const std::pair<const char*, const char*> cases[] = {{"123", " 1.23"}, {"1234", "12.34"},
                                                         {"5", " 0.05"},   {"1.23", "??.??"},
                                                         {"", "??.??"},    {"12x", "??.??"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(SetVexaModel::VersionText(value), shown) << value;
}

TEST(SetVexaRights, ModeIsSetAndReadOnlyForANonZeroInteger) {
    ScriptedHost host;
    RecordingLink link;
    // 7 counts like 1, while an empty text and a letter fall back to index 0 just as a plain 0
    // does.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"0", 0}, {"7", 1}, {"", 0}, {"x", 0}};
    for (const auto& [rights, index] : cases) {
        SetVexaModel model(host, link, [] { return 0u; });
        model.SetValues(VexaLines(rights));
        model.FormShow();
        EXPECT_EQ(model.RadioIndex(), index) << rights;
    }
}

TEST_F(SetVexaModelTest, TypingKeepsToTheFieldsClassesAndLengths) {
    // TypeInto replaces the old text and goes on after a refused character: from 12a3 the a is
    // dropped and 123 remains. The result false tells that something was left out.
    EXPECT_FALSE(model_.TypeInto(SetVexaField::Edit1, "12a3"));
    EXPECT_EQ(model_.Text(SetVexaField::Edit1), "123");
    EXPECT_TRUE(model_.TypeInto(SetVexaField::Edit4, "ab#1"));
    EXPECT_EQ(model_.Text(SetVexaField::Edit4), "ab#1");
    // The field holds three characters, so the fourth is refused even though it is a digit.
    EXPECT_FALSE(model_.TypeInto(SetVexaField::Edit5, "2555"));
    EXPECT_EQ(model_.Text(SetVexaField::Edit5), "255");
    // The reader field takes only unaccented letters, so the ü is dropped while _ and @ stay.
    EXPECT_FALSE(model_.TypeInto(SetVexaField::Edit3, "Müller_@1"));
    EXPECT_EQ(model_.Text(SetVexaField::Edit3), "Mller_@1");
    // The version cannot be edited.
    EXPECT_FALSE(model_.TypeInto(SetVexaField::Edit6, "9.99"));
    EXPECT_FALSE(model_.SetText(SetVexaField::Edit6, "9.99"));
    EXPECT_EQ(model_.Text(SetVexaField::Edit6), " 1.23");
    // Pasted text is cut to the maximum length, counted in characters.
    EXPECT_FALSE(model_.SetText(SetVexaField::Edit4, "äöüßäöüßX"));
    EXPECT_EQ(model_.Text(SetVexaField::Edit4), "äöüßäöüß");
}

TEST_F(SetVexaModelTest, EscapeRestoresTheTextTheFieldHadOnEntry) {
    // Entering the field is what stores the text that Escape brings back, so it has to come before
    // the change.
    model_.EditEnter(SetVexaField::Edit3);
    model_.SetText(SetVexaField::Edit3, "NEU");
    // The result tells whether the key may go on to the field. Backspace may; Escape is used up by
    // restoring the text.
    EXPECT_TRUE(model_.EditKeyPress(SetVexaField::Edit3, U'\b'));
    EXPECT_FALSE(model_.EditKeyPress(SetVexaField::Edit3, U'\x1b'));
    EXPECT_EQ(model_.Text(SetVexaField::Edit3), "TOUR 7      ");
    // Control keys other than Backspace never reach a filtered field.
    EXPECT_FALSE(model_.EditKeyPress(SetVexaField::Edit3, U'\t'));
    // The access code field filters no characters, so the same key passes here.
    EXPECT_TRUE(model_.EditKeyPress(SetVexaField::Edit4, U'\t'));
}

TEST_F(SetVexaModelTest, OkWithoutChangesWritesNothing) {
    // The running clock alone is no change of the date.
    for (int i = 0; i < 5; ++i)
        model_.TimerTick();
    // Going through the date field without editing it must not count as a change either.
    model_.EditEnter(SetVexaField::Edit2);
    model_.EditExit(SetVexaField::Edit2);
    EXPECT_FALSE(model_.DateChanged());
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    EXPECT_TRUE(link_.Writes.empty());
    EXPECT_TRUE(host_.Boxes().empty());
    // Comparing the whole list shows that the listener was told of the close exactly once.
    EXPECT_EQ(listener_.closed, std::vector<TModalResult>{TModalResult::Ok});
    EXPECT_FALSE(model_.TimerEnabled());
}

TEST_F(SetVexaModelTest, SetAndReadModeWritesOneUnderRights) {
    // A model of its own, because the fixture's starts with rights 1 and choosing index 1 there
    // would be no change.
    SetVexaModel model(host_, link_, [] { return 0u; });
    model.SetValues(VexaLines("0"));
    model.FormShow();
    ASSERT_EQ(model.RadioIndex(), 0);
    model.SetRadioIndex(1);
    EXPECT_TRUE(model.RequestClose(TModalResult::Ok));
    EXPECT_EQ(link_.Writes, (std::vector<RecordedWrite>{{WV_RIGHTS, "1"}}));
    EXPECT_EQ(model.WriteCount(), 1);
}

// The fields are filled in another order than the expected one, so the sequence of the writes must
// come from the model and not from the order of entry.
TEST_F(SetVexaModelTest, ChangedValuesGoOutInOrderWithTheDateLast) {
    model_.TypeInto(SetVexaField::Edit2, "01.02.2003 04:05:06");
    model_.TypeInto(SetVexaField::Edit5, "10");
    model_.TypeInto(SetVexaField::Edit4, "4321");
    model_.TypeInto(SetVexaField::Edit3, "TOUR 8");
    model_.TypeInto(SetVexaField::Edit1, "42");
    model_.SetRadioIndex(0);
    EXPECT_TRUE(model_.DateChanged());
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    // The texts go to the link as typed. Filling 42 up to 12 digits is left to the layers below
    // the link.
    const std::vector<RecordedWrite> expected{{WV_SERIALNO, "42"},     {WV_READER, "TOUR 8"},
                                              {WV_ACCESSCODE, "4321"}, {WV_IOSIGN, "10"},
                                              {WV_RIGHTS, "0"},        {WV_DATETIME, "01.02.2003 04:05:06"}};
    EXPECT_EQ(link_.Writes, expected);
    EXPECT_TRUE(host_.Boxes().empty());
}

TEST_F(SetVexaModelTest, ADateEditedUnderTheFocusIsWrittenAsDateTime) {
    // The field is never left in this test, so the change has to be noticed without EditExit.
    model_.EditEnter(SetVexaField::Edit2);
    model_.SetText(SetVexaField::Edit2, "25.12.1999 10:00");
    // The clock stands still while the field has the focus.
    model_.TimerTick();
    EXPECT_EQ(model_.Text(SetVexaField::Edit2), "25.12.1999 10:00");
    // OK by the keyboard while the field still has the focus.
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    // The date goes out without seconds, just as it was entered.
    EXPECT_EQ(link_.Writes, (std::vector<RecordedWrite>{{WV_DATETIME, "25.12.1999 10:00"}}));
}

TEST_F(SetVexaModelTest, AnEditedDateEqualToTheOldDateAloneIsStillSent) {
    // Midnight of the shown day: the Vexa's clock is elsewhere by now.
    model_.TypeInto(SetVexaField::Edit2, "24.12.1999");
    // The shown value was 24.12.1999 23:59:59, and the date alone stands for 00:00:00 of that day.
    // A comparison of the days only would lose this change.
    ASSERT_TRUE(model_.DateChanged());
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    EXPECT_EQ(link_.Writes, (std::vector<RecordedWrite>{{WV_DATETIME, "24.12.1999"}}));
}

// One refused input: the text put into Field and the whole message expected for it.
struct CheckCase {
    const char* What;
    SetVexaField Field;
    const char* Text;
    const char* Message;
};

TEST_F(SetVexaModelTest, BadInputKeepsTheDialogOpenWithItsMessageAndFocus) {
    // The texts are set with SetText. The device number 12 34 consists of characters that the
    // field accepts, so it is the integer check that refuses it. For dates, being valid is not
    // enough: the year must also lie from 1980 to 2079.
    const CheckCase cases[] = {
        {"I/O mark above 255", SetVexaField::Edit5, "256", "Fehler in I/O-Marke: Wert ist größer als 255"},
        {"empty I/O mark", SetVexaField::Edit5, "", "Fehler in I/O-Marke: '' ist kein gültiger Integerwert"},
        {"empty device number", SetVexaField::Edit1, "",
         "Fehler in Gerätenummer: '' ist kein gültiger Integerwert"},
        {"device number with a blank inside", SetVexaField::Edit1, "12 34",
         "Fehler in Gerätenummer: '12 34' ist kein gültiger Integerwert"},
        {"impossible date", SetVexaField::Edit2, "32.12.1999 10:00:00",
         "Fehler in Datum/Uhrzeit: '32.12.1999 10:00:00' ist keine gültige Datums- und Uhrzeitangabe"},
        {"no date", SetVexaField::Edit2, "",
         "Fehler in Datum/Uhrzeit: '' ist keine gültige Datums- und Uhrzeitangabe"},
        // The Vexa keeps two-digit years, read as 1980 to 2079.
        {"last second before 1980", SetVexaField::Edit2, "31.12.1979 23:59:59",
         "Fehler in Datum/Uhrzeit: '31.12.1979 23:59:59' liegt nicht in den Jahren 1980 bis 2079, die das "
         "Vexa "
         "speichern kann"},
        {"first day of 2080", SetVexaField::Edit2, "01.01.2080",
         "Fehler in Datum/Uhrzeit: '01.01.2080' liegt nicht in den Jahren 1980 bis 2079, die das Vexa "
         "speichern "
         "kann"},
        {"a century ahead", SetVexaField::Edit2, "15.03.2124 08:15:00",
         "Fehler in Datum/Uhrzeit: '15.03.2124 08:15:00' liegt nicht in den Jahren 1980 bis 2079, die das "
         "Vexa "
         "speichern kann"},
        {"1950, which would come back as 2050", SetVexaField::Edit2, "01.06.1950",
         "Fehler in Datum/Uhrzeit: '01.06.1950' liegt nicht in den Jahren 1980 bis 2079, die das Vexa "
         "speichern "
         "kann"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.What);
        ScriptedHost host;
        RecordingLink link;
        RecordingListener listener;
        // Each case gets its own host, link, listener and model, so that exactly one box and one
        // focus request can be expected.
        SetVexaModel model(host, link, [] { return 0u; });
        model.SetValues(VexaLines());
        model.SetListener(&listener);
        model.FormShow();
        model.EditEnter(SetVexaField::Edit3); // the focus is elsewhere when OK is pressed
        model.SetText(c.Field, c.Text);

        EXPECT_FALSE(model.RequestClose(TModalResult::Ok));
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].Text, c.Message);
        EXPECT_EQ(host.Boxes()[0].Caption, "Werte im Vexa setzen");
        EXPECT_EQ(host.Boxes()[0].Kind, MessageKind::Error);
        // The focus moves from the reader field to the field at fault, which the listener and the
        // model must agree on.
        EXPECT_EQ(listener.focus, std::vector<SetVexaField>{c.Field});
        EXPECT_EQ(model.Focused(), c.Field);
        // The refused text now counts as the text on entry, in place of the reader's from before.
        EXPECT_EQ(model.EntryText(), c.Text);
        EXPECT_FALSE(model.Closed());
        EXPECT_TRUE(link.Writes.empty());
    }
}

// Two fields are wrong at once, and each Ok reports one of them, the device number before the I/O
// mark.
TEST_F(SetVexaModelTest, ChecksStopAtTheFirstFailureAndTheNextOkWrites) {
    model_.SetText(SetVexaField::Edit1, "");
    model_.SetText(SetVexaField::Edit5, "999");
    EXPECT_FALSE(model_.RequestClose(TModalResult::Ok));
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Fehler in Gerätenummer: '' ist kein gültiger Integerwert"});

    model_.TypeInto(SetVexaField::Edit1, "7");
    EXPECT_FALSE(model_.RequestClose(TModalResult::Ok));
    EXPECT_EQ(BoxTexts().back(), "Fehler in I/O-Marke: Wert ist größer als 255");
    // One request for each refused Ok, in the order of the checks.
    EXPECT_EQ(listener_.focus, (std::vector<SetVexaField>{SetVexaField::Edit1, SetVexaField::Edit5}));

    // 255 is the highest mark allowed; 256 is refused in the test before.
    model_.TypeInto(SetVexaField::Edit5, "255");
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    EXPECT_EQ(link_.Writes, (std::vector<RecordedWrite>{{WV_SERIALNO, "7"}, {WV_IOSIGN, "255"}}));
}

TEST_F(SetVexaModelTest, CancelWritesNothingWhateverWasEntered) {
    // Ok would refuse 999 with a box. Cancel skips the checks, so no box may appear.
    model_.TypeInto(SetVexaField::Edit5, "999");
    model_.TypeInto(SetVexaField::Edit2, "01.01.2000");
    EXPECT_TRUE(model_.RequestClose(TModalResult::Cancel));
    EXPECT_EQ(model_.ModalResult(), TModalResult::Cancel);
    EXPECT_TRUE(link_.Writes.empty());
    EXPECT_TRUE(host_.Boxes().empty());
}

TEST_F(SetVexaModelTest, TheFirstAndLastDaysOfTheVexasYearsAreWritten) {
    // The outermost values still inside the range. Their neighbours, 31.12.1979 23:59:59 and
    // 01.01.2080, are among the refused inputs above.
    for (const char* text : {"01.01.1980", "31.12.2079 23:59:59"}) {
        SCOPED_TRACE(text);
        ScriptedHost host;
        RecordingLink link;
        SetVexaModel model(host, link, [] { return 0u; });
        model.SetValues(VexaLines());
        model.FormShow();
        model.TypeInto(SetVexaField::Edit2, text);
        EXPECT_TRUE(model.RequestClose(TModalResult::Ok));
        EXPECT_EQ(link.Writes, (std::vector<RecordedWrite>{{WV_DATETIME, text}}));
        EXPECT_TRUE(host.Boxes().empty());
    }
}

// A refused value says why: what the Vexa's field holds when the driver
// refuses the text, else the driver result's text.
TEST_F(SetVexaModelTest, ARefusedValueSaysWhy) {
    // With DRV_E_VALUE the box describes what the Vexa accepts for this value. Other results, such
    // as DRV_E_TIMEOUT, are shown with their own text.
    link_.FailFor[WV_ACCESSCODE] = DRV_E_VALUE;
    // The letters get past typing and past the checks made on Ok, so the refusal comes from the
    // link.
    model_.SetText(SetVexaField::Edit4, "geheim");
    // A failed write does not keep the dialog open, unlike an input that the checks refuse.
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Fehler beim Setzen des Wertes Zutrittscode: das Vexa nimmt nur "
                                       "eine Zahl von 0 bis 99999999 (höchstens 8 Ziffern)"});
}

TEST_F(SetVexaModelTest, AFailedWriteStopsTheValuesAfterItButNotTheDate) {
    // The reader is the first of the three to go out, so the I/O mark is the value that gets
    // skipped.
    link_.FailFor[WV_READER] = DRV_E_TIMEOUT;
    model_.TypeInto(SetVexaField::Edit3, "TOUR 8");
    model_.TypeInto(SetVexaField::Edit5, "10");
    model_.TypeInto(SetVexaField::Edit2, "01.02.2003 04:05:06");
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    // The link records a write before it answers, so the failed one is listed too.
    EXPECT_EQ(link_.Writes,
              (std::vector<RecordedWrite>{{WV_READER, "TOUR 8"}, {WV_DATETIME, "01.02.2003 04:05:06"}}));
    // The good date write does not hide the failure before it.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Fehler beim Setzen des Wertes Ausleser: Timeout"});
    // The skipped I/O mark is not named, because it was never tried.
    EXPECT_EQ(model_.FailedWrites(), std::vector<std::string>{"Ausleser"});
    // Two writes were tried, and the one that succeeded counts.
    EXPECT_EQ(model_.WriteCount(), 1);
    EXPECT_TRUE(model_.Closed());
}

TEST_F(SetVexaModelTest, FailedDateAndValueWritesAreBothReported) {
    // The rights are the last value before the date, so no value is skipped and both failures come
    // from writes that were tried.
    link_.FailFor[WV_RIGHTS] = DRV_E_NOACK;
    link_.FailFor[WV_DATETIME] = DRV_E_NOACK;
    model_.SetRadioIndex(0);
    model_.TypeInto(SetVexaField::Edit2, "01.02.2003 04:05:06");
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    // One box for each failure, in the order of the writes.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Fehler beim Setzen des Wertes Rechte für Ausleser: Fehlende "
                                        "Telegrammbestätigung",
                                        "Fehler beim Setzen des Wertes Datum und Uhrzeit: Fehlende "
                                        "Telegrammbestätigung"}));
}

TEST_F(SetVexaModelTest, ADateTooLongForTheWriteBufferIsRefusedWithoutACall) {
    // Blanks are allowed around the parts, so a valid text can outgrow the buffer.
    model_.TypeInto(SetVexaField::Edit2, "01.02.2003                 04:05:06");
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    // RecordingLink would have recorded even a refused call. The empty list shows that the model
    // compares the length itself before it uses the link.
    EXPECT_TRUE(link_.Writes.empty());
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Fehler beim Setzen des Wertes Datum und Uhrzeit: der Wert "
                                       "ist länger als 31 Zeichen"});
}

TEST_F(SetVexaModelTest, TheClockRunsOnlyOnADateOutsideTheFocus) {
    // One second after 23:59:59 is midnight of the next day, which is shown as the date alone. The
    // second tick brings the time back as 00:00:01.
    model_.TimerTick();
    EXPECT_EQ(model_.Text(SetVexaField::Edit2), "25.12.1999");
    model_.TimerTick();
    EXPECT_EQ(model_.Text(SetVexaField::Edit2), "25.12.1999 00:00:01");
    // The focus holds the clock, so a tick cannot overwrite what the person is typing.
    model_.EditEnter(SetVexaField::Edit2);
    model_.TimerTick();
    EXPECT_EQ(model_.Text(SetVexaField::Edit2), "25.12.1999 00:00:01");
    model_.EditExit(SetVexaField::Edit2);
    // The text differs from the loaded one, but only the clock moved it, so it is no change.
    EXPECT_FALSE(model_.DateChanged());
    // SetText does not filter the letters that typing would refuse, which puts a text that is no
    // date into the field. The tick has to leave it alone.
    model_.SetText(SetVexaField::Edit2, "morgen");
    model_.TimerTick();
    EXPECT_EQ(model_.Text(SetVexaField::Edit2), "morgen");
    // A timer that is off does nothing.
    model_.SetTimerEnabled(false);
    // A valid date outside the focus would advance with the timer on, so it is the switched-off
    // timer that keeps it.
    model_.SetText(SetVexaField::Edit2, "01.01.2000 10:00:00");
    model_.TimerTick();
    EXPECT_EQ(model_.Text(SetVexaField::Edit2), "01.01.2000 10:00:00");
}

TEST_F(SetVexaModelTest, TheLinkIsCheckedOnTheFirstTickAndEveryThirtySeconds) {
    model_.TimerTick();
    EXPECT_EQ(link_.Checks, 1);
    // The check at tick 1000 sets the next one to 1000 + 30000.
    EXPECT_EQ(model_.NextCheck(), 31000u);
    // A check needs a tick beyond the set time: 31000 brings none, 31001 does and sets the next to
    // 61001. So 60000 is too early and 61002 brings the third.
    const std::pair<uint32_t, int> steps[] = {{2000, 1}, {31000, 1}, {31001, 2}, {60000, 2}, {61002, 3}};
    for (const auto& [tick, checks] : steps) {
        ticks_ = tick;
        model_.TimerTick();
        EXPECT_EQ(link_.Checks, checks) << tick;
    }
    EXPECT_FALSE(model_.Closed());
    EXPECT_TRUE(host_.Boxes().empty());
}

TEST_F(SetVexaModelTest, ALostLinkClosesWithCancelAndWritesNothing) {
    // Two changes are pending, so an empty list of writes at the end means that they were dropped.
    model_.TypeInto(SetVexaField::Edit5, "10");
    model_.TypeInto(SetVexaField::Edit2, "01.02.2003 04:05:06");
    link_.CheckResults = {DRV_E_TIMEOUT};
    model_.TimerTick();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Verbindung zum Vexa abgebrochen!"});
    // The result is Cancel, as when the person gives up; LinkLost tells the two apart.
    EXPECT_TRUE(model_.LinkLost());
    EXPECT_EQ(model_.ModalResult(), TModalResult::Cancel);
    EXPECT_EQ(listener_.closed, std::vector<TModalResult>{TModalResult::Cancel});
    EXPECT_FALSE(model_.TimerEnabled());
    // A close the view sends afterwards changes nothing.
    EXPECT_TRUE(model_.RequestClose(TModalResult::Ok));
    EXPECT_TRUE(link_.Writes.empty());
}

// --- In English ---------------------------------------------------------------

struct EnglishCase {
    const char* What;
    // What the person does in the dialog, and what the Vexa answers.
    std::function<void(SetVexaModel&, RecordingLink&)> Act;
    const char* Message;
};

// Runs each kind of failure once with the English texts and compares the full message, including
// the values put into it.
TEST(SetVexaModelInEnglish, EveryCheckAndWriteFailureReadsEnglishWithItsValues) {
    // The regional settings stay German, so dates are still entered as day.month.year while the
    // messages are English.
    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    // Not used by name below; it is kept until the end of the test so that all messages are made
    // while it exists.
    const testsupport::EnglishCatalogue english;
    // The result is left unread because it differs: false after a failed check, true after a
    // failed write.
    const auto ok = [](SetVexaModel& model) { model.RequestClose(TModalResult::Ok); };
    const EnglishCase cases[] = {
        {"I/O mark above 255",
         [&](SetVexaModel& m, RecordingLink&) {
             m.SetText(SetVexaField::Edit5, "256");
             ok(m);
         },
         "Error in I/O mark: value is greater than 255"},
        {"a date the Vexa would store as another year",
         [&](SetVexaModel& m, RecordingLink&) {
             m.SetText(SetVexaField::Edit2, "15.03.2124 08:15:00");
             ok(m);
         },
         "Error in date/time: '15.03.2124 08:15:00' is not within the years 1980 to 2079 that the Vexa can "
         "store"},
        {"an access code the driver refuses",
         [&](SetVexaModel& m, RecordingLink& link) {
             link.FailFor[WV_ACCESSCODE] = DRV_E_VALUE;
             m.SetText(SetVexaField::Edit4, "geheim");
             ok(m);
         },
         "Error setting the value access code: the Vexa only takes a number from 0 to 99999999 (at most 8 "
         "digits)"},
        {"a reader write without answer",
         [&](SetVexaModel& m, RecordingLink& link) {
             link.FailFor[WV_READER] = DRV_E_TIMEOUT;
             m.TypeInto(SetVexaField::Edit3, "TOUR 8");
             ok(m);
         },
         "Error setting the value reader: Timeout"},
        {"a date too long for the write buffer",
         [&](SetVexaModel& m, RecordingLink&) {
             m.TypeInto(SetVexaField::Edit2, "01.02.2003                 04:05:06");
             ok(m);
         },
         "Error setting the value date and time: the value is longer than 31 characters"},
        {"the link lost",
         [](SetVexaModel& m, RecordingLink& link) {
             link.CheckResults = {DRV_E_TIMEOUT};
             m.TimerTick();
         },
         "Connection to the Vexa lost!"},
    };
    for (const EnglishCase& c : cases) {
        SCOPED_TRACE(c.What);
        ScriptedHost host;
        RecordingLink link;
        // Past the first connection check, which is due at once.
        SetVexaModel model(host, link, [] { return 1000u; });
        model.SetValues(VexaLines());
        // The case of the lost link needs the timer, since a tick without it would check nothing.
        model.SetTimerEnabled(true);
        model.FormShow();
        c.Act(model, link);
        // Fatal on failure, because the lines below read the first box.
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].Text, c.Message);
        EXPECT_EQ(host.Boxes()[0].Caption, "Set values in the Vexa");
        // Searches the message for German words, so a part left untranslated is named in the
        // failure.
        EXPECT_EQ(testsupport::GermanWordsIn(host.Boxes()[0].Text), std::vector<std::string>{});
    }

    // The console's assignments are refused in the same language.
    ScriptedHost host;
    RecordingLink link;
    // No values are set and the form is not shown: these three refusals depend on the key and the
    // text alone.
    SetVexaModel model(host, link);
    // The key is understood in lower case, and the message names it in capitals.
    EXPECT_EQ(AssignSetting(model, "vexaswversion", "2"), "The value 'VEXASWVERSION' cannot be set");
    EXPECT_EQ(AssignSetting(model, "VEXAIOSIGN", "1234"),
              "'1234' is too long for VEXAIOSIGN (at most 3 characters)");
    EXPECT_EQ(AssignSetting(model, "VEXARIGHTS", "2"), "'2' is not a valid working mode (0 or 1)");
}

} // namespace
} // namespace vexa
