#include "ProgressLine.hpp"

#include "ConsoleHost.hpp"

#include <gtest/gtest.h>

namespace vexa::cli {
namespace {

ProgressState State(std::string text, int32_t position, int32_t maximum) {
    ProgressState state;
    state.Text = std::move(text);
    state.Position = position;
    state.Maximum = maximum;
    return state;
}

TEST(ProgressLineTest, ShowsTextAndBar) {
    EXPECT_EQ(ProgressLineText(State("Zeile 12 von 57", 12, 57), 80),
              "Zeile 12 von 57 [####----------------]");
    EXPECT_EQ(ProgressLineText(State("", 100, 100), 80), " [####################]");
}

TEST(ProgressLineTest, KeepsTheBarInsideItsRange) {
    // The timed mode steps past the maximum; a bad maximum shows no bar.
    EXPECT_EQ(ProgressLineText(State("x", 130, 100), 80), "x [####################]");
    EXPECT_EQ(ProgressLineText(State("x", -5, 100), 80), "x [--------------------]");
    EXPECT_EQ(ProgressLineText(State("Verbindungsaufbau", 3, 0), 80), "Verbindungsaufbau");
}

TEST(ProgressLineTest, CutsLongTextAtWholeCharacters) {
    // 40 columns: 23 for the bar, one kept free, sixteen for the text; the
    // umlauts are two bytes each and must not be split.
    const std::string line = ProgressLineText(State("Lesen der allgemeinen Gerätedaten", 0, 100), 40);
    EXPECT_EQ(line, "Lesen der allgem [--------------------]");
    EXPECT_EQ(ProgressLineText(State("äöüäöüäöüäöüäöüäöü", 0, 100), 40),
              "äöüäöüäöüäöüäöüä [--------------------]");
}

struct AnswerCase {
    unsigned Buttons;
    Answer Positive;
    Answer Negative;
};

TEST(ConsoleHostTest, MapsYesAndNoOntoTheOfferedButtons) {
    const AnswerCase cases[] = {
        {ButtonYes | ButtonCancel | ButtonHelp, Answer::Yes, Answer::Cancel}, // connection question
        {ButtonYes | ButtonNo, Answer::Yes, Answer::No},                      // deletion question
        {ButtonOk | ButtonCancel | ButtonHelp, Answer::Ok, Answer::Cancel},   // download question
    };
    for (const AnswerCase& c : cases) {
        EXPECT_EQ(PositiveAnswer(c.Buttons), c.Positive) << c.Buttons;
        EXPECT_EQ(NegativeAnswer(c.Buttons), c.Negative) << c.Buttons;
    }
    EXPECT_TRUE(ConsoleHost::AnsweredByYesOption(600));
    EXPECT_TRUE(ConsoleHost::AnsweredByYesOption(1000));
    EXPECT_FALSE(ConsoleHost::AnsweredByYesOption(0)); // the DEBUG.RO question stays a question
}

} // namespace
} // namespace vexa::cli
