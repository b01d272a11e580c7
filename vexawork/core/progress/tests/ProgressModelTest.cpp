/*
 * Drives ProgressModel through its two entry points: ShowStep sets text, mode and bar, and
 * OnCallback then advances them as the mode demands. Results are read back through State, so a
 * check covers mode, text, position and maximum together. OnCallback's return value tells whether
 * the model handled the call or left it to the operation. Timed behaviour runs on a hand-moved
 * clock, so no test waits for real time. Tests named ProgressModelShowStep start from the
 * fixture's used model; the others build a fresh one.
 */
#include "progress/ProgressModel.hpp"

#include "vexa/common/Exception.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// A clock that moves only when the test says so.
struct ManualClock {
    uint64_t Now = 5000;
    // The returned function holds a pointer to this object, so the clock must stay in place and
    // outlive the model that uses it.
    ProgressClock Clock() {
        return [this] { return Now; };
    }
};

// A model with a text, a bar at 37 of 100 and a template from an earlier step.
class ProgressModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset brings the maximum back to 100, which matters when SetUp is called again after
        // a case that changed it.
        model_.ShowStep("", pmReset);
        model_.ShowStep("alt %d", pmCount);
        for (int i = 0; i < 37; ++i)
            model_.OnCallback(0);
        ASSERT_EQ(model_.State(), (ProgressState{pmCount, "alt 37", 37, 100}));
    }

    // Declared before model_, so it exists when model_ takes its clock function and is destroyed
    // after it.
    ManualClock clock_;
    ProgressModel model_{clock_.Clock()};
};

// Text and Mode go into ShowStep; Expected and Template are what State() and Template() must
// return afterwards.
struct StepCase {
    const char* Text;
    ProgressMode Mode;
    ProgressState Expected;
    const char* Template;
};

using ProgressModelShowStep = ProgressModelFixture;

TEST_F(ProgressModelShowStep, EachModeSetsTextTemplateAndBar) {
    // Starting from 37 of 100, pmStep is the one mode here that moves the bar on, to 38; the
    // others put it at 0. The counting modes show their template raw, "%d" included, until a
    // callback supplies a number.
    const StepCase cases[] = {
        {"neu", pmReset, {pmReset, "neu", 0, 100}, ""},
        {"neu", pmText, {pmText, "neu", 0, 100}, ""},
        {"neu", pmTimed, {pmTimed, "neu", 0, 100}, ""},
        {"neu", pmStep, {pmStep, "neu", 38, 100}, ""},
        {"Zähler %d", pmCount, {pmCount, "Zähler %d", 0, 100}, "Zähler %d"},
        {"Zähler %d", pmCountTenths, {pmCountTenths, "Zähler %d", 0, 100}, "Zähler %d"},
        {"Block %d", pmDriverCount, {pmDriverCount, "Block %d", 0, 100}, "Block %d"},
        {"250", pmSetMax, {pmSetMax, "alt 37", 0, 250}, ""}, // the number is not shown
        // Numbers that are no mode of their own behave as pmText.
        {"neu", ProgressMode{6}, {ProgressMode{6}, "neu", 0, 100}, ""},
        {"neu", ProgressMode{9}, {ProgressMode{9}, "neu", 0, 100}, ""},
        {"", pmText, {pmText, "alt 37", 0, 100}, ""}, // an empty text keeps the label
    };
    for (const StepCase& c : cases) {
        // Run again for each case, since the previous one has changed the model; without it the
        // 250 set by pmSetMax would leak into the cases after it.
        SetUp();
        SCOPED_TRACE(std::string(c.Text) + " mode " + std::to_string(static_cast<int>(c.Mode)));
        model_.ShowStep(c.Text, c.Mode);
        EXPECT_EQ(model_.State(), c.Expected);
        EXPECT_EQ(model_.Template(), c.Template);
    }
}

// With a maximum of 3 the positions run 1, 2, 0: reaching the maximum wraps at once, so 3 itself
// is never shown.
TEST_F(ProgressModelShowStep, StepWrapsAtTheMaximumAndResetRestoresIt) {
    model_.ShowStep("3", pmSetMax);
    model_.ShowStep("", pmStep);
    model_.ShowStep("", pmStep);
    EXPECT_EQ(model_.State().Position, 2);
    model_.ShowStep("", pmStep);
    EXPECT_EQ(model_.State().Position, 0);
    model_.ShowStep("", pmReset);
    EXPECT_EQ(model_.State().Maximum, 100);
}

TEST_F(ProgressModelShowStep, SetMaxRefusesATextThatIsNotAnInteger) {
    try {
        model_.ShowStep("abc", pmSetMax);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' ist kein gültiger Integerwert");
    }
    // The refused number leaves the label of the earlier step in place.
    EXPECT_EQ(model_.State().Text, "alt 37");
}

TEST(ProgressModel, DriverCountShowsTheCallersCounterAndWrapsTheBar) {
    ProgressModel model;
    model.ShowStep("Lesen Archiv 2, Datenblock %d", pmDriverCount);
    EXPECT_TRUE(model.OnCallback(130));
    // The text shows the full 130, while the bar shows the remainder, 130 mod 100 = 30.
    EXPECT_EQ(model.State(), (ProgressState{pmDriverCount, "Lesen Archiv 2, Datenblock 130", 30, 100}));
}

// The archive number is fixed for the step, the driver's counter fills the
// other number, in whichever order the template names them.
TEST(ProgressModel, DriverCountStepKeepsItsFixedNumberUntilTheNextStep) {
    struct BoundCase {
        const char* Template;
        const char* Before; // shown until the first callback
        const char* After;  // after a callback with 130
    };
    // Index 0 is the fixed archive number and index 1 the driver's counter, so "%1:d ... %0:d"
    // swaps their places in the text. The counter reads 0 before the first callback. A text that
    // cannot be filled still lets the bar move to 30.
    const BoundCase cases[] = {
        {"Lesen Archiv %d, Datenblock %d", "Lesen Archiv 2, Datenblock 0", "Lesen Archiv 2, Datenblock 130"},
        {"Datenblock %1:d von Archiv %0:d", "Datenblock 0 von Archiv 2", "Datenblock 130 von Archiv 2"},
        // A template that does not take two integers is shown as it is.
        {"Archiv %s", "Archiv %s", "Archiv %s"},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.Template);
        ProgressModel model;
        model.ShowDriverCountStep(c.Template, 2);
        EXPECT_EQ(model.State(), (ProgressState{pmDriverCount, c.Before, 0, 100}));
        EXPECT_TRUE(model.OnCallback(130));
        EXPECT_EQ(model.State(), (ProgressState{pmDriverCount, c.After, 30, 100}));
        // The next step's template takes the counter alone again.
        model.ShowStep("Block %d", pmDriverCount);
        // A fixed number left over from the step before would take the single placeholder and show
        // 2 instead of 5.
        model.OnCallback(5);
        EXPECT_EQ(model.State().Text, "Block 5");
    }
}

TEST(ProgressModel, CountModesCountTheCallbacks) {
    ProgressModel model;
    model.ShowStep("Lesen %d", pmCount);
    for (int i = 0; i < 105; ++i)
        model.OnCallback(999); // the caller's counter is not used here
    EXPECT_EQ(model.State(), (ProgressState{pmCount, "Lesen 105", 5, 100}));

    model.ShowStep("Lesen %d", pmCountTenths);
    for (int i = 0; i < 1029; ++i)
        model.OnCallback(0);
    // The text counts each call, the bar each tenth one: 1029 / 10 = 102, and 102 mod 100 = 2.
    EXPECT_EQ(model.State(), (ProgressState{pmCountTenths, "Lesen 1029", 2, 100}));
}

TEST(ProgressModel, CountingWithAnEmptyTextKeepsTheLabelAndMovesTheBar) {
    ProgressModel model;
    model.ShowStep("Lesen der allgemeinen Archivinformationen", pmText);
    model.ShowStep("", pmCount);
    model.OnCallback(0);
    model.OnCallback(0);
    EXPECT_EQ(model.State(), (ProgressState{pmCount, "Lesen der allgemeinen Archivinformationen", 2, 100}));
}

TEST(ProgressModel, TemplatesThatTakeNoIntegerAreShownAsTheyAre) {
    ProgressModel model;
    model.ShowStep("Ohne Platzhalter", pmDriverCount);
    model.OnCallback(7);
    EXPECT_EQ(model.State().Text, "Ohne Platzhalter");
    model.ShowStep("Text %s", pmDriverCount);
    model.OnCallback(7);
    EXPECT_EQ(model.State().Text, "Text %s");
}

TEST(ProgressModel, ABarWithoutRoomStaysAtZero) {
    ProgressModel model;
    // A maximum of 0 or below leaves nothing to wrap by. The following step does not restore 100,
    // or the callback with 5 would put the bar at 5.
    model.ShowStep("0", pmSetMax);
    model.ShowStep("x %d", pmDriverCount);
    model.OnCallback(5);
    EXPECT_EQ(model.State().Position, 0);
    model.ShowStep("-4", pmSetMax);
    model.ShowStep("", pmStep);
    EXPECT_EQ(model.State().Position, 0);
}

TEST(ProgressModel, OtherModesLeaveEverythingToTheOperation) {
    ProgressModel model;
    for (ProgressMode mode : {pmReset, pmText, pmStep, ProgressMode{6}, pmSetMax}) {
        // pmSetMax parses its text as an integer, so it cannot be given "Text" like the others.
        model.ShowStep(mode == pmSetMax ? "100" : "Text", mode);
        const ProgressState before = model.State();
        EXPECT_FALSE(model.OnCallback(42)) << "mode " << static_cast<int>(mode);
        EXPECT_EQ(model.State(), before) << "mode " << static_cast<int>(mode);
    }
}

TEST(ProgressModelTimed, StepsAtOnceThenAtMostOnceASecond) {
    ManualClock clock;
    ProgressModel model(clock.Clock());
    model.ShowStep("Verbindungsaufbau zum Vexa", pmTimed);
    EXPECT_TRUE(model.OnCallback(0));
    EXPECT_EQ(model.State().Position, 10);

    // The next step needs more than 1000 ms since the last one: 999 and 1000 are refused, 1001 is
    // accepted.
    clock.Now += 999;
    EXPECT_FALSE(model.OnCallback(0));
    clock.Now += 1; // exactly the second is not yet past it
    EXPECT_FALSE(model.OnCallback(0));
    clock.Now += 1;
    EXPECT_TRUE(model.OnCallback(0));
    EXPECT_EQ(model.State().Position, 20);
    EXPECT_EQ(model.State().Text, "Verbindungsaufbau zum Vexa");
}

TEST(ProgressModelTimed, WrapsToTheStartAfterPassingTheMaximum) {
    ManualClock clock;
    ProgressModel model(clock.Clock());
    model.ShowStep("", pmTimed);
    std::vector<int32_t> positions;
    for (int i = 0; i < 12; ++i) {
        model.OnCallback(0);
        positions.push_back(model.State().Position);
        // One millisecond over the second, so each callback is due. After 100 the bar goes on at
        // 10, not at 0.
        clock.Now += 1001;
    }
    EXPECT_EQ(positions, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 10, 20}));
}

TEST(ProgressModelTimed, ANewTimedStepDoesNotRestartTheSecond) {
    ManualClock clock;
    ProgressModel model(clock.Clock());
    model.ShowStep("a", pmTimed);
    EXPECT_TRUE(model.OnCallback(0));
    clock.Now += 500;
    model.ShowStep("b", pmTimed);
    EXPECT_FALSE(model.OnCallback(0));
    // The new step has set the bar back to 0, but its first move still waits for the second begun
    // under "a".
    EXPECT_EQ(model.State().Position, 0);
}

TEST(ProgressModelTimed, StepsAtOnceAfterACountingMode) {
    ManualClock clock;
    ProgressModel model(clock.Clock());
    model.ShowStep("Block %d", pmCount);
    model.OnCallback(0);
    model.ShowStep("Verbindungsaufbau zum Vexa", pmTimed);
    // The clock has not moved since the counting callback, which therefore did not start the
    // second.
    EXPECT_TRUE(model.OnCallback(0));
    EXPECT_EQ(model.State().Position, 10);
}

} // namespace
} // namespace vexa
