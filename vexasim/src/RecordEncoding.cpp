/*
 * Converts JSON values into the fixed-width bytes of record fields, and description or hexadecimal
 * text into numbers or bytes. EncodeField looks up the width of the type, then picks the integer,
 * fixed-point, time stamp or text encoder. Each encoder appends to the caller's vector, so calling
 * EncodeField in field order builds up the record. Input that does not fit is refused with
 * std::invalid_argument before the field's value is written, except that a time stamp is checked
 * pair by pair while it is appended.
 */
#include "RecordEncoding.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vexasim {

namespace {

// Indexed by field type; a zero means the type takes no bytes. Type 9 gives 6 and type 10 gives 8,
// which must match what EncodeFixed and EncodeTimeStamp append.
constexpr std::array<uint8_t, 32> kFieldSizes{0, 0, 1,  2,  4,  1, 2,  4, 4,  6,  8, 4, 2,  3, 4, 5,
                                              6, 8, 10, 12, 16, 0, 24, 0, 32, 40, 0, 0, 62, 0, 6, 8};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Leading spaces are skipped, then a sign, then the base prefix: "$1F" gives 31 and "-0x10" gives
// -16. The limit is checked before the sign is applied, so "-2147483648" is refused.
int32_t ParseItem(std::string_view item) {
    while (!item.empty() && item.front() == ' ')
        item.remove_prefix(1);
    bool negative = false;
    if (!item.empty() && (item.front() == '-' || item.front() == '+')) {
        negative = item.front() == '-';
        item.remove_prefix(1);
    }
    int base = 10;
    if (item.starts_with("0x") || item.starts_with("0X")) {
        base = 16;
        item.remove_prefix(2);
    } else if (item.starts_with("$")) {
        base = 16;
        item.remove_prefix(1);
    }
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value, base);
    // from_chars stops at the first character that is no digit, so the end pointer is compared to
    // refuse items such as "12x" or one with a trailing space.
    if (item.empty() || ec != std::errc() || ptr != item.data() + item.size() || value > INT32_MAX)
        throw std::invalid_argument("'" + std::string(item) + "' is not a number");
    return static_cast<int32_t>(negative ? -value : value);
}

// Highest byte first: 0x1234 with size 2 appends 12 34. The index is decremented in the condition
// because an unsigned counter cannot go below zero.
void AppendBigEndian(uint64_t value, size_t size, std::vector<uint8_t>& out) {
    for (size_t i = size; i-- > 0;)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendPadded(const std::vector<uint8_t>& bytes, size_t size, uint8_t fill, std::vector<uint8_t>& out) {
    for (size_t i = 0; i < size; ++i)
        out.push_back(i < bytes.size() ? bytes[i] : fill);
}

void EncodeInteger(int32_t type, const nlohmann::json& value, std::vector<uint8_t>& out) {
    if (!value.is_number_integer()) throw std::invalid_argument("an integer is needed");
    const size_t size = FieldSize(type);
    // EncodeField passes types 2 to 7 only: 2 to 4 are unsigned with 1, 2 and 4 bytes, 5 to 7
    // signed with the same widths. Type 2 therefore takes 0 to 255 and type 5 takes -128 to 127.
    // With at most 32 bits, the shifts below stay within int64_t.
    const bool isSigned = type >= 5;
    const int64_t number = value.get<int64_t>();
    const int64_t bits = static_cast<int64_t>(size * 8);
    const int64_t max = isSigned ? (int64_t{1} << (bits - 1)) - 1 : (int64_t{1} << bits) - 1;
    const int64_t min = isSigned ? -(int64_t{1} << (bits - 1)) : 0;
    if (number < min || number > max)
        throw std::invalid_argument(std::to_string(number) + " does not fit the field");
    // The cast keeps two's complement, so -2 in a type 6 field becomes FF FE.
    AppendBigEndian(static_cast<uint64_t>(number), size, out);
}

void EncodeFixed(const nlohmann::json& value, std::vector<uint8_t>& out) {
    if (!value.is_number()) throw std::invalid_argument("a number is needed");
    const double number = value.get<double>();
    // Whole ten-thousandths, so the integer and fraction parts stay exact.
    const double scaled = std::round(number * 10000.0);
    // Written as a negated comparison so that NaN is refused as well. The bound also keeps the
    // whole part within int32_t after the borrow below.
    if (!(std::fabs(scaled) < 2147483647.0 * 10000.0))
        throw std::invalid_argument("the number does not fit the field");
    const auto units = static_cast<int64_t>(scaled);
    int64_t whole = units / 10000;
    int64_t fraction = units % 10000;
    // The fraction is stored unsigned, so a negative number borrows one from the whole part. For
    // -1.25 the units are -12500, split into -1 and -2500, which become -2 and 7500: FF FF FF FE
    // 1D 4C.
    if (fraction < 0) {
        fraction += 10000;
        whole -= 1;
    }
    AppendBigEndian(static_cast<uint32_t>(static_cast<int32_t>(whole)), 4, out);
    AppendBigEndian(static_cast<uint64_t>(fraction), 2, out);
}

int TwoDigits(std::string_view text, size_t pos) {
    if (pos + 2 > text.size() || HexDigit(text[pos]) < 0 || HexDigit(text[pos]) > 9 ||
        HexDigit(text[pos + 1]) < 0 || HexDigit(text[pos + 1]) > 9)
        throw std::invalid_argument("a time stamp \"yyyy-mm-dd hh:nn:ss\" is needed");
    return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

void EncodeTimeStamp(const nlohmann::json& value, std::vector<uint8_t>& out) {
    if (!value.is_string()) throw std::invalid_argument("a time stamp \"yyyy-mm-dd hh:nn:ss\" is needed");
    const std::string text = value.get<std::string>();
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != ',') ||
        text[13] != ':' || text[16] != ':')
        throw std::invalid_argument("a time stamp \"yyyy-mm-dd hh:nn:ss\" is needed");
    // Each pair of digits becomes one byte with a digit in each half, the year as two pairs:
    // "2024-03-15" starts with 20 24 03 15. Seven pairs and the closing zero fill the 8 bytes of
    // type 10.
    for (size_t pos : {0u, 2u, 5u, 8u, 11u, 14u, 17u}) {
        const int pair = TwoDigits(text, pos);
        out.push_back(static_cast<uint8_t>((pair / 10) << 4 | (pair % 10)));
    }
    out.push_back(0);
}

} // namespace

// Text outside the parentheses is ignored: "(1)($10)(-3)" gives 1, 16 and -3.
std::vector<int32_t> ParseNumberItems(std::string_view record) {
    std::vector<int32_t> items;
    while (true) {
        const auto open = record.find('(');
        if (open == std::string_view::npos) break;
        const auto close = record.find(')', open);
        // Without a closing parenthesis the last item runs to the end of the record.
        const auto item = record.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
        items.push_back(ParseItem(item));
        if (close == std::string_view::npos) break;
        record.remove_prefix(close + 1);
    }
    return items;
}

size_t FieldSize(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(kFieldSizes.size()))
        throw std::invalid_argument("field type " + std::to_string(type) + " is not one of 0 to 31");
    return kFieldSizes[static_cast<size_t>(type)];
}

std::vector<uint8_t> DecodeHexText(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("hexadecimal text of odd length");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            throw std::invalid_argument("'" + std::string(hex.substr(i, 2)) + "' is not hexadecimal");
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

void EncodeField(int32_t type, const nlohmann::json& value, std::vector<uint8_t>& out) {
    const size_t size = FieldSize(type);
    if (size == 0) return;
    // Tested before the type, so raw bytes can be given for a field of any type that has a width.
    // They are padded with zeros or cut to that width: "hex:41" in a type 3 field gives 41 00.
    if (value.is_string() && value.get<std::string>().starts_with("hex:")) {
        AppendPadded(DecodeHexText(value.get<std::string>().substr(4)), size, 0, out);
        return;
    }
    if (type >= 2 && type <= 7) return EncodeInteger(type, value, out);
    if (type == 9) return EncodeFixed(value, out);
    if (type == 10) return EncodeTimeStamp(value, out);
    // The remaining types with a width take text, padded with spaces: "AB" in a type 13 field
    // gives 41 42 20. Longer text is refused, not cut.
    if (!value.is_string()) throw std::invalid_argument("a text is needed");
    const std::string text = value.get<std::string>();
    if (text.size() > size)
        throw std::invalid_argument("the text is longer than the field's " + std::to_string(size) + " bytes");
    AppendPadded(std::vector<uint8_t>(text.begin(), text.end()), size, ' ', out);
}

} // namespace vexasim
