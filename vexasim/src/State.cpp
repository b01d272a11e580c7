/*
 * Keeps the count of deleted loggers in a one-line text file, read strictly and replaced as a
 * whole.
 */
#include "State.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace vexasim {

namespace {

constexpr std::string_view kKey = "DELETED=";

} // namespace

uint32_t ReadDeletedCount(const std::string& path) {
    std::error_code missing;
    // Only a file known to be absent means 0; if its existence cannot be told, the open below
    // decides.
    if (!std::filesystem::exists(path, missing) && !missing) return 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the state file " + path);
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    uint32_t count = 0;
    const char* end = text.data() + text.size();
    if (!text.starts_with(kKey))
        throw std::runtime_error("the state file " + path + " does not begin with " + std::string(kKey));
    const auto [ptr, ec] = std::from_chars(text.data() + kKey.size(), end, count);
    // Refuses an empty number, anything after it, and a value over 32 bits: "DELETED=3x" stops at
    // the "x", so `ptr` is not `end`.
    if (ec != std::errc() || ptr != end || text.size() == kKey.size())
        throw std::runtime_error("the state file " + path + " holds no count: '" + text + "'");
    return count;
}

void WriteDeletedCount(const std::string& path, uint32_t count) {
    const std::string fresh = path + ".new";
    {
        std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
        file << kKey << count << '\n';
        // Flushing first makes a full disk show in the test below, before the rename gives up the
        // old file.
        file.flush();
        if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + fresh);
    }
    if (std::rename(fresh.c_str(), path.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot replace the state file " + path);
}

} // namespace vexasim
