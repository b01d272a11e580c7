#include "settings/ConfText.hpp"

#include "vexa/common/Text.hpp"

namespace vexa {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

struct ParsedLine {
    bool holdsValue = false;
    std::string_view name;
    std::string_view value;
};

ParsedLine ParseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view content = TrimBlanks(line);
    if (content.empty() || content.front() == '#' || content.front() == ';') return {};
    const size_t equals = content.find('=');
    if (equals == std::string_view::npos) return {};
    return {true, TrimBlanks(content.substr(0, equals)), TrimBlanks(content.substr(equals + 1))};
}

// The UTF-8 byte order mark that some editors put in front of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Calls visit(line, lineStart) for every line; lines exclude their '\n'.
// A byte order mark before the first line belongs to no line, so that the
// first name is read as written and the mark survives a rewrite.
template <typename Visit> void ForEachLine(std::string_view text, Visit visit) {
    size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (!visit(text.substr(start, stop - start), start)) return;
        start = stop + 1;
    }
}

} // namespace

std::optional<std::string> FindConfValue(std::string_view text, std::string_view name) {
    std::optional<std::string> result;
    ForEachLine(text, [&](std::string_view line, size_t) {
        const ParsedLine parsed = ParseLine(line);
        if (parsed.holdsValue && SameText(parsed.name, name)) {
            result = std::string(parsed.value);
            return false;
        }
        return true;
    });
    return result;
}

std::string SetConfValue(std::string_view text, std::string_view name, std::string_view value) {
    const std::string newLine = std::string(name) + "=" + std::string(value);
    std::optional<std::pair<size_t, size_t>> found; // start and length of the line
    ForEachLine(text, [&](std::string_view line, size_t start) {
        const ParsedLine parsed = ParseLine(line);
        if (parsed.holdsValue && SameText(parsed.name, name)) {
            // Keep a CR LF file in CR LF.
            const size_t length = !line.empty() && line.back() == '\r' ? line.size() - 1 : line.size();
            found = std::make_pair(start, length);
            return false;
        }
        return true;
    });
    std::string result(text);
    if (found) return result.replace(found->first, found->second, newLine);
    if (!result.empty() && result.back() != '\n') result += '\n';
    return result + newLine + "\n";
}

bool IsStorableConfName(std::string_view name) {
    if (name.empty() || name != TrimBlanks(name) || name.front() == '#' || name.front() == ';') return false;
    return name.find_first_of(std::string_view("=\r\n\0", 4)) == std::string_view::npos;
}

bool IsStorableConfValue(std::string_view value) {
    if (value != TrimBlanks(value)) return false;
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace vexa
