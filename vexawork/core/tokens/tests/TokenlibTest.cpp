/*
 * Checks both token helpers through tables that give the returned value and also the text left
 * over, since callers rely on that rest for their next call. The token cases use several
 * separators, while the integer cases split at a semicolon.
 */
#include "tokens/Tokenlib.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

struct TokenCase {
    const char* text;
    char separator;
    bool found;
    const char* token;
    const char* rest;
};

class GetTokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(GetTokenTest, SplitsAtTheFirstSeparator) {
    const TokenCase& c = GetParam();
    std::string text = c.text;
    // Old content must be replaced even when the new token is empty.
    std::string token = "stale";
    EXPECT_EQ(GetToken(text, c.separator, token), c.found);
    EXPECT_EQ(token, c.token);
    EXPECT_EQ(text, c.rest);
}

// "a," and "abc" both leave an empty rest, so only the returned flag tells a trailing separator
// from a missing one.
INSTANTIATE_TEST_SUITE_P(Tokenlib, GetTokenTest,
                         testing::Values(TokenCase{"a,b,c", ',', true, "a", "b,c"},
                                         TokenCase{",b", ',', true, "", "b"},
                                         TokenCase{"a,", ',', true, "a", ""},
                                         TokenCase{"abc", ',', false, "abc", ""},
                                         TokenCase{"", ',', false, "", ""},
                                         TokenCase{"1:180.0(42*m3)", '(', true, "1:180.0", "42*m3)"}));

struct IntTokenCase {
    const char* text;
    int32_t value;
    const char* rest;
};

class GetIntTokenTest : public testing::TestWithParam<IntTokenCase> {};

TEST_P(GetIntTokenTest, ReadsTheTokenAsDecimalOrZero) {
    const IntTokenCase& c = GetParam();
    std::string text = c.text;
    EXPECT_EQ(GetIntToken(text, ';'), c.value) << c.text;
    EXPECT_EQ(text, c.rest);
}

// A token that cannot be read gives 0 but is still consumed: "2147483648;1" is one above the
// 32-bit maximum and leaves "1". Blanks may lead but not follow, so "1 " gives 0, as do hex
// notations and a double sign.
INSTANTIATE_TEST_SUITE_P(Tokenlib, GetIntTokenTest,
                         testing::Values(IntTokenCase{"12;34", 12, "34"}, IntTokenCase{"-7;", -7, ""},
                                         IntTokenCase{"+7", 7, ""}, IntTokenCase{"  42;x", 42, "x"},
                                         IntTokenCase{"2147483647", 2147483647, ""},
                                         IntTokenCase{"-2147483648", -2147483647 - 1, ""},
                                         IntTokenCase{"2147483648;1", 0, "1"}, IntTokenCase{"12a;1", 0, "1"},
                                         IntTokenCase{"$1F;", 0, ""}, IntTokenCase{"0x10", 0, ""},
                                         IntTokenCase{"1 ;", 0, ""}, IntTokenCase{"+-1", 0, ""},
                                         IntTokenCase{"", 0, ""}, IntTokenCase{";5", 0, "5"}));

} // namespace
} // namespace vexa
