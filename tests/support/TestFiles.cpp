/*
 * Helpers with which the tests find the built programs, keep temporary directories, read and write
 * whole files and search journal lines. Reading is lenient, as an unreadable file gives empty text
 * and no lines, whereas writing throws. The line searches work on a list already read and never
 * touch the file.
 */
#include "TestFiles.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace vexa::testsupport {

std::string BinDir() {
    // An empty variable counts as unset.
    if (const char* dir = std::getenv("VEXA_BIN_DIR"); dir != nullptr && *dir != '\0') return dir;
    // Started by hand: a benchmark lies in bin itself, a test program in a
    // directory beside it.
    const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program in /build/bin finds vexasim beside it and yields /build/bin; one in /build/tests
    // goes up one level and yields /build/bin too.
    if (std::filesystem::exists(own / "vexasim")) return own.string();
    return (own.parent_path() / "bin").string();
}

std::string ScenarioPath(const std::string& name) {
    return std::string(VEXA_SCENARIO_DIR) + "/" + name;
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vexa-test-XXXXXX";
    // mkdtemp replaces the six X in place, so pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    path_ = pattern;
}

TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) {
    // An empty path marks the source as owning nothing; otherwise its destructor would delete the
    // directory now held here.
    other.path_.clear();
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool FileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(path));
    // A last line without a newline is returned too, so a journal read in mid-write can end in a
    // partial line.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

void WriteTextFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> FilesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so sorting makes results comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Compares whole lines, unlike the two prefix searches below.
bool JournalHas(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return CountLines(lines, prefix) > 0;
}

size_t CountLines(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

} // namespace vexa::testsupport
