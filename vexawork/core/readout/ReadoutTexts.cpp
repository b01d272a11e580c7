/*
 * Reduces the rows of an archive to the period shown in messages: each row yields a time stamp,
 * the period keeps the first and last, and the text is built from those, with 0 meaning "no time
 * stamp" throughout.
 */
#include "readout/ReadoutTexts.hpp"

#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"

namespace vexa {

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    // Without the empty check, a bare name would become a path under the root.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

namespace {

// The blank-separated words at the start of a text, at most two.
std::vector<std::string_view> LeadingWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (words.size() < 2) {
        pos = text.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos) break;
        // The last word has no blank after it; npos is clamped to the text's end.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

} // namespace

TDateTime RowTimeStamp(std::string_view row) {
    const std::size_t tab = row.find('\t');
    if (tab == std::string_view::npos) return 0;
    std::string_view field = row.substr(tab + 1);
    field = field.substr(0, std::min(field.find_first_of("\t\r\n"), field.size()));

    const std::vector<std::string_view> words = LeadingWords(field);
    TDateTime stamp = 0;
    if (words.size() == 2) {
        const std::string dateAndTime = std::string(words[0]) + " " + std::string(words[1]);
        if (TryStrToDateTime(dateAndTime, stamp)) return stamp;
    }
    // An unreadable second word costs only the time, not the date.
    if (!words.empty() && TryStrToDateTime(words[0], stamp)) return stamp;
    return 0;
}

void RowPeriod::Add(TDateTime stamp) {
    if (stamp == 0) return;
    // Row order counts, not size: stamps 5, 3, 4 give First 5 and Last 4.
    if (First == 0) First = stamp;
    Last = stamp;
}

std::string PeriodText(const RowPeriod& period) {
    if (period.First == 0) return {};
    return Format(" (%s-%s)", {DateTimeToStr(period.First), DateTimeToStr(period.Last)});
}

} // namespace vexa
