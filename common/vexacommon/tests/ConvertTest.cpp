/*
 * Pins down how texts become integers and floating-point numbers and how floats are written back.
 * Tables of accepted texts are paired with tables of refused ones, and for the refused ones the
 * exact German error message is checked. The throwing, trying and defaulting integer functions run
 * on the same bad inputs, so they must agree. Locale-dependent cases share a fixture with German
 * and American settings, while the point-only functions are tested without any settings.
 */
#include "vexa/common/Convert.hpp"

#include "vexa/common/Exception.hpp"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace vexa {
namespace {

struct IntCase {
    const char* text;
    int32_t value;
};

class StrToIntGood : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntGood, ReadsTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << GetParam().text;
    // Both widths must read these texts alike, so each value in the table has to fit 32 bits.
    EXPECT_EQ(StrToInt64(GetParam().text), GetParam().value) << GetParam().text;
}

// The sign stands before the hex prefix, so "-$10" is -(1 * 16) = -16. Leading zeros do not mean
// octal: "007" is 7. The last two entries are the limits of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(Integers, StrToIntGood,
                         testing::Values(IntCase{"0", 0}, IntCase{" 12", 12}, IntCase{"-7", -7},
                                         IntCase{"+5", 5}, IntCase{"007", 7}, IntCase{"$FF", 255},
                                         IntCase{"$ff", 255}, IntCase{"0x1f", 31}, IntCase{"0X1F", 31},
                                         IntCase{"-$10", -16}, IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", std::numeric_limits<int32_t>::min()}));

// Hex digits give a bit pattern, not a magnitude, so the same text depends on the width: $FFFFFFFF
// is -1 in 32 bits but 4294967295 in 64 bits. Decimal texts get no such treatment, and 2147483648
// is among the refused ones.
TEST(StrToInt, HexUsesTheWhole32BitRange) {
    EXPECT_EQ(StrToInt("$FFFFFFFF"), -1);
    EXPECT_EQ(StrToInt("0x80000000"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(StrToInt64("$FFFFFFFF"), 4294967295);
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
}

class StrToIntBad : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntBad, RaisesTheIntegerError) {
    const std::string text = GetParam();
    try {
        // The result is dropped because only the exception matters. FAIL ends the test if none
        // comes.
        StrToInt(text);
        FAIL() << "'" << text << "' was accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' ist kein gültiger Integerwert");
    }
    int32_t unused = 0;
    EXPECT_FALSE(TryStrToInt(text, unused));
    // -99 is not the value of any text in the table, so getting it back shows that the default was
    // used.
    EXPECT_EQ(StrToIntDef(text, -99), -99);
}

// Blanks are accepted only in front: " 12" is good, but "12 " and "- 1" are not. A sign or prefix
// without digits is refused. $100000000 needs 33 bits, and the decimal limits are each exceeded by
// one.
INSTANTIATE_TEST_SUITE_P(Integers, StrToIntBad,
                         testing::Values("", " ", "-", "+", "$", "0x", "12a", "12 ", "1 2", "- 1", "1.5",
                                         "$FG", "99999999999", "2147483648", "-2147483649", "$100000000",
                                         "x1f", "++1"));

// The same decimal overflows 32 bits but is fine here. The refused decimal is one above the 64-bit
// maximum, and the refused hex text needs more than 64 bits.
TEST(StrToInt64, AcceptsWideDecimalsAndRefusesOverflow) {
    EXPECT_EQ(StrToInt64("99999999999"), 99999999999);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
    int64_t value = 0;
    EXPECT_TRUE(TryStrToInt64(" -12", value));
    EXPECT_EQ(value, -12);
}

// googletest builds a new fixture for each test, so both settings start fresh every time.
class LocaleFloat : public testing::Test {
protected:
    RegionalSettings german = RegionalSettings::FromLocale("de_DE.UTF-8");
    RegionalSettings american = RegionalSettings::FromLocale("en_US.UTF-8");
};

// Unlike the integer functions, this one accepts blanks on both sides. Digits may be missing
// before or after the separator, but not both. The exact comparison demands the nearest double,
// not just a close one.
TEST_F(LocaleFloat, ReadsTheLocaleDecimalSeparator) {
    const struct {
        const char* text;
        double value;
    } germanCases[] = {{"1,5", 1.5}, {" 1,5 ", 1.5}, {"-2,5e3", -2500}, {"+3", 3},
                       {",5", 0.5},  {"7,", 7},      {"1E-2", 0.01}};
    for (const auto& c : germanCases)
        EXPECT_EQ(StrToFloat(c.text, german), c.value) << c.text;
    EXPECT_EQ(StrToFloat("1.5", american), 1.5);
    EXPECT_EQ(StrToFloat(" -0.25E+1 ", american), -2.5);
}

// The separator of the other locale is refused rather than skipped, and so are thousands
// separators as in "1.000,5". "inf" and "nan", which strtod would accept, are errors here, as is
// 1e999, which exceeds the range of a double.
TEST_F(LocaleFloat, RaisesTheFloatError) {
    const struct {
        const char* text;
        const RegionalSettings* rs;
    } cases[] = {{"", &german},        {"  ", &german},      {"1.5", &german},   {"1,5", &american},
                 {"1,5x", &german},    {"e5", &german},      {"1e", &german},    {"1e+", &german},
                 {",", &german},       {"1.000,5", &german}, {"inf", &american}, {"nan", &american},
                 {"1e999", &american}, {"- 1", &american}};
    for (const auto& c : cases) {
        const std::string text = c.text;
        try {
            StrToFloat(text, *c.rs);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining texts,
            // where FAIL would leave the test.
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' ist kein gültiger Gleitkommawert");
        }
    }
}

// Leading blanks are fine but a trailing one is not, which differs from StrToFloat. "0x10" is
// refused although strtod would read it as hexadecimal.
TEST(TryStrToFloatPoint, AcceptsOnlyThePoint) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"1.5", true, 1.5}, {"  -2.5E-3", true, -0.0025},
                 {"42", true, 42},   {"+.5", true, 0.5},
                 {"1,5", false, 0},  {"1.5 ", false, 0},
                 {"", false, 0},     {"abc", false, 0},
                 {"1.5e", false, 0}, {"0x10", false, 0}};
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_EQ(TryStrToFloatPoint(c.text, value), c.ok) << c.text;
        // What a failed call leaves in value is deliberately not checked, so callers should not
        // rely on it.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

struct GeneralCase {
    double value;
    const char* text;
};

class FloatToStrGeneralTest : public testing::TestWithParam<GeneralCase> {};

// The default is 15 significant digits with trailing zeros dropped: 2.0 / 3 ends in a rounded 7,
// and 123.45 gains no digits. Negative zero is written without its sign.
TEST_P(FloatToStrGeneralTest, WritesTheShortestForm) {
    EXPECT_EQ(FloatToStrGeneral(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FloatToStrGeneralTest,
    testing::Values(GeneralCase{0, "0"}, GeneralCase{-0.0, "0"}, GeneralCase{1, "1"}, GeneralCase{0.1, "0.1"},
                    GeneralCase{123.45, "123.45"}, GeneralCase{-2.5, "-2.5"},
                    GeneralCase{1.0 / 3, "0.333333333333333"}, GeneralCase{2.0 / 3, "0.666666666666667"},
                    // Fixed down to 0.00001, scientific below.
                    GeneralCase{1e-5, "0.00001"}, GeneralCase{1.234e-5, "0.00001234"},
                    GeneralCase{1e-6, "1E-6"}, GeneralCase{1.5e-6, "1.5E-6"}, GeneralCase{-1.5e-6, "-1.5E-6"},
                    // Fixed up to 15 integer digits, scientific above.
                    GeneralCase{999999999999999, "999999999999999"}, GeneralCase{1e15, "1E15"},
                    GeneralCase{1e16, "1E16"}, GeneralCase{1e20, "1E20"},
                    GeneralCase{123456789012345678.0, "1.23456789012346E17"},
                    GeneralCase{1.23456789012346e20, "1.23456789012346E20"},
                    // Rounding to 15 digits can carry into a new digit.
                    GeneralCase{0.9999999999999999, "1"}, GeneralCase{9.9999999999999999e-6, "0.00001"},
                    GeneralCase{1e308, "1E308"}, GeneralCase{5e-324, "4.94065645841247E-324"},
                    GeneralCase{std::numeric_limits<double>::quiet_NaN(), "NAN"},
                    GeneralCase{std::numeric_limits<double>::infinity(), "INF"},
                    GeneralCase{-std::numeric_limits<double>::infinity(), "-INF"}));

// The precision also sets when scientific form begins: 1234.5 has four integer digits, more than
// the three allowed, so it becomes 1.23E3. With 17 digits the binary error of 0.1 shows up.
TEST(FloatToStrGeneral, HonoursPrecision) {
    EXPECT_EQ(FloatToStrGeneral(3.14159, 3), "3.14");
    EXPECT_EQ(FloatToStrGeneral(1234.5, 3), "1.23E3");
    EXPECT_EQ(FloatToStrGeneral(0.1, 17), "0.10000000000000001");
}

TEST_F(LocaleFloat, FloatToStrUsesTheDecimalSeparator) {
    EXPECT_EQ(FloatToStr(1.5, german), "1,5");
    EXPECT_EQ(FloatToStr(1.5e-6, german), "1,5E-6");
    EXPECT_EQ(FloatToStr(1.5, american), "1.5");
    // The round trip is exact because -123.456 needs fewer than 15 digits. A value such as 1.0 / 3
    // would lose its last bits.
    EXPECT_EQ(StrToFloat(FloatToStr(-123.456, german), german), -123.456);
}

TEST(HexDigitValue, DigitsOfBothCasesAndNothingElse) {
    const std::string digits = "0123456789ABCDEF";
    for (int value = 0; value < 16; ++value) {
        EXPECT_EQ(HexDigitValue(digits[static_cast<size_t>(value)]), value);
        EXPECT_EQ(HexDigitValue(static_cast<char>(std::tolower(digits[static_cast<size_t>(value)]))), value);
    }
    // These are mostly the neighbours of the digit and letter ranges, where an off-by-one
    // comparison would show: '/' and ':' enclose the digits, '@' and '`' precede the letters.
    // '\xC4' is negative where char is signed.
    for (const char other : {'G', 'g', '/', ':', '@', '`', ' ', '\0', '\xC4'})
        EXPECT_EQ(HexDigitValue(other), -1) << static_cast<int>(other);
}

} // namespace
} // namespace vexa
