/*
 * Reads hex and decimal numbers from text and writes integers, fixed decimals and padded text,
 * independent of the locale. The readers built on from_chars accept a text only when the parse
 * stops exactly at its end. FixedText prints a double in its shortest form and hands those
 * characters to TryRoundDecimalText, so the rounding works on decimal digits and not on the binary
 * value. The functions share no state.
 */
#include "records/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace vexa::records {

bool TryHex(std::string_view text, uint64_t& value) {
    if (text.empty() || text.size() > 16) return false;
    // from_chars takes neither blanks nor a "0x" prefix. For "12G" it stores 0x12 and stops at the
    // G, so value can change although the result is false.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

uint64_t HexOrZero(std::string_view text) {
    uint64_t value = 0;
    // The choice is needed because a failed TryHex may have left a partial number in value.
    return TryHex(text, value) ? value : 0;
}

bool TryDecimal(std::string_view text, int64_t& value) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    // from_chars takes "-" but not "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string DecimalText(int64_t value) {
    // The longest int64_t takes 20 characters with its sign, so to_chars has room for each value.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return {};
    // The shortest fixed form that reads back as the same double; enough
    // room for the largest double (309 digits) and the smallest (~330).
    std::array<char, 400> buffer{};
    const auto shortest =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (shortest.ec != std::errc()) return {};
    std::string result;
    TryRoundDecimalText(
        std::string_view(buffer.data(), static_cast<std::size_t>(shortest.ptr - buffer.data())), decimals,
        result);
    return result;
}

bool TryRoundDecimalText(std::string_view text, int decimals, std::string& result) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view integerDigits = text.substr(0, point);
    const std::string_view fractionDigits =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto isDigits = [](std::string_view digits) {
        return digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (integerDigits.empty() && fractionDigits.empty()) return false;
    if (!isDigits(integerDigits) || !isDigits(fractionDigits)) return false;

    // A negative count of decimals is treated as 0.
    const auto kept = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    // All digits to keep, the decimals padded with zeros.
    std::string digits(integerDigits.empty() ? std::string_view("0") : integerDigits);
    std::string fraction(fractionDigits.substr(0, kept));
    fraction.append(kept - fraction.size(), '0');
    digits += fraction;
    // The first dropped digit alone decides. For 9.995 with 2 decimals, digits is "999" and the
    // dropped digit 5; the carry turns it into "000", then "1000", which splits into "10" and
    // "00".
    if (fractionDigits.size() > kept && fractionDigits[kept] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }

    std::string integerPart = digits.substr(0, digits.size() - kept);
    const auto firstSignificant = integerPart.find_first_not_of('0');
    // Drops leading zeros but leaves one digit: "007" becomes "7", "000" becomes "0".
    integerPart.erase(0, firstSignificant == std::string::npos ? integerPart.size() - 1 : firstSignificant);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    // The result is touched only from here on, so a rejected text leaves the caller's string as it
    // was.
    result.clear();
    if (negative && !zero) result += '-'; // no "-0.00"
    result += integerPart;
    if (kept > 0) {
        result += '.';
        result.append(digits, digits.size() - kept, kept);
    }
    return true;
}

std::string PadLeft(std::string text, std::size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    return text;
}

} // namespace vexa::records
