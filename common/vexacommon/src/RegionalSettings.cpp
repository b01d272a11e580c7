// Regional settings from the POSIX locale database. The locale is opened with
// newlocale() so that nothing here depends on (or changes) the global C locale.
#include "vexa/common/RegionalSettings.hpp"

#include "StrftimePattern.hpp"

#include <langinfo.h>
#include <locale.h>

namespace vexa {

namespace {

// Only single-byte ASCII separators fit the char fields; a multi-byte one
// (e.g. a narrow no-break space as thousands separator) becomes the fallback.
char SingleAsciiChar(const char* text, char fallback) {
    if (text == nullptr || text[0] == '\0' || text[1] != '\0') return fallback;
    const auto c = static_cast<unsigned char>(text[0]);
    return c < 0x80 ? text[0] : fallback;
}

std::string TextOrDefault(const char* text, const char* fallback) {
    return (text != nullptr && text[0] != '\0') ? std::string(text) : std::string(fallback);
}

RegionalSettings ReadSettings(locale_t loc) {
    RegionalSettings rs;
    rs.ShortDateFormat = StrftimeToPattern(nl_langinfo_l(D_FMT, loc));
    rs.LongTimeFormat = StrftimeToPattern(nl_langinfo_l(T_FMT, loc));
    rs.DateSeparator = FirstSeparator(rs.ShortDateFormat, '/');
    rs.TimeSeparator = FirstSeparator(rs.LongTimeFormat, ':');
    rs.DecimalSeparator = SingleAsciiChar(nl_langinfo_l(RADIXCHAR, loc), '.');
    const char fallbackThousands = rs.DecimalSeparator == ',' ? '.' : ',';
    rs.ThousandSeparator = SingleAsciiChar(nl_langinfo_l(THOUSEP, loc), fallbackThousands);
    rs.TimeAMString = TextOrDefault(nl_langinfo_l(AM_STR, loc), "AM");
    rs.TimePMString = TextOrDefault(nl_langinfo_l(PM_STR, loc), "PM");
    return rs;
}

RegionalSettings& CurrentStorage() {
    static RegionalSettings settings = RegionalSettings::FromLocale("");
    return settings;
}

} // namespace

RegionalSettings RegionalSettings::FromLocale(const std::string& localeName) {
    locale_t loc = newlocale(LC_ALL_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) {
        // Only the two categories we read need to exist; the rest come from "C".
        locale_t base = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (base == static_cast<locale_t>(nullptr)) return RegionalSettings{};
        loc = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK, localeName.c_str(), base);
        if (loc == static_cast<locale_t>(nullptr)) loc = base; // base stays ours on failure
    }
    RegionalSettings rs = ReadSettings(loc);
    freelocale(loc);
    return rs;
}

const RegionalSettings& RegionalSettings::Current() {
    return CurrentStorage();
}

void RegionalSettings::OverrideCurrentForTesting(const RegionalSettings& settings) {
    CurrentStorage() = settings;
}

} // namespace vexa
