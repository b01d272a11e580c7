/*
 * Translates strftime patterns into the program's own date-time notation, one conversion at a
 * time. Minutes become "n" because "m" stands for the month. While translating, it notes whether a
 * 12-hour clock and a day-half marker occurred, since the end of the pattern depends on both. A
 * second function picks the separator out of a translated pattern.
 */
#include "StrftimePattern.hpp"

namespace vexa {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The pattern for one conversion letter; twelveHour is set for %I and %l,
// marker for %p and %P.
std::string_view PatternFor(char conversion, bool noPadding, bool& twelveHour, bool& marker) {
    switch (conversion) {
    case 'd':
        return noPadding ? "d" : "dd";
    case 'e':
        return "d";
    case 'm':
        return noPadding ? "m" : "mm";
    case 'Y':
        return "yyyy";
    case 'y':
        return "yy";
    case 'H':
        return noPadding ? "h" : "hh";
    case 'k':
        return "h";
    case 'I':
        twelveHour = true;
        return noPadding ? "h" : "hh";
    case 'l':
        twelveHour = true;
        return "h";
    case 'M':
        return noPadding ? "n" : "nn";
    case 'S':
        return noPadding ? "s" : "ss";
    case 'p':
    case 'P':
        marker = true;
        return "ampm";
    case 'T':
        return "hh:nn:ss";
    case 'D':
        return "mm/dd/yy";
    case 'F':
        return "yyyy-mm-dd";
    case 'r':
        twelveHour = true;
        marker = true;
        return "hh:nn:ss ampm";
    case 'R':
        return "hh:nn";
    case 'n':
    case 't':
        return " ";
    case '%':
        return "%";
    default:
        return "";
    }
}

} // namespace

std::string StrftimeToPattern(std::string_view strftimePattern) {
    std::string result;
    bool twelveHour = false;
    bool marker = false;
    bool inQuote = false;
    // Quoted runs cover letters only and must be closed before anything else is added, or pattern
    // letters would become literal: "%d de %m" gives dd "de" mm.
    auto closeQuote = [&] {
        if (inQuote) result += '"';
        inQuote = false;
    };

    for (size_t i = 0; i < strftimePattern.size(); ++i) {
        const char c = strftimePattern[i];
        if (c != '%') {
            // Letters must not be taken for pattern letters; a literal double
            // quote cannot be expressed in a double-quoted run.
            if (IsAsciiLetter(c)) {
                if (!inQuote) result += '"';
                inQuote = true;
                result += c;
            } else if (c != '"') {
                closeQuote();
                result += c;
            }
            continue;
        }
        closeQuote();
        ++i;
        bool noPadding = false;
        // glibc flags, a field width and the E/O modifiers.
        while (i < strftimePattern.size() &&
               std::string_view("_-0^#").find(strftimePattern[i]) != std::string_view::npos) {
            // Only "-" changes the result: "%-d" gives "d", while "%02d" and "%Od" both give "dd".
            if (strftimePattern[i] == '-') noPadding = true;
            ++i;
        }
        while (i < strftimePattern.size() && strftimePattern[i] >= '0' && strftimePattern[i] <= '9')
            ++i;
        if (i < strftimePattern.size() && (strftimePattern[i] == 'E' || strftimePattern[i] == 'O')) ++i;
        // A pattern that breaks off inside a conversion loses that conversion.
        if (i >= strftimePattern.size()) break;
        result += PatternFor(strftimePattern[i], noPadding, twelveHour, marker);
    }
    closeQuote();
    // Without a marker, 3 and 15 o'clock would look the same, so "%I:%M" becomes "hh:nn ampm".
    if (twelveHour && !marker) result += " ampm";
    return result;
}

char FirstSeparator(std::string_view pattern, char fallback) {
    for (char c : pattern) {
        // In "dd.mm.yyyy" this finds the "."; a pattern of letters and quotes alone ends in the
        // fallback.
        if (!IsAsciiLetter(c) && c != '"' && c != '\'') return c;
    }
    return fallback;
}

} // namespace vexa
