/*
 * Brings directory names to the form with a final slash and tests whether a directory exists, with
 * an empty path counting as none.
 */
#include "settings/Paths.hpp"

#include <sys/stat.h>

namespace vexa {

std::string IncludeTrailingPathDelimiter(std::string_view directory) {
    std::string result(directory);
    if (result.empty() || result.back() != '/') result += '/';
    return result;
}

bool DirectoryExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace vexa
