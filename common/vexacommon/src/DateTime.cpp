// Date serial numbers: whole days since 1899-12-30, the time of day as the
// fraction. Before that day the serial is negative and the fraction still
// counts forward from midnight (-1.25 is 1899-12-29 06:00).
#include "vexa/common/DateTime.hpp"

#include "vexa/common/Exception.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <charconv>
#include <cmath>
#include <ctime>

namespace vexa {

namespace {

constexpr int64_t MSecsPerDay = 86'400'000;
// Serials outside this range are clamped before decoding: far beyond year
// 9999 either way, and small enough for exact 64-bit millisecond counts.
constexpr double kMaxSerialMagnitude = 1e9;

// kDaysPerMonth since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end of the year; January and
    // February belong to the year before. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy
    // 306 and doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted by 399 first to get the
    // floor; yoe then stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4 and doe 135080, then yoe 369,
// doy 306 and mp 10 (January counted from March), so the result is 1970-01-01.
DateParts CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    DateParts parts;
    parts.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    parts.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the preceding March year, so the calendar year is one
    // higher.
    parts.Year = static_cast<int>(yoe + era * 400 + (parts.Month <= 2 ? 1 : 0));
    return parts;
}

// This is -25569, the negative of kUnixDateDelta. Subtracting it turns days since 1970 into a
// serial, adding it turns a serial back.
const int64_t SerialDayZero = DaysFromCivil(1899, 12, 30);

// Whole days (towards zero) and the milliseconds of the day, rounded to the
// nearest millisecond.
struct SplitSerial {
    // Negative for dates before 1899-12-30, while msOfDay is within 0..86399999 on either side.
    int64_t days;
    int64_t msOfDay;
};

// The value is rounded once as a total of milliseconds and split afterwards, so a time that rounds
// up to midnight carries into the day: 1.9999999999 becomes day 2 with 0 ms, not day 1 with 24:00.
SplitSerial Split(TDateTime value) {
    // llround has no defined result for NaN or an infinity, so these decode as serial 0, which is
    // 1899-12-30 00:00.
    if (!std::isfinite(value)) value = 0.0;
    if (value > kMaxSerialMagnitude) value = kMaxSerialMagnitude;
    if (value < -kMaxSerialMagnitude) value = -kMaxSerialMagnitude;
    const int64_t totalMs = std::llround(value * static_cast<double>(MSecsPerDay));
    const int64_t absMs = totalMs < 0 ? -totalMs : totalMs;
    // Truncating the day and taking the time from the absolute value matches the sign rule of the
    // serials: -1.25 gives day -1 and 21600000 ms, which is 06:00.
    return {totalMs / MSecsPerDay, absMs % MSecsPerDay};
}

// Date plus time of day; for negative dates the time still runs forward.
TDateTime Compose(TDateTime date, TDateTime time) {
    // The counterpart of Split: day -1 at 06:00 must become -1.25, whereas plain addition would
    // give -0.75, which decodes as day 0 at 18:00.
    return date < 0 ? date - time : date + time;
}

void AppendNumber(std::string& out, int64_t value, int minDigits) {
    char buffer[24];
    const auto negative = value < 0;
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose positive value does
    // not fit the signed type.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    (void)ec; // 24 characters hold every 64-bit value
    const auto digits = static_cast<int>(end - buffer);
    if (negative) out += '-';
    // The sign does not count towards minDigits: -5 with two digits is "-05". Longer numbers are
    // never cut.
    if (digits < minDigits) out.append(static_cast<size_t>(minDigits - digits), '0');
    out.append(buffer, end);
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Counts the repeats of the letter at pos, ignoring case. The position must lie inside the
// pattern.
size_t RunLength(std::string_view pattern, size_t pos) {
    const char lower = AsciiLower(pattern[pos]);
    size_t n = 0;
    while (pos + n < pattern.size() && AsciiLower(pattern[pos + n]) == lower)
        ++n;
    return n;
}

bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view prefix) {
    // The subtraction is unsigned, so pos must not exceed the size of the text.
    if (text.size() - pos < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (AsciiLower(text[pos + i]) != AsciiLower(prefix[i])) return false;
    }
    return true;
}

// True when "ampm" occurs outside quotes: hours then count 1..12.
bool HasAmPm(std::string_view pattern) {
    // The pattern is searched as a whole before formatting, because the marker usually follows the
    // hours whose counting it changes.
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (StartsWithNoCase(pattern, i, "ampm")) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days for an impossible month, no day can be valid in it, and the table is never read
    // out of bounds.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDaysPerMonth[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    // The month is tested before the day is compared with its length, and a refused date leaves
    // result untouched. 1900-02-29 fails, 2000-02-29 passes.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    result = static_cast<double>(DaysFromCivil(year, month, day) - SerialDayZero);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int milliSecond, TDateTime& result) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || milliSecond < 0 ||
        milliSecond > 999) {
        return false;
    }
    // Adding up whole milliseconds leaves a single rounding, in the division. 06:00 is 21600000 /
    // 86400000 = 0.25, and the latest time, 23:59:59.999, stays below 1.
    const int64_t ms = ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + milliSecond;
    result = static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result)) {
        throw EConvertError(Tr("Common", "Ungültiges Argument zum Codieren des Datums"));
    }
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int milliSecond) {
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, milliSecond, result)) {
        throw EConvertError(Tr("Common", "Ungültiges Argument zum Codieren der Uhrzeit"));
    }
    return result;
}

DateParts DecodeDate(TDateTime value) {
    // DecodeTime uses the same Split, so date and time agree about a value that rounds over
    // midnight.
    return CivilFromDays(Split(value).days + SerialDayZero);
}

TimeParts DecodeTime(TDateTime value) {
    int64_t ms = Split(value).msOfDay;
    TimeParts parts;
    parts.MilliSecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    parts.Second = static_cast<int>(ms % 60);
    ms /= 60;
    parts.Minute = static_cast<int>(ms % 60);
    parts.Hour = static_cast<int>(ms / 60);
    return parts;
}

TDateTime Now() {
    timespec ts{};
    // Seconds and milliseconds come from one clock reading; two readings could fall on either side
    // of a second and not belong together.
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    const int64_t days =
        DaysFromCivil(int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday) - SerialDayZero;
    // A leap second (tm_sec 60) is counted as the last millisecond of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    const int ms = local.tm_sec > 59 ? 999 : static_cast<int>(ts.tv_nsec / 1'000'000);
    TDateTime time = 0;
    // The result needs no check: the fields come from localtime_r and the leap second has been
    // reduced to 59.
    TryEncodeTime(local.tm_hour, local.tm_min, second, ms, time);
    return Compose(static_cast<double>(days), time);
}

TDateTime UnixToDateTime(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // The remainder takes the sign of seconds, so times before 1970 borrow a day: -1 becomes day
    // -1 with 86399 s, the last second of 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const double date = kUnixDateDelta + static_cast<double>(days);
    // The date is negative for times before 1899-12-30, so a plain sum would put the time on the
    // wrong side of midnight there.
    return Compose(date, static_cast<double>(rest) / 86400.0);
}

std::string FormatDateTime(std::string_view pattern, TDateTime value, const RegionalSettings& rs) {
    const DateParts date = DecodeDate(value);
    const TimeParts time = DecodeTime(value);
    const bool twelveHour = HasAmPm(pattern);
    std::string out;
    char lastLetter = 0; // "m" after "h" means minutes

    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const char lower = AsciiLower(c);
        if (c == '"' || c == '\'') {
            // A missing closing quote makes the rest of the pattern literal. Quoted text leaves
            // lastLetter alone, so "mm" in "hh'x'mm" still means minutes.
            const size_t close = pattern.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end == pattern.size() ? end : end + 1;
            continue;
        }
        // Must come before the switch, which would copy the "a" and then read the "m" as a month
        // or minute.
        if (lower == 'a' && StartsWithNoCase(pattern, i, "ampm")) {
            out += time.Hour < 12 ? rs.TimeAMString : rs.TimePMString;
            i += 4;
            lastLetter = 'a';
            continue;
        }
        const size_t run = IsAsciiLetter(c) ? RunLength(pattern, i) : 1;
        size_t used = 1;
        switch (lower) {
        case 'y':
            used = run;
            // The whole run of "y" is consumed: one or two letters give the two-digit year, three
            // or more the four-digit one.
            if (run <= 2) {
                AppendNumber(out, date.Year % 100, 2);
            } else {
                AppendNumber(out, date.Year, 4);
            }
            break;
        case 'm':
        case 'n':
        case 'd':
        case 'h':
        case 's': {
            used = run >= 2 ? 2 : 1;
            int number = 0;
            if (lower == 'd') {
                number = date.Day;
            } else if (lower == 'h') {
                number = time.Hour;
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                if (twelveHour) number = number % 12 == 0 ? 12 : number % 12;
            } else if (lower == 'n' || (lower == 'm' && lastLetter == 'h')) {
                number = time.Minute;
            } else if (lower == 'm') {
                number = date.Month;
            } else {
                number = time.Second;
            }
            // The letters used set the minimum width: for 7, "dd" gives "07" and "d" gives "7",
            // while 12 is written in full by either.
            AppendNumber(out, number, static_cast<int>(used));
            break;
        }
        case 'z':
            used = run >= 3 ? 3 : 1;
            AppendNumber(out, time.MilliSecond, static_cast<int>(used));
            break;
        case '/':
            out += rs.DateSeparator;
            break;
        case ':':
            out += rs.TimeSeparator;
            break;
        default:
            out += c;
            break;
        }
        // Letters copied literally count as well: in "hhTmm" the "T" ends the link to the hours
        // and "mm" is the month.
        if (IsAsciiLetter(c)) lastLetter = lower;
        i += used;
    }
    return out;
}

std::string DateToStr(TDateTime value, const RegionalSettings& rs) {
    return FormatDateTime(rs.ShortDateFormat, value, rs);
}

std::string TimeToStr(TDateTime value, const RegionalSettings& rs) {
    return FormatDateTime(rs.LongTimeFormat, value, rs);
}

std::string DateTimeToStr(TDateTime value, const RegionalSettings& rs) {
    std::string text = DateToStr(value, rs);
    // Split rounds, so a value less than half a millisecond from midnight also shows the date
    // alone, and it is the date that DecodeDate rounds to.
    if (Split(value).msOfDay != 0) {
        text += ' ';
        text += TimeToStr(value, rs);
    }
    return text;
}

uint32_t GetTickCount() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const auto ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec / 1'000'000);
    // The count starts again at 0 after 2^32 ms, about 49.7 days. An interval is still right
    // across the wrap when two ticks are subtracted as uint32_t, as long as it is shorter than
    // that.
    return static_cast<uint32_t>(ms); // wraps like the system's 32-bit tick count
}

} // namespace vexa
