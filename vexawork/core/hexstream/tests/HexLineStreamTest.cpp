/*
 * Runs StreamToIntArray over a table of short streams and over one longer stream built in code.
 * Each table row gives the bytes and either the values they decode to or the kind and text of the
 * error they raise, and becomes a test of its own. A raised exception is first sorted by its
 * dynamic type, then its message is compared in full. The longer stream checks that order and
 * count hold when the values spread over many lines.
 */
#include "hexstream/HexLineStream.hpp"

#include "vexa/common/Exception.hpp"

#include <array>
#include <charconv>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace vexa {
namespace {

// The outcome a row expects. None has two uses: in a row it means that decoding succeeds, and from
// FaultOf that the exception is none of the four listed types.
enum class Fault { None, LineError, WrongChar, LineLenth, ReadError };

// One row of the table. The fault decides which fields count: with None the values are compared
// and the message is ignored, otherwise the message is compared and the values are ignored.
struct StreamCase {
    // Becomes the last part of the test's name, so it must be unique in the table and, as
    // GoogleTest demands, made of letters, digits and underscores.
    const char* name;
    std::string bytes;
    std::vector<int32_t> values; // when fault is None
    Fault fault;
    const char* message;
};

const char* FaultName(Fault fault) {
    switch (fault) {
    case Fault::None:
        return "none";
    case Fault::LineError:
        return "ESTIALineError";
    case Fault::WrongChar:
        return "ESTIAWrongChar";
    case Fault::LineLenth:
        return "ESTIALineLenth";
    case Fault::ReadError:
        return "EReadError";
    }
    // Reached by a value outside the enumerators. The switch has no default, so a compiler can
    // warn when a new enumerator is not handled.
    return "?";
}

// The first three types are siblings under ESTIAError, so their order does not matter. A plain
// ESTIAError gives None, which fails a row that expects an error.
Fault FaultOf(const Exception& e) {
    if (dynamic_cast<const ESTIALineError*>(&e)) return Fault::LineError;
    if (dynamic_cast<const ESTIAWrongChar*>(&e)) return Fault::WrongChar;
    if (dynamic_cast<const ESTIALineLenth*>(&e)) return Fault::LineLenth;
    if (dynamic_cast<const EReadError*>(&e)) return Fault::ReadError;
    return Fault::None;
}

// In TwoLinesCrLf, 0012, 0FF0 and 0013 are hex for 18, 4080 and 19. The error rows separate three
// cases: a bad character where a value could begin is WrongChar, one after a value has begun is
// LineLenth (00G1, or 000 before the CR), and the stream ending inside a value is ReadError. In a
// new row, a \x escape swallows all hex digits that follow it, so split the literal there.
const StreamCase kStreamCases[] = {
    {"Empty", "", {}, Fault::None, ""},
    {"LineWithoutValues", "x1=\r\n", {}, Fault::None, ""},
    {"TwoLinesCrLf", "x1=00120FF0\r\nx2=0013\r\n", {18, 4080, 19}, Fault::None, ""},
    {"LowerCaseDigits", "x1=00ab\r\n", {171}, Fault::None, ""},
    {"UpperCaseXAndFullRange", "X1=FFFF0000\n", {65535, 0}, Fault::None, ""},
    {"BytesBeforeFirstLineSkipped", "\xff\xffx1=0001\r\n", {1}, Fault::None, ""},
    {"EmptyLineThenValues", "x1=\r\nx2=0001\r\n", {1}, Fault::None, ""},
    {"LfCrPairsAndBlankLines", "x1=0001\n\r\n\r\nx2=0002\n\r", {1, 2}, Fault::None, ""},
    {"LastLineWithoutLineEnd", "x1=0001\r\nx2=0002", {1, 2}, Fault::None, ""},
    // A last line that stops after its number or its "=" is not compared.
    {"LastLineEndsAfterNumber", "x1=0001\r\nx7", {1}, Fault::None, ""},
    {"LastLineEndsAfterEquals", "x1=0001\r\nx2=", {1}, Fault::None, ""},
    {"FirstLineNumberTwo",
     "x2=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:2"},
    {"BlankBeforeEquals",
     "x1 =0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:1"},
    {"NoDigitAfterX",
     "x=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:0"},
    {"LineSkipped",
     "x1=0001\r\nx3=0002\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 2  Gelesen:3"},
    {"LineRepeated",
     "x1=0001\r\nx1=0002\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 2  Gelesen:1"},
    {"LineNumberBeyond32Bits",
     "x99999999999=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:99999999999"},
    // Line numbers at the edges of the integer ranges: each one is read
    // exactly while it fits 64 bits, a longer one stays at the largest
    // 64-bit number, and none wraps round to the number expected.
    {"LineNumberInt32Max",
     "x2147483647=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:2147483647"},
    {"LineNumberWouldWrap32BitsToOne",
     "x4294967297=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:4294967297"},
    {"LineNumberEighteenNines",
     "x999999999999999999=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:999999999999999999"},
    {"LineNumberNineteenNines",
     "x9999999999999999999=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:9223372036854775807"},
    {"LineNumberInt64Max",
     "x9223372036854775807=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:9223372036854775807"},
    {"LineNumberOneBeyondInt64",
     "x9223372036854775808=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:9223372036854775807"},
    // 2^63 * 10 + 1 is 1 modulo 2^64: wrapping arithmetic took this for line 1.
    {"LineNumberCraftedToWrapToOne",
     "x92233720368547758081=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:9223372036854775807"},
    {"LineNumberCraftedToWrapToTheSecondLine",
     "x1=0001\r\nx92233720368547758082=0002\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 2  Gelesen:9223372036854775807"},
    {"LineNumberTwoToThe64PlusOne",
     "x18446744073709551617=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:9223372036854775807"},
    {"LineNumberOfFortyDigits",
     "x1234567890123456789012345678901234567890=0001\r\n",
     {},
     Fault::LineError,
     "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:9223372036854775807"},
    // Leading zeros add nothing, however many there are.
    {"LineNumberAfterThirtyZeros", "x0000000000000000000000000000001=0001\r\n", {1}, Fault::None, ""},
    {"BlankBetweenValues",
     "x1=0001 0002\r\n",
     {},
     Fault::WrongChar,
     "Falsches Zeichen im Datenstrom ($20) in Zeile 1"},
    {"WrongCharShownInUpperCaseHex",
     "x1=0001\r\nx2=\xab",
     {},
     Fault::WrongChar,
     "Falsches Zeichen im Datenstrom ($AB) in Zeile 2"},
    {"ValueTooShortBeforeCr",
     "x1=000\r\n",
     {},
     Fault::LineLenth,
     "Fehlende oder ungültige Zeichen in Zeile 1"},
    {"NonHexInsideValue", "x1=00G1\r\n", {}, Fault::LineLenth, "Fehlende oder ungültige Zeichen in Zeile 1"},
    {"NonHexInSecondLine",
     "x1=0001\r\nx2=00010G\r\n",
     {},
     Fault::LineLenth,
     "Fehlende oder ungültige Zeichen in Zeile 2"},
    {"StreamEndsInsideValue", "x1=00", {}, Fault::ReadError, "Stream-Read-Fehler"},
};

class StreamToIntArrayTest : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamToIntArrayTest, DecodesOrFailsWithTheExactMessage) {
    const StreamCase& c = GetParam();
    TMemoryStream stream(c.bytes);
    stream.SetPosition(stream.Size()); // decoding always starts at 0
    TData values{99, 98};              // emptied first
    if (c.fault == Fault::None) {
        EXPECT_EQ(StreamToIntArray(stream, values), static_cast<int>(c.values.size()));
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(stream.Position(), stream.Size());
        // Keeps successful rows away from the block below, where a normal return counts as a
        // failure.
        return;
    }
    try {
        StreamToIntArray(stream, values);
        // Without this, a stream accepted by mistake would pass, since the checks on the error
        // stand in the handler.
        ADD_FAILURE() << "expected " << FaultName(c.fault);
    } catch (const Exception& e) {
        // Making one side a std::string compares the text; two const char pointers would be
        // compared by address. Names also read better than numbers in a failure report.
        EXPECT_EQ(FaultName(FaultOf(e)), std::string(FaultName(c.fault)));
        EXPECT_EQ(e.Message(), c.message);
        // The read error comes from the stream and is listed apart from the ESTIAError family, so
        // the family check leaves it out.
        if (c.fault != Fault::ReadError) {
            EXPECT_NE(dynamic_cast<const ESTIAError*>(&e), nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HexLineStream, StreamToIntArrayTest, testing::ValuesIn(kStreamCases),
                         [](const testing::TestParamInfo<StreamCase>& param) { return param.param.name; });

// Needs a value from 0 to 65535. to_chars writes lower-case digits without leading zeros, so 263
// gives "107" and is padded to "0107". A fifth digit would make the unsigned padding count wrap
// round.
std::string Hex4(int32_t value) {
    std::array<char, 8> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    std::string text(buffer.data(), result.ptr);
    return std::string(4 - text.size(), '0') + text;
}

TEST(HexLineStream, ManyLinesComeBackInStreamOrderAcrossBlocks) {
    // 250 values in 30 lines of uneven length: the blocks of 100 cut lines.
    std::string bytes;
    std::vector<int32_t> expected;
    int32_t next = 0;
    // Line numbers must start at 1 and rise by 1, or the reader raises ESTIALineError.
    for (int line = 1; line <= 30; ++line) {
        bytes += "X" + std::to_string(line) + "=";
        const int count = line <= 10 ? 9 : 8; // 10 * 9 + 20 * 8 = 250
        for (int i = 0; i < count; ++i) {
            // Gives 250 different values, from 0 up to 249 * 263 = 65487, so a lost, repeated or
            // swapped value shows. The modulo takes effect from the 251st value on (65750 becomes
            // 214) and keeps longer runs within four digits.
            const int32_t value = (next * 263) % 65536;
            bytes += Hex4(value);
            expected.push_back(value);
            ++next;
        }
        bytes += "\r\n";
    }
    // Checks the test's own arithmetic first, so that a changed line layout is not mistaken for a
    // decoding error.
    ASSERT_EQ(expected.size(), 250u);
    TMemoryStream stream(bytes);
    TData values;
    EXPECT_EQ(StreamToIntArray(stream, values), 250);
    EXPECT_EQ(values, expected);
}

} // namespace
} // namespace vexa
