// Date-time values: a double counting days since 1899-12-30 00:00 local
// time, the time of day as the fraction (25569.0 is 1970-01-01).
#pragma once

#include "vexa/common/RegionalSettings.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

using TDateTime = double;

constexpr TDateTime kUnixDateDelta = 25569.0;

struct DateParts {
    int Year = 0, Month = 0, Day = 0;
};
struct TimeParts {
    int Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Raise EConvertError "Ungültiges Argument zum Codieren des Datums" /
// "Ungültiges Argument zum Codieren der Uhrzeit" for impossible values
// (years 1..9999, hours 0..23, minutes and seconds 0..59, ms 0..999).
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int milliSecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int milliSecond, TDateTime& result);

// Decoding rounds to the nearest millisecond.
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// The local wall clock now.
TDateTime Now();
// Seconds since 1970-01-01 00:00:00 to a date-time (no time-zone shift).
TDateTime UnixToDateTime(int64_t seconds);

// Formats with a pattern in the system's notation:
//   yyyy four-digit year, yy two-digit year, mm/m month, dd/d day,
//   hh/h hour, nn/n minute, ss/s second, zzz/z milliseconds,
//   "ampm" the AM/PM string (and hh then counts 1..12),
//   "/" the date separator and ":" the time separator of the settings,
//   text in double or single quotes literally; every other character as is.
// An "m"/"mm" right after an "h"/"hh" (with only separators between) means
// minutes, as in the system's own patterns.
std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const RegionalSettings& rs = RegionalSettings::Current());

// Short date, a blank and the long time; the date alone when the time of
// day is exactly 00:00:00.
std::string DateTimeToStr(TDateTime value, const RegionalSettings& rs = RegionalSettings::Current());
std::string DateToStr(TDateTime value, const RegionalSettings& rs = RegionalSettings::Current());
std::string TimeToStr(TDateTime value, const RegionalSettings& rs = RegionalSettings::Current());

// Reads a date and time as the user writes them in the regional format
// (short date order, the date separator, optionally a blank and a time with
// the time separator). Raises EConvertError
// "'%s' ist keine gültige Datums- und Uhrzeitangabe" when it is not one.
// The date needs all three parts, in the order of the short date pattern;
// years of one or two digits are 2000-2049 (00-49) and 1950-1999 (50-99).
// The time has two or three parts (hh:nn or hh:nn:ss) and may end with the
// AM/PM string (or "AM"/"PM"). Blanks around the parts are allowed.
TDateTime StrToDateTime(std::string_view text, const RegionalSettings& rs = RegionalSettings::Current());
bool TryStrToDateTime(std::string_view text, TDateTime& result,
                      const RegionalSettings& rs = RegionalSettings::Current());

// Milliseconds of CLOCK_MONOTONIC as an unsigned 32-bit tick count.
uint32_t GetTickCount();

} // namespace vexa
