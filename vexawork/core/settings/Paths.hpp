// Directory names from the settings. They are POSIX paths; where the
// program appends a file name it first makes sure the directory ends in "/"
// (a backslash is an ordinary character here, not a separator).
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The directory with a "/" appended when it does not end in one (an empty
// text becomes "/", as the root of the file system).
std::string IncludeTrailingPathDelimiter(std::string_view directory);

// Whether the path names an existing directory (links followed).
bool DirectoryExists(const std::string& path);

} // namespace vexa
