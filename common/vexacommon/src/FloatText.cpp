// Numbers are first taken to 18 significant decimal digits and then rounded
// half away from zero at the requested place, as the system's own number
// formatting does: "%.0f" of 2.5 is "3", "%.1f" of 0.25 is "0.3".
#include "FloatText.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vexa::floattext {

namespace {

constexpr int kDecimalDigits = 18;

// digits[0] is the first significant digit, exponent its power of ten.
struct Decimal {
    bool negative = false;
    bool zero = false;
    std::string digits;
    int exponent = 0;
};

// Expects a finite value. 0.25 is written as "2.50000000000000000e-01" and becomes 18 digits
// starting with 25 and exponent -1. Negative zero keeps its sign here; the callers decide whether
// to show it.
Decimal ToDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0) {
        d.zero = true;
        d.digits = "0";
        return d;
    }
    char buffer[64]; // "d.<17 digits>e-308"
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, kDecimalDigits - 1);
    const std::string_view text(buffer, ec == std::errc{} ? static_cast<size_t>(end - buffer) : 0);
    const size_t e = text.find('e');
    if (e == std::string_view::npos) { // cannot happen for finite values
        d.zero = true;
        d.digits = "0";
        return d;
    }
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    const char* first = text.data() + e + 1;
    // std::from_chars accepts no leading plus sign, so it has to be stepped over.
    if (*first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), d.exponent);
    return d;
}

// Keeps `count` significant digits (count >= 1), half away from zero.
void RoundToDigits(Decimal& d, int count) {
    if (d.zero || static_cast<size_t>(count) >= d.digits.size()) return;
    // The first dropped digit alone decides: from 5 upward the dropped part is at least half a
    // unit of the last kept place.
    const bool up = d.digits[static_cast<size_t>(count)] >= '5';
    d.digits.resize(static_cast<size_t>(count));
    if (!up) return;
    // The carry runs to the left: a 9 becomes 0 and passes it on, a smaller digit absorbs it.
    // Getting past the loop means that the kept digits were all 9.
    for (size_t i = d.digits.size(); i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    d.digits.insert(d.digits.begin(), '1'); // 9.99 -> 10.0
    d.digits.pop_back();
    ++d.exponent;
}

// Places outside the stored digits read as zero, so Fixed can ask for leading and trailing places
// without checking ranges.
char DigitAt(const Decimal& d, int index) {
    return index >= 0 && static_cast<size_t>(index) < d.digits.size() ? d.digits[static_cast<size_t>(index)]
                                                                      : '0';
}

bool OnlyZeros(std::string_view text) {
    for (char c : text) {
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

} // namespace

std::string SpecialValue(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return {};
}

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return SpecialValue(value);
    Decimal d = ToDecimal(value);
    // 1234.5 with two decimals has exponent 3 and keeps 3 + 1 + 2 = 6 digits. 0.004 with one
    // decimal gives -3 + 1 + 1 = -1, too small to reach the last place even when rounded.
    const int keep = d.exponent + 1 + decimals; // significant digits left of the cut
    if (!d.zero) {
        if (keep < 0) {
            d.zero = true;
        } else if (keep == 0) {
            // Only the rounding digit remains: 0.6 with no decimals is 1.
            if (d.digits[0] >= '5') {
                d.digits = "1";
                d.exponent = -decimals;
            } else {
                d.zero = true;
            }
        } else {
            RoundToDigits(d, keep);
        }
    }
    // A value rounded away still has its old digits and exponent; both are reset so that the code
    // below writes plain zeros.
    if (d.zero) {
        d.digits = "0";
        d.exponent = 0;
    }

    std::string body;
    if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i)
            body += DigitAt(d, i);
    } else {
        body += '0';
    }
    if (decimals > 0) {
        body += '.';
        // Index 0 is the first significant digit, so decimal j sits at exponent + j. For 0.05 the
        // exponent is -2: j = 1 reads index -1, a zero, and j = 2 reads the 5.
        for (int j = 1; j <= decimals; ++j)
            body += DigitAt(d, d.exponent + j);
    }
    // The sign is decided on the finished text, so -0.001 with two decimals becomes "0.00" and not
    // "-0.00".
    return (d.negative && !OnlyZeros(body)) ? "-" + body : body;
}

std::string FixedWithThousands(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    if (!std::isfinite(value)) return text;
    const size_t start = text.front() == '-' ? 1 : 0;
    size_t point = text.find('.');
    if (point == std::string::npos) point = text.size();
    // Working from the point to the left keeps the remaining positions valid after each insertion.
    // The strict comparison avoids a comma directly after the sign: "-123" stays as it is, "-1234"
    // becomes "-1,234".
    for (size_t pos = point; pos > start + 3; pos -= 3)
        text.insert(pos - 3, 1, ',');
    return text;
}

std::string Exponent(double value, int significant) {
    if (!std::isfinite(value)) return SpecialValue(value);
    Decimal d = ToDecimal(value);
    RoundToDigits(d, significant);
    // RoundToDigits never lengthens the digits, so a zero is padded here: with three digits it
    // becomes "0.00E+000".
    d.digits.resize(static_cast<size_t>(significant), '0');
    std::string out;
    if (d.negative && !d.zero) out += '-';
    out += d.digits[0];
    if (significant > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += d.exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(d.exponent));
    if (exponentDigits.size() < 3) out.append(3 - exponentDigits.size(), '0');
    out += exponentDigits;
    return out;
}

std::string General(double value, int significant) {
    if (!std::isfinite(value)) return SpecialValue(value);
    Decimal d = ToDecimal(value);
    if (d.zero) return "0";
    // Rounding comes before the layout is chosen because it can raise the exponent: 99.96 to three
    // digits becomes 100 with exponent 2.
    RoundToDigits(d, significant);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string out = d.negative ? "-" : "";
    const auto digitCount = static_cast<int>(d.digits.size());
    // With 15 digits, 1200 is stored as "12" and refilled to "1200", 0.00001 has exponent -5 and
    // stays plain, and 1e15 has exponent 15 and becomes "1E15".
    if (d.exponent >= -5 && d.exponent < significant) {
        if (d.exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-d.exponent - 1), '0');
            out += d.digits;
        } else if (digitCount <= d.exponent + 1) {
            out += d.digits;
            out.append(static_cast<size_t>(d.exponent + 1 - digitCount), '0');
        } else {
            out += d.digits.substr(0, static_cast<size_t>(d.exponent + 1));
            out += '.';
            out += d.digits.substr(static_cast<size_t>(d.exponent + 1));
        }
        return out;
    }
    out += d.digits[0];
    if (digitCount > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += 'E';
    out += std::to_string(d.exponent); // "-" only for negative exponents
    return out;
}

} // namespace vexa::floattext
