// Regional settings (short date, long time, separators) read from the process
// locale once. The program and the protocol driver use the same values.
#pragma once

#include <string>

namespace vexa {

struct RegionalSettings {
    // Patterns in the system's notation: yyyy yy mm m dd d hh h nn ss zzz
    // and "ampm" for an AM/PM marker; other characters stand as they are.
    std::string ShortDateFormat = "dd.mm.yyyy";
    std::string LongTimeFormat = "hh:nn:ss";
    char DateSeparator = '.';
    char TimeSeparator = ':';
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";

    // Reads LC_TIME and LC_NUMERIC of the named locale ("" = from the
    // environment, as setlocale does). Falls back to the C locale's values
    // when the locale does not exist.
    static RegionalSettings FromLocale(const std::string& localeName);

    // The settings of the process locale (LC_ALL/LC_TIME/LC_NUMERIC/LANG),
    // read on first use and kept for the life of the process.
    static const RegionalSettings& Current();

    // Replaces what Current() returns; for tests only.
    static void OverrideCurrentForTesting(const RegionalSettings& settings);
};

} // namespace vexa
