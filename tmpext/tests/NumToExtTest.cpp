/*
 * Checks NumToExt with a table of expected texts, with calls that must fail, and with a sweep over
 * whole number ranges. The table and the sweep go through Ext, which hands back only the text. The
 * return value is therefore checked in tests that call NumToExt directly.
 */
#include "vexa/Tmpext_int.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

std::string Ext(unsigned number, char mode) {
    char buffer[TMPEXT_BUFFER_SIZE];
    // Filler other than zero, so that the text ends where NumToExt put its terminator and not at a
    // byte that happened to be zero.
    std::memset(buffer, '#', sizeof(buffer));
    NumToExt(static_cast<uint16_t>(number), mode, buffer);
    return std::string(buffer);
}

struct ExtCase {
    unsigned number;
    char mode;
    const char* expected;
};

class NumToExtCases : public ::testing::TestWithParam<ExtCase> {};

TEST_P(NumToExtCases, GivesExtension) {
    const ExtCase& c = GetParam();
    EXPECT_EQ(Ext(c.number, c.mode), c.expected);
}

// The values sit on both sides of the step to a fourth digit. 65535 in mode 'A' is 1*46656 +
// 14*1296 + 20*36 + 15, hence "1EKF".
INSTANTIATE_TEST_SUITE_P(Modes, NumToExtCases,
                         ::testing::Values(ExtCase{0, 'N', "000"}, ExtCase{7, 'N', "007"},
                                           ExtCase{42, 'N', "042"}, ExtCase{999, 'N', "999"},
                                           ExtCase{1000, 'N', "1000"}, ExtCase{0, 'H', "000"},
                                           ExtCase{255, 'H', "0FF"}, ExtCase{4095, 'H', "FFF"},
                                           ExtCase{4096, 'H', "1000"}, ExtCase{0, 'A', "000"},
                                           ExtCase{35, 'A', "00Z"}, ExtCase{36, 'A', "010"},
                                           ExtCase{46655, 'A', "ZZZ"}, ExtCase{46656, 'A', "1000"},
                                           ExtCase{65535, 'A', "1EKF"}, ExtCase{65535, 'N', "65535"}));

TEST(NumToExt, UnknownModeGivesEmptyTextAndMinusOne) {
    // Starts non-empty, so that the empty text below shows that the call cleared it.
    char buffer[TMPEXT_BUFFER_SIZE] = "junk";
    EXPECT_EQ(NumToExt(1, 'X', buffer), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(NumToExt(1, 'n', buffer), -1);
    // The mode is valid here, so -1 can come only from the null buffer.
    EXPECT_EQ(NumToExt(1, 'N', nullptr), -1);
}

TEST(NumToExt, ReturnsLength) {
    char buffer[TMPEXT_BUFFER_SIZE];
    EXPECT_EQ(NumToExt(5, 'H', buffer), 3);
    EXPECT_EQ(NumToExt(46656, 'A', buffer), 4);
}

// What the name search relies on: within a mode every number up to the
// highest one has its own extension, short and made of name-safe characters.
TEST(NumToExt, ExtensionsAreDistinctAndNameSafeOverEachModesRange) {
    // 46656 is one past "ZZZ", so mode 'A' is also checked where it grows to four digits.
    const struct {
        char mode;
        unsigned highest;
    } modes[] = {{'N', 999}, {'H', 4095}, {'A', 46656}};
    for (const auto& m : modes) {
        std::set<std::string> seen;
        for (unsigned n = 0; n <= m.highest; ++n) {
            const std::string ext = Ext(n, m.mode);
            ASSERT_FALSE(ext.empty()) << m.mode << n;
            ASSERT_LE(ext.size(), 15u);
            ASSERT_EQ(ext.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos)
                << ext;
            ASSERT_TRUE(seen.insert(ext).second) << m.mode << " " << n << " repeats " << ext;
        }
    }
}

} // namespace
