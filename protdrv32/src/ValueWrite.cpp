/*
 * Converts a value as the user writes it into the command letter and fixed text form the Vexa
 * expects, then sends both. BuildValueTelegram picks the letter and one conversion helper by
 * index, and an empty result from either means refusal. WriteDeviceValue sends only after the
 * whole conversion has succeeded, so a refused value causes no traffic on the line.
 */
#include "ValueWrite.hpp"

#include "vexa/common/Convert.hpp"
#include "vexa/common/DateTime.hpp"
#include "ZeroPadded.hpp"

#include <cmath>

namespace vexa::prot {

namespace {

// ddmmyyhhnnss of a date and time as the user writes them.
std::optional<std::string> DateTimeText(std::string_view value, const RegionalSettings& rs) {
    TDateTime dateTime = 0;
    if (!TryStrToDateTime(value, dateTime, rs)) return std::nullopt;
    const DateParts date = DecodeDate(dateTime);
    const TimeParts time = DecodeTime(dateTime);
    std::string text;
    AppendZeroPadded(text, date.Day, 2);
    AppendZeroPadded(text, date.Month, 2);
    // Only the last two year digits are sent: 1999 gives "99", 2005 gives "05".
    AppendZeroPadded(text, date.Year % 100, 2);
    AppendZeroPadded(text, time.Hour, 2);
    AppendZeroPadded(text, time.Minute, 2);
    AppendZeroPadded(text, time.Second, 2);
    return text;
}

// A number in the user's format, rounded, as exactly `digits` digits. A
// negative number or one with more digits would not fit the Vexa's field.
std::optional<std::string> DigitsText(std::string_view value, int digits, const RegionalSettings& rs) {
    double number = 0;
    if (!TryStrToFloat(value, number, rs) || !std::isfinite(number)) return std::nullopt;
    const double rounded = std::nearbyint(number);
    // Checked after rounding: with six digits 999999.6 becomes 1000000 and is refused, while
    // 999999.4 still fits. -0.4 rounds to negative zero, which passes and is written as zeros.
    if (rounded < 0 || rounded >= std::pow(10.0, digits)) return std::nullopt;
    std::string text;
    AppendZeroPadded(text, static_cast<int64_t>(rounded), digits);
    return text;
}

// One byte as two uppercase hex digits: 10 splits into 0 and 10 and gives "0A". The range check
// keeps both table indexes within 0..15.
std::optional<std::string> IoSignText(std::string_view value) {
    int32_t number = 0;
    if (!TryStrToInt(value, number) || number < 0 || number > 255) return std::nullopt;
    static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    return std::string{kHexDigits[static_cast<std::size_t>(number >> 4)],
                       kHexDigits[static_cast<std::size_t>(number & 0x0F)]};
}

// Cannot fail: longer names are cut to 12 characters, shorter ones filled with blanks.
std::string ReaderText(std::string_view value) {
    std::string text(value.substr(0, 12));
    text.resize(12, ' ');
    return text;
}

} // namespace

std::optional<ValueTelegram> BuildValueTelegram(int32_t index, std::string_view value,
                                                const RegionalSettings& rs) {
    std::optional<std::string> text;
    char letter = 0;
    switch (index) {
    case WV_DATETIME:
        letter = 'H';
        text = DateTimeText(value, rs);
        break;
    case WV_SERIALNO:
        letter = 'E';
        text = DigitsText(value, 12, rs);
        break;
    case WV_READER:
        letter = 'F';
        text = ReaderText(value);
        break;
    case WV_ACCESSCODE:
        letter = 'G';
        text = DigitsText(value, 8, rs);
        break;
    case WV_NUMBER6:
        letter = 'Z';
        text = DigitsText(value, 6, rs);
        break;
    case WV_IOSIGN:
        letter = 'Y';
        text = IoSignText(value);
        break;
    case WV_RIGHTS:
        letter = 'X';
        // Only the first character counts, and an empty value gives "s", so this case refuses
        // nothing.
        text = std::string(!value.empty() && value[0] == '1' ? "S" : "s");
        break;
    default:
        return std::nullopt;
    }
    if (!text) return std::nullopt;
    return ValueTelegram{letter, std::move(*text)};
}

int32_t WriteDeviceValue(TelegramLayer& telegrams, int32_t index, std::string_view value) {
    const auto telegram = BuildValueTelegram(index, value, RegionalSettings::Current());
    if (!telegram) return DRV_E_VALUE;
    return telegrams.WriteValue(telegram->letter, telegram->text);
}

} // namespace vexa::prot
