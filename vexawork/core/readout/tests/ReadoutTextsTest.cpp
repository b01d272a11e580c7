// The small rules of the readout: temp options and the period of an
// archive file.
#include "readout/ReadoutTexts.hpp"

#include "files/UniqueNames.hpp"
#include "readout/TempOptions.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// Only 1 and 2 choose a letter; 0, 3 and -1 all end as NoLetter. The numbering is case-sensitive:
// "A" and "H" count, while "a", "h" and an empty text fall back to Decimal. "Hex" gives the same
// result as "H".
TEST(TempOptions, LetterAndNumberingComeFromTheSettings) {
    using namespace TempOption;
    const struct {
        int32_t format;
        const char* numbering;
        int32_t expected;
    } cases[] = {
        {0, "N", NoLetter | Decimal},      {1, "N", LetterX | Decimal},  {2, "N", LetterZ | Decimal},
        {3, "A", NoLetter | AlphaNumeric}, {-1, "H", NoLetter | Hex},    {1, "Hex", LetterX | Hex},
        {2, "a", LetterZ | Decimal},       {0, "h", NoLetter | Decimal}, {0, "", NoLetter | Decimal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildTempOptions(c.format, c.numbering), c.expected) << c.format << " " << c.numbering;
}

// The rows hold dates as day.month.year, so these tests pin the German settings instead of
// depending on the machine they run on.
class RowTimes : public ::testing::Test {
protected:
    void SetUp() override {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }
    // The override is set through a static call and not held by the fixture, so it has to be
    // replaced here or later tests would run with the German settings.
    void TearDown() override {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale(""));
    }
};

// Fields are separated by tabs and only the second one counts: a date in the first or third field
// gives 0. Text after the time is ignored, and an unreadable time leaves the date at midnight.
TEST_F(RowTimes, TheSecondFieldIsReadAsDateAndOptionalTime) {
    const TDateTime noon = EncodeDate(2003, 5, 1) + EncodeTime(12, 0, 0, 0);
    const struct {
        const char* row;
        TDateTime expected;
    } cases[] = {
        {"17\t01.05.2003 12:00:00\t4711", noon},
        {"17\t01.05.2003 12:00:00", noon},
        {"17\t01.05.2003 12:00:00 Sommerzeit\t1", noon},
        {"17\t01.05.2003\t1", EncodeDate(2003, 5, 1)},
        {"17\t01.05.2003 kaputt\t1", EncodeDate(2003, 5, 1)},
        {"17\t4711\t01.05.2003", 0},
        {"17\t\t01.05.2003", 0},
        {"01.05.2003 12:00:00", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RowTimeStamp(c.row), c.expected) << c.row;
}

TEST_F(RowTimes, PeriodRunsFromTheFirstToTheLastReadableStamp) {
    RowPeriod period;
    EXPECT_EQ(PeriodText(period), "");
    // Rows 2 and 4 have no readable stamp and give 0. The period must skip them, or its start
    // would be 0 instead of 1 May.
    for (const char* row : {"1\t01.05.2003 12:00:00", "2\tunlesbar", "3\t02.05.2003 12:00:00", "4\t"})
        period.Add(RowTimeStamp(row));
    EXPECT_EQ(PeriodText(period), " (01.05.2003 12:00:00-02.05.2003 12:00:00)");

    RowPeriod midnight;
    midnight.Add(EncodeDate(2024, 3, 1));
    EXPECT_EQ(PeriodText(midnight), " (01.03.2024-01.03.2024)") << "the time is left out at 00:00:00";
}

TEST(ReadoutTexts, JoinPathPutsOneSlashBetween) {
    EXPECT_EQ(JoinPath("/a/b", "C"), "/a/b/C");
    EXPECT_EQ(JoinPath("/a/b/", "C"), "/a/b/C");
    EXPECT_EQ(JoinPath("", "C"), "C");
}

} // namespace
} // namespace vexa
