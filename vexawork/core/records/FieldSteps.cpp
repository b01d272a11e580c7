/*
 * Converts one record field from hex characters to its output text in two steps that must run in
 * this order. ApplyTypeStep decodes by field type and hands over a text, which ApplyFormatStep
 * then reads back and lays out by format code. The format already matters in the first step,
 * because integers are scaled to their decimals there; the second step only rounds and pads them.
 * The steps share no state, so the result depends on the field and its characters alone.
 */
#include "records/FieldSteps.hpp"

#include "records/FieldTables.hpp"
#include "records/NumberText.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cmath>
#include <cstdint>

namespace vexa::records {

namespace {

// Format codes with a meaning of their own.
constexpr int32_t FormatUnitDecimals = 42;  // "*"
constexpr int32_t FormatUnitDecimals2 = 43; // "+"
constexpr int32_t FormatKelvin = 46;        // "."
// The codes from here to 37 belong to the format step. DecodeInteger sees them as values above 14
// and hands over the unscaled integer that they need.
constexpr int32_t FormatPairCode = 17;
constexpr int32_t FormatDateTimeCode = 19;
constexpr int32_t FormatDateCode = 20;
constexpr int32_t FormatTimeCode = 21;
constexpr int32_t FormatTextCode = 35;
constexpr int32_t FormatBoolCode = 36;
constexpr int32_t FormatBitListCode = 37;

constexpr int64_t SecondsPerDay = 86400;
// Hundredths of a kelvin at 0 °C.
constexpr int64_t KelvinOffset = 27315;
// Time stamps that the date-time values can show: 0001-01-01 to 9999-12-31.
constexpr int64_t FirstUnixSecond = -62135596800;
constexpr int64_t LastUnixSecond = 253402300799;

// Types 2 to 4 are unsigned, types 5 to 7 are signed with 1, 2 and 4 bytes. The 64-bit value holds
// the unsigned reading first; subtracting the full range then gives the sign, so FF in type 5 is
// 255 - 256 = -1.
std::string DecodeInteger(const THexField& field, std::string_view hex) {
    int64_t value = static_cast<int64_t>(HexOrZero(hex));
    switch (field.FieldType) {
    case 5:
        if (value > 127) value -= 256;
        break;
    case 6:
        if (value > 32767) value -= 65536;
        break;
    case 7:
        if (value > 2147483647) value -= 4294967296;
        break;
    default:
        break;
    }

    int32_t decimals = field.Format;
    // These formats take their decimals from the unit in the field's name: 0929 is 2345, and with
    // the unit K it becomes 23.45. ApplyFormatStep has no branch for them, so this text is final
    // and not padded.
    if (decimals == FormatUnitDecimals || decimals == FormatUnitDecimals2) {
        decimals = DecimalsForUnit(field.Name);
    } else if (decimals == FormatKelvin) {
        // The raw value is in hundredths, so the offset must go before the scaling: 29815 - 27315
        // = 2500, shown as 25.00.
        value -= KelvinOffset;
        decimals = 2;
    }
    if (decimals < 1 || decimals > 14) return DecimalText(value);

    double x = static_cast<double>(value);
    // Formats 9 to 14 mean 1 to 6 decimals with zero fill, hence the remainder. Format 10 turns
    // 123 into 1.2300000000 here; the format step cuts it to two decimals and, for type 3 with
    // width 6, fills it to 001.23.
    for (int32_t i = 0; i < decimals % 8; ++i)
        x /= 10;
    return FixedText(x, decimals);
}

std::string DecodeFixed6(std::string_view hex) {
    // The first 8 characters are a signed 32-bit integer part, the next 4 count ten-thousandths:
    // 0000000A09C4 is 10 + 2500/10000 = 10.2500. The fraction is added upwards for negative values
    // too, so FFFFFFFF09C4 gives -0.7500. A field without the last 4 characters has the fraction
    // 0.
    const auto integerPart = static_cast<int32_t>(static_cast<uint32_t>(HexOrZero(hex.substr(0, 8))));
    const uint64_t fraction = hex.size() > 8 ? HexOrZero(hex.substr(8, 4)) : 0;
    const double x = integerPart + static_cast<double>(fraction) / 10000;
    return PadLeft(FixedText(x, 4), 14, ' ');
}

// The pairs are decimal digits, not hex values: "15" means 15. A missing or non-decimal pair
// counts as 0, which the date check in DecodeTimeStamp then rejects for month or day.
int DecimalPairOrZero(std::string_view hex, std::size_t pair) {
    const std::size_t pos = pair * 2;
    int64_t value = 0;
    if (pos >= hex.size() || !TryDecimal(hex.substr(pos, 2), value)) return 0;
    return static_cast<int>(value);
}

std::string DecodeTimeStamp(std::string_view hex) {
    const int century = DecimalPairOrZero(hex, 0);
    const int year = DecimalPairOrZero(hex, 1);
    const int month = DecimalPairOrZero(hex, 2);
    const int day = DecimalPairOrZero(hex, 3);
    const int hour = DecimalPairOrZero(hex, 4);
    const int minute = DecimalPairOrZero(hex, 5);
    const int second = DecimalPairOrZero(hex, 6);
    // Both raise the conversion error for an impossible date or time.
    const TDateTime date = EncodeDate(century * 100 + year, month, day);
    EncodeTime(hour, minute, second, 0);
    // Whole days and seconds, so the count is exact without rounding.
    const auto days = static_cast<int64_t>(date - kUnixDateDelta);
    // The result is seconds since 1970, the form that formats 19 to 21 read back. The pairs 20 24
    // 03 15 12 30 45 give 19797 days and 45045 seconds, so 1710505845.
    return DecimalText(days * SecondsPerDay + hour * 3600 + minute * 60 + second);
}

// Raises the conversion error for a text that is not an integer, with the
// message of the integer conversion.
[[noreturn]] void RaiseNotInteger(std::string_view text) {
    StrToInt(text);
    // Reached only if the conversion above accepts the text; a [[noreturn]] function must not
    // return even then.
    throw EConvertError(Format(Tr("Records", "'%s' ist kein gültiger Integerwert"), {text}));
}

void FormatFixed(std::string& text, int32_t width, int32_t decimals, char fill) {
    // Plain decimal texts are rounded digit by digit; only a text with an
    // exponent goes through a double.
    std::string number;
    if (!TryRoundDecimalText(text, decimals, number)) {
        double x = 0;
        // A text that is no finite number stays as it is, without padding.
        if (!TryStrToFloatPoint(text, x) || !std::isfinite(x)) return;
        number = FixedText(x, decimals);
    }
    std::string out = PadLeft(std::move(number), static_cast<std::size_t>(width), ' ');
    if (fill != ' ')
        for (char& c : out)
            if (c == ' ') c = fill;
    text = std::move(out);
}

void FormatPair(std::string& text) {
    const int64_t v = StrToInt64(text);
    // The low 15 bits come first, then the 11 bits from bit 16 up, with four digits: 131077 = 2 *
    // 65536 + 5 becomes 5:0002.
    const int64_t a = v & 32767;
    const int64_t b = (v / 65536) & 2047;
    text = DecimalText(a) + ":" + PadLeft(DecimalText(b), 4, '0');
}

void FormatUnixTime(std::string& text, std::string_view pattern) {
    int64_t seconds = 0;
    // A text that is no integer or lies outside the displayable years is left unchanged rather
    // than raising an error.
    if (!TryStrToInt64(text, seconds) || seconds < FirstUnixSecond || seconds > LastUnixSecond) return;
    // The record text is read back by position: its separators must not
    // follow the regional settings, so the default ":" is used.
    static const RegionalSettings FixedSeparators{};
    text = FormatDateTime(pattern, UnixToDateTime(seconds), FixedSeparators);
}

void DecodeText(std::string& text) {
    std::string out;
    // Works on the hex characters that types without a decoding step pass through. A single
    // character left at the end is ignored. The output is collected apart, so an invalid pair
    // raises with the text still unchanged.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string_view pair = std::string_view(text).substr(i, 2);
        uint64_t code = 0;
        if (!TryHex(pair, code)) RaiseNotInteger("$" + std::string(pair));
        if (code <= 32) continue; // control characters and the blank

        out.push_back(TextCharMap(static_cast<char>(code)));
    }
    text = std::move(out);
}

void FormatBool(std::string& text) {
    int32_t value = 0;
    if (TryStrToInt(text, value)) text = value != 0 ? "1" : "0";
}

void FormatBitList(std::string& text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value)) return;
    // Zero and negative values have no list and become "0". What remains is positive, so the loop
    // can stop before the sign bit.
    if (value <= 0) {
        text = "0";
        return;
    }
    std::string out;
    for (int bit = 0; bit < 31; ++bit) {
        if ((value & (int32_t{1} << bit)) == 0) continue;
        if (!out.empty()) out += ';';
        // Bits are numbered from 1: the value 5 has bits 0 and 2 set and becomes 1;3.
        out += DecimalText(bit + 1);
    }
    text = std::move(out);
}

} // namespace

std::string ApplyTypeStep(const THexField& field, std::string_view hex) {
    switch (field.FieldType) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return DecodeInteger(field, hex);
    case 9:
        return DecodeFixed6(hex);
    case 10:
        return DecodeTimeStamp(hex);
    default:
        return std::string(hex);
    }
}

void ApplyFormatStep(const THexField& field, std::string& text) {
    const int32_t format = field.Format;
    // The code itself is the number of decimals, padded with blanks; 8 to 15 are the same layouts
    // with zeros. Codes without a branch leave the text from the type step unchanged.
    if (format >= 0 && format <= 7) {
        FormatFixed(text, FieldWidth(field.FieldType), format, ' ');
    } else if (format >= 8 && format <= 15) {
        FormatFixed(text, FieldWidth(field.FieldType), format - 8, '0');
    } else if (format == FormatPairCode) {
        FormatPair(text);
    } else if (format == FormatDateTimeCode) {
        FormatUnixTime(text, "yyyy-mm-dd,hh:nn:ss");
    } else if (format == FormatDateCode) {
        FormatUnixTime(text, "yyyy-mm-dd");
    } else if (format == FormatTimeCode) {
        FormatUnixTime(text, "hh:nn:ss");
    } else if (format == FormatTextCode) {
        DecodeText(text);
    } else if (format == FormatBoolCode) {
        FormatBool(text);
    } else if (format == FormatBitListCode) {
        FormatBitList(text);
    }
}

} // namespace vexa::records
