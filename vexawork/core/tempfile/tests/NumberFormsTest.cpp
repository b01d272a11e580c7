/*
 * Pins the exact text of the number forms and series lines that the temp file layouts contain.
 * Parameter tables pair each input with its expected text, and an empty text stands for a value
 * the form cannot hold. For a series, one case feeds the same values to both writers, so its two
 * lists show how the layouts differ: hex lines run forward, x lines run from the last value back
 * to the first.
 */
#include "tempfile/NumberForms.hpp"

#include "tempfile/ValueLines.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace vexa {
namespace {

struct MantExpCase {
    double x;
    const char* expected;
};

class FormatMantExpCases : public ::testing::TestWithParam<MantExpCase> {};

TEST_P(FormatMantExpCases, Gives) {
    EXPECT_EQ(FormatMantExp(GetParam().x), GetParam().expected) << GetParam().x;
}

// The form is eight mantissa digits, then 01 for a negative exponent or else 00, then two exponent
// digits, with the mantissa below one. So 12.5 is 0.125 times 10 to the 2 and gives 12500000 00
// 02, while 0.05 is 0.5 times 10 to the -1 and gives 50000000 01 01. The ninth digit of
// 0.123456789 is cut, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatMantExpCases,
    ::testing::Values(
        MantExpCase{1, "100000000001"}, MantExpCase{0.5, "500000000000"}, MantExpCase{12.5, "125000000002"},
        MantExpCase{0.05, "500000000101"}, MantExpCase{0.1, "100000000000"},
        MantExpCase{0.123456789, "123456780000"}, MantExpCase{123456789, "123456780009"},
        MantExpCase{2.5e-7, "250000000106"}, MantExpCase{1e98, "100000000099"},
        // Rounds up to a ninth digit: carried into the exponent.
        MantExpCase{0.999999999999, "100000000001"}, MantExpCase{9.99999999999e5, "100000000007"},
        MantExpCase{0.0999999999999, "100000000000"},
        // Zero has a form; what the form cannot hold gives nothing.
        MantExpCase{0, "000000000000"}, MantExpCase{-0.0, "000000000000"}, MantExpCase{-1, ""},
        MantExpCase{1e120, ""}, MantExpCase{1e-120, ""},
        MantExpCase{std::numeric_limits<double>::infinity(), ""}, MantExpCase{std::nan(""), ""}));

TEST(CpValueCode, EndsForExtremeValues) {
    EXPECT_EQ(CpValueCode(-5), "0");
    EXPECT_EQ(CpValueCode(std::nan("")), "0");
    // For a power of ten the code is the exponent plus 2, so 300 gives 302.
    EXPECT_EQ(CpValueCode(1e300), "302");
    EXPECT_FALSE(CpValueCode(std::numeric_limits<double>::infinity()).empty());
}

TEST(HexUpper, PadsAndUsesUpperCase) {
    EXPECT_EQ(HexUpper(0, 3), "000");
    EXPECT_EQ(HexUpper(0xabc, 3), "ABC");
    // The width is a minimum: a longer number keeps its digits.
    EXPECT_EQ(HexUpper(0x12345, 3), "12345");
    EXPECT_EQ(HexUpper(0xFFFFFFFF, 1), "FFFFFFFF");
    EXPECT_EQ(HexUpper(0, 1), "0");
}

struct LinesCase {
    const char* name;
    TData values;
    std::vector<std::string> hexLines;
    std::vector<std::string> xLines;
};

class ValueLinesCases : public ::testing::TestWithParam<LinesCase> {};

std::string Crlf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

TEST_P(ValueLinesCases, HexAndXLines) {
    // Text already in the buffer must survive, because the writer appends.
    std::string hex = "before\r\n";
    std::string x;
    WriteHexLines(GetParam().values, hex);
    WriteXLines(GetParam().values, x);
    EXPECT_EQ(hex, "before\r\n" + Crlf(GetParam().hexLines));
    EXPECT_EQ(x, Crlf(GetParam().xLines));
}

TData Counting(int n) {
    TData values;
    for (int i = 1; i <= n; ++i) {
        values.push_back(i);
    }
    return values;
}

// A hex line holds at most eleven values, and 4081 starts a new line where 4079 does not, so 23
// small values split into 11, 11 and 1. An x line takes four values and is filled up with 000, so
// 23 values need six lines and one filler.
INSTANTIATE_TEST_SUITE_P(
    Series, ValueLinesCases,
    ::testing::Values(
        LinesCase{"Empty", {}, {}, {}},
        LinesCase{
            "LargeValueBeginsLine", {1, 2, 4081, 3}, {"&H001,&H002", "&HFF1,&H003"}, {"x1=003FF1002001"}},
        LinesCase{"FiveValues",
                  {1, 2, 3, 4, 5},
                  {"&H001,&H002,&H003,&H004,&H005"},
                  {"x1=005004003002", "x2=001000000000"}},
        LinesCase{"LargeFirstValueMakesNoEmptyLine",
                  {4080, 4079, 65535},
                  {"&HFF0,&HFEF", "&HFFFF"},
                  {"x1=FFFFFEFFF0000"}},
        LinesCase{"TwentyThreeSmallValues",
                  Counting(23),
                  {"&H001,&H002,&H003,&H004,&H005,&H006,&H007,&H008,&H009,&H00A,&H00B",
                   "&H00C,&H00D,&H00E,&H00F,&H010,&H011,&H012,&H013,&H014,&H015,&H016", "&H017"},
                  {"x1=017016015014", "x2=013012011010", "x3=00F00E00D00C", "x4=00B00A009008",
                   "x5=007006005004", "x6=003002001000"}},
        LinesCase{"ElevenThenLarge",
                  {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4095},
                  {"&H001,&H001,&H001,&H001,&H001,&H001,&H001,&H001,&H001,&H001,&H001", "&HFFF"},
                  {"x1=FFF001001001", "x2=001001001001", "x3=001001001001"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace vexa
