// TIniFile: read-only access to an INI file such as ARCHIV.DEF, by the rules
// the definition files were always written for:
//   - "[name]" starts a section; "KEY=value" lines belong to the last one;
//     lines whose first non-blank character is ";" are comments.
//   - Section and key names match without regard to case (ASCII letters).
//   - A value is everything after the first "=", blanks and tabs removed at
//     both ends, at most kIniValueMaxLength characters. Nothing else is done
//     to it: no quotes are removed, no ";" or "#" inside it starts a comment,
//     no escapes, no list splitting, no continuation lines.
//   - A section name that occurs twice: only the first section counts; a key
//     that occurs twice in it: the first line counts.
//
// The file is read again at every lookup, so that an administrator's edit
// takes effect for the next archive without restarting the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

inline constexpr std::size_t kIniValueMaxLength = 2047;

class TIniFile {
public:
    explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }

    // The value, or def when the file, the section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;

    // The value read as an integer: decimal, or hexadecimal after "0x", "0X"
    // or "$". def when the key is missing or its value is not such a number.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;

    // The whole file; false when it cannot be read.
    bool ReadContent(std::string& content) const;

    // The lookup on file content already in memory; false when the key is
    // not there.
    static bool FindValue(std::string_view content, std::string_view section, std::string_view key,
                          std::string& value);

    // The names of the sections that count (the first of each name, without
    // regard to case), in file order, as the lookups find them.
    static std::vector<std::string> SectionNames(std::string_view content);

private:
    std::string fileName_;
};

} // namespace vexa
