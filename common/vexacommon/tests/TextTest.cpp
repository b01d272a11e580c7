/*
 * Checks the byte and character conversions for text: the national character map, CP1252 to UTF-8
 * and back, the UTF-8 decoder, encoder and counter, and the trim and case helpers. Characters
 * beyond ASCII are mostly written as hex escapes, so that the exact bytes are visible. Some
 * literals are split because a hex escape would otherwise swallow a following letter such as C or
 * e as another digit.
 */
#include "vexa/common/Text.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace vexa {
namespace {

// The results are CP1252 bytes, not UTF-8. The map cannot be reversed: '^' and '\' both give 0xD6,
// and '@' and '=' both give 0xF6.
TEST(TextCharMap, MapsTheTwelveNationalCharacters) {
    const struct {
        char from;
        char to;
    } cases[] = {{'[', '\xC4'}, {'^', '\xD6'}, {']', '\xDC'}, {'<', '\xE4'},  {'@', '\xF6'}, {'>', '\xFC'},
                 {'?', '\xDF'}, {'{', '\xB0'}, {'|', '/'},    {'\\', '\xD6'}, {'=', '\xF6'}, {'\'', '*'}};
    for (const auto& c : cases)
        EXPECT_EQ(TextCharMap(c.from), c.to) << c.from;
}

// Runs through all 256 byte values, so control characters and bytes from 0x80 up must also pass
// unchanged.
TEST(TextCharMap, LeavesEveryOtherByte) {
    const std::string mapped = "[^]<@>?{|\\='";
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<char>(i);
        if (mapped.find(c) == std::string::npos) {
            EXPECT_EQ(TextCharMap(c), c) << i;
        }
    }
}

TEST(TextCharMap, MapsWholeTexts) {
    EXPECT_EQ(TextCharMap("M<nchen 20{C |=l"), "M\xE4nchen 20\xB0"
                                               "C /\xF6l");
    // The two steps in sequence: '>' becomes 0xFC and '?' becomes 0xDF, which the conversion then
    // turns into ü and ß.
    EXPECT_EQ(Cp1252ToUtf8(TextCharMap("Gr>?e")), "Grüße");
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(Cp1252ToUtf8("\x84\x93\x94"), "„“”");
    EXPECT_EQ(Cp1252ToUtf8("\x9F"), "Ÿ");
    EXPECT_EQ(Cp1252ToUtf8("\xE4\xF6\xFC\xDF\xB0"), "äöüß°");
    // CP1252 assigns no character to 0x81; it becomes the code point of the same number, so the
    // way back can find it again.
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(Utf8ToCp1252("€ äöü ß"), "\x80 \xE4\xF6\xFC \xDF");
    EXPECT_EQ(Utf8ToCp1252("Ÿ"), "\x9F");
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("a漢b"), "a?b");
    EXPECT_EQ(Utf8ToCp1252("a😀b"), "a?b");
    EXPECT_EQ(Utf8ToCp1252("\x80"), "?");           // stray continuation byte
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");           // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");      // overlong
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???"); // surrogate
    EXPECT_EQ(Utf8ToCp1252("\xC2\x80"), "?");       // U+0080 has no byte
}

TEST(Utf8, DecodesWellFormedSequencesOnly) {
    const struct {
        const char* Name;
        std::string Text;
        size_t Length; // 0: malformed
        char32_t CodePoint;
    } cases[] = {
        {"ASCII", "A", 1, U'A'},
        {"two bytes", "\xC3\xA4", 2, U'\u00E4'},
        {"three bytes", "\xE2\x82\xAC", 3, U'\u20AC'},
        {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600'},
        {"highest code point", "\xF4\x8F\xBF\xBF", 4, U'\U0010FFFF'},
        {"stray continuation byte", "\x80", 0, 0},
        {"cut sequence", "\xC3", 0, 0},
        {"overlong", "\xC0\xAF", 0, 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 0},
        {"surrogate", "\xED\xA0\x80", 0, 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"no continuation",
         "\xC3"
         "A",
         0, 0},
    };
    for (const auto& c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(DecodeUtf8(c.Text, 0, cp), c.Length) << c.Name;
        // For malformed input only the length 0 is checked; the code point is left open.
        if (c.Length > 0) {
            EXPECT_EQ(cp, c.CodePoint) << c.Name;
        }
    }
}

// Surrogates and values above U+10FFFF are not valid characters, so the encoder writes U+FFFD, the
// bytes EF BF BD, in their place.
TEST(Utf8, EncodesWhatItDecodesAndReplacesTheRest) {
    for (const char32_t cp : {U'A', U'\u00E4', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
        std::string text;
        AppendUtf8(text, cp);
        char32_t back = 0;
        EXPECT_EQ(DecodeUtf8(text, 0, back), text.size());
        EXPECT_EQ(back, cp);
    }
    for (const char32_t cp : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string text;
        AppendUtf8(text, cp);
        EXPECT_EQ(text, "\xEF\xBF\xBD") << static_cast<uint32_t>(cp);
    }
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8CharacterCount(""), 0u);
    // Ü takes two bytes, so these ten bytes count as nine characters.
    EXPECT_EQ(Utf8CharacterCount("SCHL\xC3\x9C"
                                 "SSEL"),
              9u);
    EXPECT_EQ(Utf8CharacterCount("\xE2\x82\xAC\xF0\x9F\x98\x80"), 2u);
    // A stray continuation byte and a cut-off sequence show as one
    // replacement character each.
    EXPECT_EQ(Utf8CharacterCount("a\x80"
                                 "b\xC3"),
              4u);
}

TEST(ToDisplayText, KeepsUtf8AndReadsTheRestAsCp1252) {
    EXPECT_EQ(ToDisplayText("Grüße"), "Grüße");
    // 0xFC cannot occur in UTF-8, so the whole text is read as CP1252.
    EXPECT_EQ(ToDisplayText("Gr\xFC\xDF"
                            "e"),
              "Grüße");
    EXPECT_EQ(ToDisplayText(""), "");
}

TEST(TextHelpers, TrimAndCase) {
    EXPECT_EQ(Trim(" \t abc def\r\n"), "abc def");
    EXPECT_EQ(TrimLeft("  x "), "x ");
    // Trimming removes control characters such as 0x01 as well as blanks.
    EXPECT_EQ(TrimRight("  x \x01"), "  x");
    EXPECT_EQ(Trim(" \n "), "");
    // Only ASCII letters change case; 0xE4 and 0xC4 stay as they are, which keeps the bytes of
    // UTF-8 sequences intact.
    EXPECT_EQ(UpperCase("abc-Xyz \xE4"), "ABC-XYZ \xE4");
    EXPECT_EQ(LowerCase("ABC-xYZ \xC4"), "abc-xyz \xC4");
    EXPECT_TRUE(SameText("VexaRead", "vEXAREAD"));
    EXPECT_FALSE(SameText("abc", "abd"));
    EXPECT_FALSE(SameText("abc", "abcd"));
}

} // namespace
} // namespace vexa
