/*
 * Checks the decimal rounding in TryRoundDecimalText and the double output of FixedText against
 * tables of literal results. Both suites compare whole strings, so signs, leading zeros and
 * trailing zeros count as much as the value.
 */
#include "records/NumberText.hpp"

#include <gtest/gtest.h>

namespace vexa::records {
namespace {

struct RoundCase {
    const char* text;
    int decimals;
    const char* result; // nullptr: not a plain decimal text
};

class RoundDecimalTextTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDecimalTextTest, RoundsHalfAwayFromZeroDigitByDigit) {
    const RoundCase& c = GetParam();
    // Old content shows that a successful call replaces the string.
    std::string result = "stale";
    const bool ok = TryRoundDecimalText(c.text, c.decimals, result);
    // For a rejected text only the return value is checked, not what result holds.
    if (c.result == nullptr) {
        EXPECT_FALSE(ok) << c.text;
        return;
    }
    ASSERT_TRUE(ok) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
}

// 9.995 carries through all its digits to 10.00. 2.675 must give 2.68, although the nearest double
// lies slightly below it. 98765432109876543210 is too large for a 64-bit integer and still keeps
// every digit.
INSTANTIATE_TEST_SUITE_P(NumberText, RoundDecimalTextTest,
                         testing::Values(RoundCase{"123.45", 2, "123.45"}, RoundCase{"  42", 3, "42.000"},
                                         RoundCase{"+7", 0, "7"}, RoundCase{"9.995", 2, "10.00"},
                                         RoundCase{"999.5", 0, "1000"}, RoundCase{"2.675", 2, "2.68"},
                                         RoundCase{"-2.5", 0, "-3"}, RoundCase{"-0.004", 2, "0.00"},
                                         RoundCase{".5", 0, "1"}, RoundCase{"5.", 1, "5.0"},
                                         RoundCase{"007", 0, "7"}, RoundCase{"000.0", 1, "0.0"},
                                         RoundCase{"98765432109876543210", 0, "98765432109876543210"},
                                         RoundCase{"1e3", 0, nullptr}, RoundCase{"12 ", 0, nullptr},
                                         RoundCase{"-", 0, nullptr}, RoundCase{".", 0, nullptr},
                                         RoundCase{"", 0, nullptr}, RoundCase{"1.2.3", 0, nullptr},
                                         RoundCase{"0x10", 0, nullptr}));

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

class FixedTextTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, ShowsNoBinaryNoise) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedText(c.value, c.decimals), c.text);
}

// 0.1 with 20 decimals is padded with zeros and does not show the digits of its binary value.
// 0.125 is an exact tie and goes up to 0.13, where rounding half to even would give 0.12.
INSTANTIATE_TEST_SUITE_P(
    NumberText, FixedTextTest,
    testing::Values(FixedCase{123.45, 2, "123.45"}, FixedCase{0.1, 20, "0.10000000000000000000"},
                    FixedCase{4294.967295, 14, "4294.96729500000000"}, FixedCase{-1.5, 4, "-1.5000"},
                    FixedCase{1e20, 0, "100000000000000000000"}, FixedCase{0.125, 2, "0.13"}));

} // namespace
} // namespace vexa::records
