/*
 * Turns numbers into the digit forms of the temp files without consulting the locale.
 * FormatMantExp and CpValueCode work on doubles by repeated scaling with ten, while HexUpper wraps
 * AppendHexUpper, which appends straight to the caller's text.
 */
#include "tempfile/NumberForms.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vexa {

std::string FormatMantExp(double x) {
    if (!std::isfinite(x) || x < 0) {
        return "";
    }
    if (x == 0) {
        return "000000000000";
    }
    int n = 0;
    // Scales x into 0.1 <= x < 1 while n counts the powers of ten: 1 becomes 0.1 with n = 1, 0.05
    // becomes 0.5 with n = -1.
    if (x >= 1) {
        while (x >= 1) {
            ++n;
            x /= 10;
        }
    } else {
        while (x < 0.1) {
            --n;
            x *= 10;
        }
    }
    // The cast truncates, so the small addend lifts products that the scaling left just below a
    // whole number.
    auto m = static_cast<int64_t>(x * 1e8 + 0.001);
    if (m >= 100000000) {
        // 0.99999999999.. written with eight digits is 1.0 = 0.1 x 10^1.
        m = 10000000;
        ++n;
    }
    if (n > 99 || n < -99) {
        return "";
    }
    // Index 8 is not written again and stays '0' as the first character of the sign pair.
    std::string text(12, '0');
    for (int i = 7; i >= 0; --i) {
        text[static_cast<size_t>(i)] = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    text[9] = n < 0 ? '1' : '0';
    const int magnitude = std::abs(n);
    text[10] = static_cast<char>('0' + magnitude / 10);
    text[11] = static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string CpValueCode(double q) {
    if (q == 99) {
        return "99";
    }
    // Ends for every q: the product reaches infinity at the latest, and a
    // NaN never compares greater.
    int r = 0;
    // For q = 0.1 the limit goes from 0.011 to 0.11 and stops with r = 1.
    double limit = 0.011;
    while (limit < q) {
        limit *= 10;
        ++r;
    }
    return std::to_string(r);
}

void AppendHexUpper(std::string& out, uint32_t value, int minDigits) {
    // Eight hex digits hold any 32-bit value, so to_chars cannot run out of room.
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value, 16);
    const auto length = static_cast<int>(result.ptr - digits);
    if (length < minDigits) {
        out.append(static_cast<size_t>(minDigits - length), '0');
    }
    for (const char* p = digits; p != result.ptr; ++p) {
        out += (*p >= 'a' && *p <= 'f') ? static_cast<char>(*p - 'a' + 'A') : *p;
    }
}

std::string HexUpper(uint32_t value, int minDigits) {
    std::string text;
    AppendHexUpper(text, value, minDigits);
    return text;
}

} // namespace vexa
