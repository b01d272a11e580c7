// Reading the Vexa's values against the simulated Vexa with the real driver
// libraries: what the person sees and what the front end gets back, for
// each answer to the connection question and for drivers that are missing.
#include "info/InfoRun.hpp"

#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"
#include "host/ScriptedHost.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa {
namespace {

struct InfoCase {
    const char* Name;
    Answer Connect;        // the answer to "Ist das Vexa angeschlossen und bereit?"
    bool DriversPresent;   // false: an empty program directory
    int32_t Result;        // the outcome's result code
    bool Failed;           // an error ended the run
    const char* Text;      // how ErrorText (Failed) or ResultText begins; empty: no text
    const char* ValueLine; // a line of Values; null: none at all
};

// The case's name instead of its bytes in the test's listing.
void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.Name;
}

class InfoRunTest : public ::testing::TestWithParam<InfoCase> {
protected:
    void SetUp() override {
        if (!testsupport::FileExists(testsupport::BinDir() + "/vexasim"))
            GTEST_SKIP() << "vexasim not built in '" << testsupport::BinDir() << "'";
    }
    testsupport::TempDir emptyDir_;
    ScriptedHost host_;
};

TEST_P(InfoRunTest, ReadsTheValuesOrSaysWhyNot) {
    const InfoCase& c = GetParam();
    testsupport::SimulatorProcess vexa(testsupport::ScenarioPath("small.json"));
    host_.Script({c.Connect});
    SetUserAbort(true); // left over from an earlier operation

    InfoParams params;
    params.ComPort = vexa.LinkPath();
    params.ProgramDir = c.DriversPresent ? testsupport::BinDir() : emptyDir_.Path();
    params.Host = &host_;
    const InfoOutcome outcome = InfoRun(params).Run();

    EXPECT_EQ(outcome.Result, c.Result);
    EXPECT_EQ(outcome.Failed, c.Failed);
    const std::string& text = c.Failed ? outcome.ErrorText : outcome.ResultText;
    EXPECT_EQ(text.rfind(c.Text, 0), 0u) << text;
    if (c.Text[0] == '\0') {
        EXPECT_EQ(text, "");
    }
    if (c.ValueLine == nullptr) {
        EXPECT_TRUE(outcome.Values.empty());
    } else {
        EXPECT_NE(std::find(outcome.Values.begin(), outcome.Values.end(), c.ValueLine), outcome.Values.end());
    }

    // Nothing of the run stays: no window, no host, no box.
    EXPECT_FALSE(host_.ProgressOpen());
    EXPECT_EQ(CurrentHost(), nullptr);
    EXPECT_TRUE(host_.Boxes().empty());
    if (c.DriversPresent) {
        EXPECT_EQ(host_.ProgressCaption(), "Vexa-Werte lesen");
        ASSERT_FALSE(host_.Progress().empty());
        EXPECT_EQ(host_.Progress().front().Text, "Verbindungsaufbau zum Vexa");
        ASSERT_EQ(host_.Questions().size(), 1u);
        EXPECT_EQ(host_.Questions().front().HelpContext, 600);
    } else {
        EXPECT_TRUE(host_.Questions().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, InfoRunTest,
    ::testing::Values(InfoCase{"Yes", Answer::Yes, true, 0, false, "", "VEXAZUTCODE=00001234"},
                      InfoCase{"Cancel", Answer::Cancel, true, -31, false, "Abbruch durch den Anwender",
                               nullptr},
                      InfoCase{"NoDrivers", Answer::Yes, false, 1, true, "Fehler '", nullptr}),
    [](const ::testing::TestParamInfo<InfoCase>& param) { return std::string(param.param.Name); });

TEST(InfoRunWithoutHost, RefusesToStart) {
    EXPECT_THROW(InfoRun(InfoParams{}), std::invalid_argument);
}

} // namespace
} // namespace vexa
