/*
 * Checks the settings read from named system locales and the two helpers beneath them, which turn
 * strftime patterns into date and time patterns and pick out a separator. The locale tests build
 * their own settings objects, while the override test changes the settings shared by the whole
 * process and must put them back. The German and American tests need those locales installed on
 * the machine.
 */
#include "vexa/common/RegionalSettings.hpp"

#include "StrftimePattern.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(RegionalSettings, GermanLocale) {
    const RegionalSettings rs = RegionalSettings::FromLocale("de_DE.UTF-8");
    EXPECT_EQ(rs.ShortDateFormat, "dd.mm.yyyy");
    EXPECT_EQ(rs.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(rs.DateSeparator, '.');
    EXPECT_EQ(rs.TimeSeparator, ':');
    EXPECT_EQ(rs.DecimalSeparator, ',');
    EXPECT_EQ(rs.ThousandSeparator, '.');
}

TEST(RegionalSettings, AmericanLocale) {
    const RegionalSettings rs = RegionalSettings::FromLocale("en_US.UTF-8");
    EXPECT_EQ(rs.ShortDateFormat, "mm/dd/yyyy");
    // The trailing ampm marks a 12-hour clock; the German pattern has none.
    EXPECT_EQ(rs.LongTimeFormat, "hh:nn:ss ampm");
    EXPECT_EQ(rs.DateSeparator, '/');
    EXPECT_EQ(rs.DecimalSeparator, '.');
    EXPECT_EQ(rs.ThousandSeparator, ',');
    EXPECT_EQ(rs.TimeAMString, "AM");
    EXPECT_EQ(rs.TimePMString, "PM");
}

// The expected values are those of the C locale, whose date pattern %m/%d/%y has a two-digit year.
TEST(RegionalSettings, UnknownLocaleFallsBackToC) {
    const RegionalSettings rs = RegionalSettings::FromLocale("xx_NOWHERE.UTF-8");
    EXPECT_EQ(rs.ShortDateFormat, "mm/dd/yy");
    EXPECT_EQ(rs.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(rs.DecimalSeparator, '.');
}

TEST(RegionalSettings, OverrideReplacesCurrent) {
    // This must be a copy taken before the override, since it is what the last line puts back for
    // later tests in the same process.
    const RegionalSettings saved = RegionalSettings::Current();
    RegionalSettings custom;
    custom.ShortDateFormat = "yyyy-mm-dd";
    custom.DateSeparator = '-';
    RegionalSettings::OverrideCurrentForTesting(custom);
    EXPECT_EQ(RegionalSettings::Current().ShortDateFormat, "yyyy-mm-dd");
    EXPECT_EQ(RegionalSettings::Current().DateSeparator, '-');
    RegionalSettings::OverrideCurrentForTesting(saved);
}

struct PatternCase {
    const char* strftime;
    const char* pattern;
};

class StrftimePatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(StrftimePatternTest, Converts) {
    EXPECT_EQ(StrftimeToPattern(GetParam().strftime), GetParam().pattern) << GetParam().strftime;
}

// Minutes become nn because mm already means the month. %e and %-m carry no leading zero and so
// give a single letter. Dropping %a leaves the blank behind it, hence " dd", and the E modifier in
// %Ey has no effect.
INSTANTIATE_TEST_SUITE_P(
    Conversions, StrftimePatternTest,
    testing::Values(PatternCase{"%d.%m.%Y", "dd.mm.yyyy"}, PatternCase{"%m/%d/%y", "mm/dd/yy"},
                    PatternCase{"%e.%-m.%Y", "d.m.yyyy"}, PatternCase{"%Y-%m-%d", "yyyy-mm-dd"},
                    PatternCase{"%F", "yyyy-mm-dd"}, PatternCase{"%T", "hh:nn:ss"},
                    PatternCase{"%D", "mm/dd/yy"}, PatternCase{"%r", "hh:nn:ss ampm"},
                    PatternCase{"%R", "hh:nn"}, PatternCase{"%I:%M:%S %p", "hh:nn:ss ampm"},
                    // A 12-hour clock without its marker still needs one.
                    PatternCase{"%I:%M", "hh:nn ampm"},
                    // Literal letters are quoted, names without an equivalent dropped.
                    PatternCase{"%Hh%M", "hh\"h\"nn"}, PatternCase{"%a %d", " dd"}, PatternCase{"%Ey", "yy"},
                    PatternCase{"100%%", "100%"}));

// The second argument is the fallback: "yyyymmdd" holds no separator, so '/' comes back. In the
// quoted case the h and its quotes are passed over, then nn, and '-' is the first character left.
TEST(StrftimePattern, FirstSeparatorSkipsLettersAndQuotes) {
    EXPECT_EQ(FirstSeparator("dd.mm.yyyy", '/'), '.');
    EXPECT_EQ(FirstSeparator("\"h\"nn-ss", ':'), '-');
    EXPECT_EQ(FirstSeparator("yyyymmdd", '/'), '/');
}

} // namespace
} // namespace vexa
