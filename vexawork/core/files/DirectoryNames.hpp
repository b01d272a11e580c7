// The names in a directory, for the name searches. Compared without regard
// to letter case (ASCII), as on the platform the file names come from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The upper-cased names of every entry in directory ("" = current directory).
// A directory that cannot be listed gives no names: the writer then reports
// the real problem, and never replaces a file whatever the search found.
std::vector<std::string> ListUpperCaseNames(const std::string& directory);

std::string AsciiUpper(std::string_view text);

} // namespace vexa
