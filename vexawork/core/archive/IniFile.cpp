/*
 * Looks up values in INI text by scanning it from the top, without building a table. ForEachLine
 * cuts the text into trimmed lines for a visitor; the section list and FindValue both rest on it
 * and so agree on what a line and a section are. ReadString loads the file for each lookup and
 * falls back to the caller's default, and ReadInteger converts what ReadString returns.
 */
#include "archive/IniFile.hpp"

#include "vexa/common/Convert.hpp"
#include "vexa/common/Text.hpp"

#include <fstream>
#include <iterator>

namespace vexa {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool ReadWholeFile(const std::string& fileName, std::string& content) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Calls `visit` with every line trimmed, without its line end, comments and
// blank lines left out.
template <typename Visit> void ForEachLine(std::string_view content, Visit visit) {
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A last line without a line feed is still visited; the empty view then ends the loop.
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';') continue;
        // A visitor returns false to end the scan early.
        if (!visit(line)) return;
    }
}

std::string_view SectionName(std::string_view line) {
    const auto close = line.find(']');
    // In "[ KYTO20 ]" the bracket is at index 9, so 8 characters are taken and trimmed to
    // "KYTO20". Without a closing bracket the rest of the line is the name.
    return TrimBlanks(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
}

} // namespace

bool TIniFile::ReadContent(std::string& content) const {
    return ReadWholeFile(fileName_, content);
}

std::vector<std::string> TIniFile::SectionNames(std::string_view content) {
    std::vector<std::string> names;
    ForEachLine(content, [&](std::string_view line) {
        if (line.front() != '[') return true;
        const std::string_view name = SectionName(line);
        for (const std::string& known : names)
            if (SameText(known, name)) return true;
        names.emplace_back(name);
        return true;
    });
    return names;
}

bool TIniFile::FindValue(std::string_view content, std::string_view section, std::string_view key,
                         std::string& value) {
    bool inSection = false;
    bool found = false;
    ForEachLine(content, [&](std::string_view line) {
        if (line.front() == '[') {
            // Only the first section of a name counts.
            if (inSection) return false;
            inSection = SameText(SectionName(line), section);
            return true;
        }
        if (!inSection) return true;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return true;
        if (!SameText(TrimBlanks(line.substr(0, equals)), key)) return true;
        // The value may itself contain "=". Trimming comes before the cut, so a value cut at the
        // limit can end in a blank.
        value.assign(TrimBlanks(line.substr(equals + 1)).substr(0, kIniValueMaxLength));
        found = true;
        return false;
    });
    return found;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    std::string content;
    std::string value;
    // A key with an empty value counts as found and returns the empty text, not def.
    if (ReadWholeFile(fileName_, content) && FindValue(content, section, key, value)) return value;
    return std::string(def);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    const std::string text = ReadString(section, key, "");
    if (text.empty()) return def;
    return StrToIntDef(text, def);
}

} // namespace vexa
