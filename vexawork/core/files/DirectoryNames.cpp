/*
 * Collects a directory's entry names, each passed through AsciiUpper, so that callers can compare
 * them as plain strings in one letter case.
 */
#include "files/DirectoryNames.hpp"

#include <filesystem>
#include <system_error>

namespace vexa {

std::string AsciiUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

std::vector<std::string> ListUpperCaseNames(const std::string& directory) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), error);
    // The error_code form keeps a failed step from throwing; names read before it are still
    // returned.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        names.push_back(AsciiUpper(it->path().filename().string()));
    }
    return names;
}

} // namespace vexa
