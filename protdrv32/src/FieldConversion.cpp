/*
 * Turns fixed-width fields of a data block into value text, in a way chosen by the field type.
 * ConvertField hands the field to Convert, which picks the helper for the type; a helper that
 * cannot read its field returns nothing, and that passes through to the caller. The date types
 * share ReadDate, which settles the order of the groups and checks the calendar. Nothing is kept
 * between calls; the regional formats come in with the settings argument.
 */
#include "FieldConversion.hpp"

#include "vexa/common/Convert.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Text.hpp"
#include "ZeroPadded.hpp"

#include <array>
#include <charconv>
#include <cstdint>

namespace vexa::prot {

namespace {

// A two-digit decimal group at offset `at`; both characters must be digits.
std::optional<int> Group(std::string_view field, std::size_t at) {
    if (field.size() < at + 2) return std::nullopt;
    const char tens = field[at], ones = field[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
    return (tens - '0') * 10 + (ones - '0');
}

struct Date {
    int year, month, day;
};

// The three groups of a date, validated as a calendar date.
std::optional<Date> ReadDate(std::string_view field, bool yearFirst) {
    const auto a = Group(field, 0), b = Group(field, 2), c = Group(field, 4);
    if (!a || !b || !c) return std::nullopt;
    // Only the outer groups trade places, the month is in the middle either way: 240315 read year
    // first and 150324 read day first both give 15 March 2024.
    Date date = yearFirst ? Date{ExpandYear(*a), *b, *c} : Date{ExpandYear(*c), *b, *a};
    TDateTime ignored = 0;
    // The encoded value is thrown away; the call is there to refuse dates such as 310224.
    if (!TryEncodeDate(date.year, date.month, date.day, ignored)) return std::nullopt;
    return date;
}

std::string YearMonthDay(const Date& date) {
    std::string out;
    AppendZeroPadded(out, date.year, 4);
    AppendZeroPadded(out, date.month, 2);
    AppendZeroPadded(out, date.day, 2);
    return out;
}

std::optional<std::string> RegionalDate(std::string_view field, const RegionalSettings& rs) {
    const auto date = ReadDate(field, false);
    if (!date) return std::nullopt;
    return FormatDateTime(rs.ShortDateFormat, EncodeDate(date->year, date->month, date->day), rs);
}

std::optional<std::string> RegionalTime(std::string_view field, const RegionalSettings& rs) {
    const auto h = Group(field, 0), m = Group(field, 2), s = Group(field, 4);
    if (!h || !m || !s) return std::nullopt;
    TDateTime time = 0;
    if (!TryEncodeTime(*h, *m, *s, 0, time)) return std::nullopt;
    return FormatDateTime(rs.LongTimeFormat, time, rs);
}

std::string_view UpToZero(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void AppendDigits(std::string& out, std::string_view part) {
    for (const char c : part)
        if (IsDigit(c)) out.push_back(c);
}

// "0." mantissa digits "E" [-] exponent digits; 1 when that is no number.
std::string MantissaValue(std::string_view field) {
    auto part = [&](std::size_t from, std::size_t count) {
        // substr throws when its start lies past the end, so a short field gives empty parts
        // instead.
        return from < field.size() ? field.substr(from, count) : std::string_view{};
    };
    std::string text = "0.";
    AppendDigits(text, part(0, 8));
    text += 'E';
    // Any sign other than "00" counts as minus, an absent one included. Digits 12345678 with sign
    // 00 and exponent 02 make 0.12345678E02, which is 12.345678.
    if (part(8, 2) != "00") text += '-';
    AppendDigits(text, part(10, 2));
    double value = 1.0;
    if (!TryStrToFloatPoint(text, value)) value = 1.0;
    return FloatToStrGeneral(value);
}

// The number may end at a zero byte before the field does; "2.50" becomes 250.
std::optional<std::string> HundredthsValue(std::string_view field) {
    double value = 0;
    if (!TryStrToFloatPoint(Trim(UpToZero(field)), value)) return std::nullopt;
    return FloatToStrGeneral(value * 100.0);
}

// Codes 00 to 05 index the powers of ten, so 04 gives 100. Code 99 stands for itself, other codes
// fall back to 1, and only a field without two leading digits is refused.
std::optional<std::string> CpCodeValue(std::string_view field) {
    static constexpr std::array<double, 6> kFactors{0.01, 0.1, 1.0, 10.0, 100.0, 1000.0};
    const auto code = Group(field, 0);
    if (!code) return std::nullopt;
    if (*code == 99) return FloatToStrGeneral(99.0);
    if (*code <= 5) return FloatToStrGeneral(kFactors[static_cast<std::size_t>(*code)]);
    return FloatToStrGeneral(1.0);
}

std::optional<std::string> HexValue(std::string_view field) {
    const std::string_view digits = field;
    // More than 15 digits would not fit the 64-bit value; the Vexa sends 2.
    if (digits.empty() || digits.size() > 15) return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The whole field must be used up: "1F" gives 31, while "1G" stops at the G and is refused.
    // from_chars takes a leading minus, hence the test for a negative value.
    if (ec != std::errc{} || end != digits.data() + digits.size() || value < 0) return std::nullopt;
    std::array<char, 24> buffer{};
    const auto [out, ec2] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), out);
}

std::optional<std::string> Convert(FieldType type, std::string_view field, const RegionalSettings& rs) {
    switch (type) {
    case FieldType::Text:
    case FieldType::Characters:
        return std::string(UpToZero(field));
    case FieldType::DateDayFirst:
        return RegionalDate(field, rs);
    case FieldType::Time:
        return RegionalTime(field, rs);
    case FieldType::Byte: {
        if (field.empty()) return std::nullopt;
        std::string out;
        // The cast keeps bytes from 0x80 up positive where char is signed.
        AppendZeroPadded(out, static_cast<uint8_t>(field[0]), 1);
        return out;
    }
    case FieldType::DateYearFirst:
    case FieldType::DateDayFirstIso: {
        const auto date = ReadDate(field, type == FieldType::DateYearFirst);
        if (!date) return std::nullopt;
        return YearMonthDay(*date);
    }
    case FieldType::Mantissa:
        return MantissaValue(field);
    case FieldType::Hundredths:
        return HundredthsValue(field);
    case FieldType::CpCode:
        return CpCodeValue(field);
    case FieldType::Hex:
        return HexValue(field);
    }
    // Reached only by a value outside the enumeration; every named type returns above.
    return std::nullopt;
}

} // namespace

int ExpandYear(int twoDigitYear) {
    // The window runs from 1980 to 2079: 79 becomes 2079, 80 becomes 1980.
    return twoDigitYear < 80 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::optional<std::string> ConvertField(FieldType type, std::string_view field, const RegionalSettings& rs) {
    auto value = Convert(type, field, rs);
    if (value) {
        // A CR LF left inside a value would split its NAME=VALUE line in two. Without the cast to
        // unsigned, characters from 0x80 up could count as negative and be blanked too.
        for (char& c : *value)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return value;
}

} // namespace vexa::prot
