// The text of one settings file: lines NAME=VALUE. Names are compared
// without regard to ASCII case; blanks around names and values do not
// count; empty lines, lines starting with '#' or ';' and lines without '='
// are kept as they are but hold no value. CR LF line ends and a UTF-8 byte
// order mark at the start are accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// The value of the first line that names `name`, or nothing.
std::optional<std::string> FindConfValue(std::string_view text, std::string_view name);

// The text with the first line that names `name` replaced by "name=value"
// (or that line appended); every other line, comments included, stays.
std::string SetConfValue(std::string_view text, std::string_view name, std::string_view value);

// Whether a name or a value survives a write and a read unchanged.
bool IsStorableConfName(std::string_view name);
bool IsStorableConfValue(std::string_view value);

} // namespace vexa
