// Number conversions. Parsing and writing go through std::from_chars and
// std::to_chars, which ignore the global C locale.
#include "vexa/common/Convert.hpp"

#include "FloatText.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace vexa {

namespace {

// Integer text: blanks, sign, then decimal digits or hex digits after "$" or
// "0x". Hex may use the whole unsigned range of the target width (as the
// system did: "$FFFFFFFF" is -1 for 32 bits); decimal must fit the signed range.
template <typename T> bool ParseInteger(std::string_view text, T& value) {
    using Unsigned = std::make_unsigned_t<T>;
    // Only blanks before the number are skipped. One after it reaches the digit loop and makes the
    // text invalid, so " 12" parses and "12 " does not.
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    bool hex = false;
    // The prefix comes after the sign, so "-$10" is -16. The subtraction in the "0x" test cannot
    // wrap, because pos never passes the end of the text.
    if (pos < text.size() && text[pos] == '$') {
        hex = true;
        ++pos;
    } else if (text.size() - pos >= 2 && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        hex = true;
        pos += 2;
    }
    // Refuses an empty text, a lone sign and a bare "$" or "0x", which would otherwise come out as
    // 0.
    if (pos >= text.size()) return false;

    Unsigned magnitude = 0;
    const Unsigned base = hex ? 16 : 10;
    // The largest magnitude allowed. For 32 bits that is 2147483647 in decimal, one more after a
    // minus sign so that "-2147483648" parses, and the full unsigned range for hex.
    const Unsigned limit = hex ? std::numeric_limits<Unsigned>::max()
                               : static_cast<Unsigned>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
    for (; pos < text.size(); ++pos) {
        const int digit = HexDigitValue(text[pos]);
        if (digit < 0 || (!hex && digit > 9)) return false;
        const auto d = static_cast<Unsigned>(digit);
        // Tests for overflow before multiplying, since the unsigned product would wrap unnoticed.
        // With the limit 2147483647 and 214748364 read so far, a 7 still fits (2147483640 / 10 =
        // 214748364), but an 8 gives 214748363 and is refused.
        if (magnitude > (limit - d) / base) return false;
        magnitude = static_cast<Unsigned>(magnitude * base + d);
    }
    // Two's complement: the unsigned pattern, negated when a sign was given.
    if (negative) magnitude = static_cast<Unsigned>(Unsigned{0} - magnitude);
    // The only write to value, so a refused text leaves the caller's variable as it was.
    value = static_cast<T>(magnitude);
    return true;
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw EConvertError(Format(Tr("Common", "'%s' ist kein gültiger Integerwert"), {text}));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [sign] digits [separator digits] [e [sign] digits], at least one mantissa
// digit. Returns the number of characters it took, 0 when there is no number.
size_t NumberLength(std::string_view text, char separator) {
    // The digits on both sides of the separator share one count, so "5," and ",5" are numbers
    // where the separator is a comma, but "," alone is not.
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos, ++digits;
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos, ++digits;
    }
    if (digits == 0) return 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t p = pos + 1;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
        // An exponent mark without digits spoils the whole text: "1e" and "1e+" give 0, not the
        // length of the "1" before them.
        if (p >= text.size() || !IsDigit(text[p])) return 0;
        while (p < text.size() && IsDigit(text[p]))
            ++p;
        pos = p;
    }
    return pos;
}

// Reads a number already checked by NumberLength.
bool ReadNumber(std::string_view number, char separator, double& value) {
    // from_chars knows only the point as decimal separator, so the text is copied and its
    // separator replaced. The text must not be empty, which a nonzero NumberLength guarantees.
    std::string normalized(number);
    std::replace(normalized.begin(), normalized.end(), separator, '.');
    const char* first = normalized.data();
    if (*first == '+') ++first; // from_chars takes no plus sign
    const char* last = normalized.data() + normalized.size();
    double result = 0;
    const auto [end, ec] = std::from_chars(first, last, result);
    // A well-formed number can still fail here: "1e999" is outside the range of double, and value
    // then stays unchanged.
    if (ec != std::errc{} || end != last) return false;
    value = result;
    return true;
}

} // namespace

// ParseInteger uses this for decimal text too and refuses values above 9 itself.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool TryStrToInt(std::string_view text, int32_t& value) {
    return ParseInteger(text, value);
}
bool TryStrToInt64(std::string_view text, int64_t& value) {
    return ParseInteger(text, value);
}

int32_t StrToInt(std::string_view text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value)) ThrowNotInteger(text);
    return value;
}

int64_t StrToInt64(std::string_view text) {
    int64_t value = 0;
    if (!TryStrToInt64(text, value)) ThrowNotInteger(text);
    return value;
}

int32_t StrToIntDef(std::string_view text, int32_t def) {
    int32_t value = 0;
    // The default stands in for text that is no integer and equally for a number outside the
    // 32-bit range.
    return TryStrToInt(text, value) ? value : def;
}

bool TryStrToFloat(std::string_view text, double& value, const RegionalSettings& rs) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    size_t end = text.size();
    while (end > start && text[end - 1] == ' ')
        --end;
    const std::string_view number = text.substr(start, end - start);
    const size_t length = NumberLength(number, rs.DecimalSeparator);
    // The number must fill the whole trimmed text. With a comma as separator "1.5" stops after the
    // "1", so length 1 against size 3 refuses it; thousand separators fail the same way. Text of
    // blanks alone ends up empty and has length 0.
    if (length == 0 || length != number.size()) return false;
    return ReadNumber(number, rs.DecimalSeparator, value);
}

double StrToFloat(std::string_view text, const RegionalSettings& rs) {
    double value = 0;
    if (!TryStrToFloat(text, value, rs)) {
        throw EConvertError(Format(Tr("Common", "'%s' ist kein gültiger Gleitkommawert"), {text}));
    }
    return value;
}

bool TryStrToFloatPoint(std::string_view text, double& value) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    // Unlike TryStrToFloat, this trims only the front, so "1.5 " is refused. The separator is the
    // point whatever the regional settings say.
    const std::string_view number = text.substr(start);
    const size_t length = NumberLength(number, '.');
    if (length == 0 || length != number.size()) return false;
    return ReadNumber(number, '.', value);
}

std::string FloatToStrGeneral(double value, int precision) {
    // Out-of-range precisions are pulled to the nearest bound instead of raising an error: 0
    // becomes 1 and 40 becomes 18.
    return floattext::General(value, std::clamp(precision, 1, 18));
}

std::string FloatToStr(double value, const RegionalSettings& rs) {
    std::string text = FloatToStrGeneral(value);
    // The text is built with a point and only then made regional, so the result reads back through
    // TryStrToFloat with the same settings.
    std::replace(text.begin(), text.end(), '.', rs.DecimalSeparator);
    return text;
}

} // namespace vexa
