// The two line forms of device data: data-set lines and NAME=VALUE lines.
#include "devicedata/DeviceDataLines.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// The name becomes part of the test's name in GoogleTest, so it must be unique and made of
// letters, digits or underscores.
struct DataSetCase {
    const char* name;
    std::vector<std::string> list;
    const char* address;
    const char* value;
};

// The expected values trace the cuts in order: "A32(7*h)(8)" leaves "7*h)(8)" after the first "(",
// "7*h" before the next ")", and "7" before the "*". CaseSensitive marks a difference from
// NAME=VALUE keys, which match in any case.
const DataSetCase kDataSetCases[] = {
    {"ValueBeforeUnit", {"1:180.0(42*m3)"}, "1:180.0", "42"},
    {"ValueWithoutUnit", {"1:181.0(Kyto-20)"}, "1:181.0", "Kyto-20"},
    {"NoClosingParenthesis", {"1:180.0(42*m3"}, "1:180.0", "42"},
    {"NoOpeningParenthesis", {"1:180.0 42"}, "1:180.0", ""},
    {"EmptyValue", {"1:180.0()"}, "1:180.0", ""},
    {"AddressMissing", {"1:180.0(42*m3)"}, "1:181.0", ""},
    {"EmptyList", {}, "1:180.0", ""},
    {"EmptyAddress", {"1:180.0(42*m3)"}, "", ""},
    {"CaseSensitive", {"a32(5)"}, "A32", ""},
    {"FirstMatchingLineWins", {"1:180.0(1)", "1:180.0(2)"}, "1:180.0", "1"},
    // The short address also occurs inside the longer one: the first line
    // that contains it answers, whichever address it carries.
    {"ShortAddressInsideLongerFirst", {"1:181.0(Kyto-20)", "1:181(other)"}, "1:181", "Kyto-20"},
    {"ShortAddressLineFirst", {"1:181(other)", "1:181.0(Kyto-20)"}, "1:181", "other"},
    {"OnlyFirstParenthesesCount", {"A32(7*h)(8)"}, "A32", "7"},
};

class GetDataSetValueTest : public testing::TestWithParam<DataSetCase> {};

TEST_P(GetDataSetValueTest, FindsTheValueOfTheFirstLineWithTheAddress) {
    const DataSetCase& c = GetParam();
    // The old content shows that the reference form clears its output: in the rows without a
    // match, "stale" would otherwise survive and the comparison with "" would fail.
    std::string value = "stale";
    GetDataSetValue(c.list, c.address, value);
    EXPECT_EQ(value, c.value);
    // The returning form is held to the same expectation, so the two overloads cannot drift apart.
    EXPECT_EQ(GetDataSetValue(c.list, c.address), c.value);
}

INSTANTIATE_TEST_SUITE_P(DeviceDataLines, GetDataSetValueTest, testing::ValuesIn(kDataSetCases),
                         [](const testing::TestParamInfo<DataSetCase>& param) { return param.param.name; });

TEST(DeviceDataLines, NamedValuesMatchTheKeyWithoutCase) {
    // DEVICE-CUR occurs twice, first in lower case, so its row checks both the order and the
    // matching without case: "0042" is expected, not "99".
    const std::vector<std::string> lines = {
        "DEVCLASS=KYTO10", "device-cur=0042", "EMPTY=", "A=B=C", "NOEQUALS", "DEVICE-CUR=99"};
    const struct {
        const char* key;
        const char* value;
        bool present;
    } cases[] = {
        {"DEVICE-CUR", "0042", true}, // the first line of the key wins
        {"devclass", "KYTO10", true},
        {"EMPTY", "", true},
        {"A", "B=C", true}, // the value is everything after the first "="
        {"NOEQUALS", "", false},
        {"MISSING", "", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceDataValue(lines, c.key), c.value) << c.key;
        // The value alone cannot tell "EMPTY=" from a missing key, since both read as ""; the
        // present column separates them.
        EXPECT_EQ(HasDeviceDataValue(lines, c.key), c.present) << c.key;
    }
}

TEST(DeviceDataLines, FindsTheFirstLineContainingAText) {
    const std::vector<std::string> lines = {"1:180.0(1)", "3:A01.0(3)", "4:A01.0(4)"};
    // ASSERT stops the test on null, because the next line dereferences the result of the same
    // lookup.
    ASSERT_NE(FindLineContaining(lines, ":A01."), nullptr);
    EXPECT_EQ(*FindLineContaining(lines, ":A01."), "3:A01.0(3)");
    EXPECT_EQ(FindLineContaining(lines, ":A32"), nullptr);
    EXPECT_EQ(FindLineContaining(lines, ""), nullptr) << "an empty text is in no line";
}

} // namespace
} // namespace vexa
