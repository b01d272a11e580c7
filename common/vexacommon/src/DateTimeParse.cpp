// Reading date-time texts as the user writes them in the regional format.
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <array>

namespace vexa {

namespace {

// Only A to Z change; other bytes pass through, so WordNoCase ignores case for ASCII letters
// alone.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A cursor over a text that must outlive it. Each read reports whether it matched. A failed Char
// can still have skipped blanks, while a failed WordNoCase leaves the position alone, so
// alternatives can be tried in turn.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }

    // Decimal digits after optional blanks; digits gets their count.
    bool Number(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // Nine digits reach at most 999999999, which still fits an int; a tenth fails the
            // read.
            if (digits == 9) return false; // no field has that many digits
            value = value * 10 + (text_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        return digits > 0;
    }

    bool Char(char c) {
        // When the wanted character is itself a blank, skipping blanks first would swallow it and
        // the match would fail.
        if (c != ' ') SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool WordNoCase(std::string_view word) {
        // An empty word must not match: an empty TimeAMString would otherwise turn each time into
        // a morning one.
        if (word.empty() || text_.size() - pos_ < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (AsciiLower(text_[pos_ + i]) != AsciiLower(word[i])) return false;
        }
        pos_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// The order of day, month and year in a short date pattern, e.g. "dmy".
std::array<char, 3> DateOrder(std::string_view pattern) {
    // A part counts at its first letter, so "dd.mm.yyyy" gives d, m, y. Quoted text is skipped,
    // and parts the pattern lacks go to the end: "mm/yy" gives m, y, d.
    std::array<char, 3> order{};
    size_t count = 0;
    char quote = 0;
    auto add = [&](char part) {
        for (size_t i = 0; i < count; ++i) {
            if (order[i] == part) return;
        }
        order[count++] = part;
    };
    for (char c : pattern) {
        if (quote != 0) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        const char lower = AsciiLower(c);
        if (lower == 'd' || lower == 'm' || lower == 'y') add(lower);
    }
    for (char part : {'d', 'm', 'y'}) {
        if (count < 3) add(part);
    }
    return order;
}

// Reads the parts in pattern order. With "dmy" and ".", "31.12.99" yields day 31, month 12 and
// year 1999. The digit count decides about the century, so "0099" stays year 99. Whether the parts
// form a real date is left to TryEncodeDate.
bool ScanDate(Scanner& scan, const RegionalSettings& rs, TDateTime& date) {
    int day = 0, month = 0, year = 0;
    const std::array<char, 3> order = DateOrder(rs.ShortDateFormat);
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && !scan.Char(rs.DateSeparator)) return false;
        int value = 0, digits = 0;
        if (!scan.Number(value, digits)) return false;
        if (order[i] == 'd') {
            day = value;
        } else if (order[i] == 'm') {
            month = value;
        } else {
            // Two-digit years: 00-49 are 2000-2049, 50-99 are 1950-1999.
            year = digits <= 2 ? (value < 50 ? 2000 + value : 1900 + value) : value;
        }
    }
    return TryEncodeDate(year, month, day, date);
}

bool ScanTime(Scanner& scan, const RegionalSettings& rs, TDateTime& time) {
    int hour = 0, minute = 0, second = 0, digits = 0;
    if (!scan.Number(hour, digits) || !scan.Char(rs.TimeSeparator) || !scan.Number(minute, digits))
        return false;
    // Seconds are optional, but a second separator commits to them: "10:30" passes, "10:30:"
    // fails.
    if (scan.Char(rs.TimeSeparator) && !scan.Number(second, digits)) return false;
    scan.SkipBlanks();
    const bool am = scan.WordNoCase(rs.TimeAMString) || scan.WordNoCase("AM");
    const bool pm = !am && (scan.WordNoCase(rs.TimePMString) || scan.WordNoCase("PM"));
    if (am || pm) {
        if (hour < 1 || hour > 12) return false;
        // The remainder puts 12 AM at 0 and 12 PM at 12; 3 PM becomes 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    return TryEncodeTime(hour, minute, second, 0, time);
}

} // namespace

// The date is required; without a time of day, time stays 0. result is written only on success, so
// a caller's value survives a failed parse. A date of -1 with 06:00 gives -1 - 0.25 = -1.25.
bool TryStrToDateTime(std::string_view text, TDateTime& result, const RegionalSettings& rs) {
    Scanner scan(text);
    TDateTime date = 0;
    if (!ScanDate(scan, rs, date)) return false;
    scan.SkipBlanks();
    TDateTime time = 0;
    if (!scan.AtEnd() && !ScanTime(scan, rs, time)) return false;
    scan.SkipBlanks();
    if (!scan.AtEnd()) return false;
    // Before 1899-12-30 the time of day still counts forward from midnight.
    result = date < 0 ? date - time : date + time;
    return true;
}

TDateTime StrToDateTime(std::string_view text, const RegionalSettings& rs) {
    TDateTime result = 0;
    if (!TryStrToDateTime(text, result, rs)) {
        throw EConvertError(Format(Tr("Common", "'%s' ist keine gültige Datums- und Uhrzeitangabe"), {text}));
    }
    return result;
}

} // namespace vexa
