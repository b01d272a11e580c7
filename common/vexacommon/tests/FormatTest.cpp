/*
 * Fixes the behaviour of Format, a printf-like function with its own directive grammar and strict
 * argument types. The first tests compare exact output for integers, floats, texts and pointers,
 * then for explicit argument indexes and for widths taken from arguments. The error tests go
 * through a helper that rebuilds the expected German message from the template. Two kinds of
 * failure are kept apart: a missing argument, and a directive that is malformed or does not fit
 * its argument.
 */
#include "vexa/common/Format.hpp"

#include "vexa/common/Exception.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace vexa {
namespace {

TEST(Format, Integers) {
    EXPECT_EQ(Format("%d", {42}), "42");
    EXPECT_EQ(Format("%d", {-42}), "-42");
    EXPECT_EQ(Format("%5d|", {42}), "   42|");
    EXPECT_EQ(Format("%-5d|", {42}), "42   |");
    EXPECT_EQ(Format("%2d", {5}), " 5");
    EXPECT_EQ(Format("%1d", {12345}), "12345"); // a width never cuts
    // Precision is the minimum number of digits.
    EXPECT_EQ(Format("%4.4d%2.2d%2.2d", {2024, 3, 5}), "20240305");
    // Precision fills with zeros and width with blanks. With %6.3d, 7 first becomes 007 and is
    // then padded to six characters. The minus sign does not count towards the precision, so -5
    // gives -005.
    EXPECT_EQ(Format("%4.4d", {12}), "0012");
    EXPECT_EQ(Format("%.3d", {-5}), "-005");
    EXPECT_EQ(Format("%6.3d|", {7}), "   007|");
    EXPECT_EQ(Format("%d", {9223372036854775807LL}), "9223372036854775807");
    // Written as a subtraction because the positive number 9223372036854775808 does not fit a
    // signed 64-bit literal.
    EXPECT_EQ(Format("%d", {-9223372036854775807LL - 1}), "-9223372036854775808");
    EXPECT_EQ(Format("%D", {1}), "1");
}

TEST(Format, UnsignedAndHex) {
    EXPECT_EQ(Format("%x", {255}), "FF");
    EXPECT_EQ(Format("%X", {255}), "FF");
    EXPECT_EQ(Format("%.4x", {10}), "000A");
    // Negative numbers that fit 32 bits show their 32-bit pattern.
    EXPECT_EQ(Format("%x", {-1}), "FFFFFFFF");
    EXPECT_EQ(Format("%x", {-2147483647 - 1}), "80000000");
    // This value does not fit 32 bits, so all 64 bits are shown.
    EXPECT_EQ(Format("%x", {-4294967296LL}), "FFFFFFFF00000000");
    EXPECT_EQ(Format("%u", {-1}), "4294967295");
    EXPECT_EQ(Format("%u", {7u}), "7");
}

TEST(Format, Floats) {
    EXPECT_EQ(Format("%f", {2.5}), "2.50");
    EXPECT_EQ(Format("%.0f", {2.75}), "3");
    // Halves round away from zero, as the system's formatting does.
    EXPECT_EQ(Format("%.0f|%.0f|%.0f|%.1f", {2.5, 0.5, 0.4, 0.25}), "3|1|0|0.3");
    EXPECT_EQ(Format("%.1f|%.0f", {-0.25, -2.5}), "-0.3|-3");
    EXPECT_EQ(Format("%.2f", {9.995}), "9.99"); // 9.99499999... in binary
    EXPECT_EQ(Format("%.1f", {9.96}), "10.0");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(Format("%.3f", {-0.0001}), "0.000");
    EXPECT_EQ(Format("%8.2f|", {3.14159}), "    3.14|");
    EXPECT_EQ(Format("%g", {1.5}), "1.5");
    EXPECT_EQ(Format("%g", {1e20}), "1E20");
    EXPECT_EQ(Format("%g", {100.0}), "100");
    EXPECT_EQ(Format("%.3g", {3.14159}), "3.14");
    // For %e the precision counts all significant digits, not those after the point: the default
    // gives 15, and %.3e gives 1.23. The exponent has a sign and at least three digits.
    EXPECT_EQ(Format("%e", {1234.5}), "1.23450000000000E+003");
    EXPECT_EQ(Format("%.3e", {1234.5}), "1.23E+003");
    EXPECT_EQ(Format("%.3e", {-0.00012345}), "-1.23E-004");
    EXPECT_EQ(Format("%.2e", {0.0}), "0.0E+000");
    // Thousands are separated by commas, and the grouping applies after rounding: -1234.5 without
    // decimals becomes -1,235.
    EXPECT_EQ(Format("%n", {1234567.891}), "1,234,567.89");
    EXPECT_EQ(Format("%.0n", {-1234.5}), "-1,235");
    EXPECT_EQ(Format("%n", {999.0}), "999.00");
    EXPECT_EQ(Format("%m", {-1234.5}), "-1,234.50");
    EXPECT_EQ(Format("%f|%g", {NAN, -INFINITY}), "NAN|-INF");
}

TEST(Format, Texts) {
    EXPECT_EQ(Format("<%s>", {"abc"}), "<abc>");
    EXPECT_EQ(Format("%5s|%-5s|", {"ab", "cd"}), "   ab|cd   |");
    EXPECT_EQ(Format("%.2s", {"abc"}), "ab");
    EXPECT_EQ(Format("%.9s", {"abc"}), "abc");
    // The explicit length keeps the embedded NUL, which must not end the text. A null character
    // pointer on the next line counts as an empty text.
    EXPECT_EQ(Format("%s", {std::string("x\0y", 3)}), std::string("x\0y", 3));
    EXPECT_EQ(Format("%s", {static_cast<const char*>(nullptr)}), "");
    EXPECT_EQ(Format("100%% %s", {"sicher"}), "100% sicher");
    EXPECT_EQ(Format("no directives", {}), "no directives");
}

TEST(Format, Pointer) {
    const int target = 0;
    const std::string text = Format("%p", {static_cast<const void*>(&target)});
    // Two hex digits per byte, so the text is padded with zeros to the full pointer width.
    EXPECT_EQ(text.size(), sizeof(void*) * 2);
    EXPECT_EQ(std::stoull(text, nullptr, 16), reinterpret_cast<uintptr_t>(&target));
}

TEST(Format, IndexesAndStars) {
    EXPECT_EQ(Format("%1:s %0:s", {"a", "b"}), "b a");
    // The next directive continues after the indexed one.
    EXPECT_EQ(Format("%1:s %s", {"a", "b", "c"}), "b c");
    EXPECT_EQ(Format("%0:s%0:s", {"x"}), "xx");
    EXPECT_EQ(Format("%1:-4d|", {"unused", 7}), "7   |");
    // A star takes its argument before the value does: 5 is the width and 42 the number. A
    // negative width taken this way means left alignment, as in the %*d case with -4.
    EXPECT_EQ(Format("%*d", {5, 42}), "   42");
    EXPECT_EQ(Format("%-*d|", {4, 1}), "1   |");
    EXPECT_EQ(Format("%*d|", {-4, 1}), "1   |");
    EXPECT_EQ(Format("%.*f", {1, 2.25}), "2.3");
    // A star before the colon supplies the index itself: argument 0 holds 1, which selects "b".
    EXPECT_EQ(Format("%*:s", {1, "b"}), "b");
}

TEST(Format, WidthAndPrecisionLimit) {
    EXPECT_EQ(Format("%4096d", {1}).size(), 4096u);
    // 1e308 has 309 integer digits, followed by the point and 4096 decimals. 4096 is the largest
    // accepted width or precision.
    EXPECT_EQ(Format("%.4096f", {1e308}).size(), 309u + 1 + 4096);
}

// Initializer lists cannot live in a parameter table, so each case builds its own.
void ExpectFormatError(std::string_view format, std::initializer_list<FormatArg> args, bool missing) {
    // Both messages quote the whole template, not just the directive that failed.
    const std::string expected =
        missing ? "Kein Argument für Format '" + std::string(format) + "'"
                : "Format '" + std::string(format) + "' ungültig oder nicht kompatibel mit Argument";
    try {
        const std::string result = Format(format, args);
        ADD_FAILURE() << "'" << format << "' gave '" << result << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), expected);
    }
}

// Arguments are never converted to fit: an integer is refused even for the float directives, and a
// float for a star. A null const void* is a pointer and not a text, so %s refuses it although it
// accepts a null character pointer.
TEST(Format, WrongArgumentTypesAreInvalid) {
    ExpectFormatError("%s", {5}, false);
    ExpectFormatError("%d", {"text"}, false);
    ExpectFormatError("%d", {1.5}, false);
    ExpectFormatError("%x", {1.5}, false);
    ExpectFormatError("%u", {"7"}, false);
    // An integer is not accepted for the float types.
    ExpectFormatError("%n", {5}, false);
    ExpectFormatError("%f", {5}, false);
    ExpectFormatError("%g", {5}, false);
    ExpectFormatError("%e", {5}, false);
    ExpectFormatError("%m", {5}, false);
    ExpectFormatError("%p", {5}, false);
    ExpectFormatError("%s", {static_cast<const void*>(nullptr)}, false);
    ExpectFormatError("%*d", {"5", 1}, false);
    ExpectFormatError("%.*f", {1.0, 2.0}, false);
}

// 4097 is one above the limit, and the limit also holds for a width taken from an argument. The
// very long width must be refused and not wrap round to a small number. Length modifiers as in C's
// %ld are unknown here.
TEST(Format, MalformedDirectivesAreInvalid) {
    ExpectFormatError("%", {}, false);
    ExpectFormatError("abc%", {1}, false);
    ExpectFormatError("%5", {1}, false);
    ExpectFormatError("%k", {1}, false);
    ExpectFormatError("%ld", {1}, false);
    ExpectFormatError("% d", {1}, false);
    ExpectFormatError("%99999d", {1}, false);
    ExpectFormatError("%4097d", {1}, false);
    ExpectFormatError("%.5000f", {1.0}, false);
    ExpectFormatError("%99999999999999999999d", {1}, false);
    ExpectFormatError("%*d", {5000, 1}, false);
    ExpectFormatError("%*:d", {-1, 1}, false);
}

// Indexes count from 0, so %2:d needs three arguments. In the %*d case the star uses up the only
// argument, which leaves none for the value.
TEST(Format, MissingArgumentsAreReported) {
    ExpectFormatError("%d", {}, true);
    ExpectFormatError("%d %d", {1}, true);
    ExpectFormatError("%s-%s-%s-%s", {"a", "b", "c"}, true);
    ExpectFormatError("%2:d", {1, 2}, true);
    ExpectFormatError("%999:d", {1}, true);
    ExpectFormatError("%*d", {5}, true);
    ExpectFormatError("%n", {}, true);
}

} // namespace
} // namespace vexa
