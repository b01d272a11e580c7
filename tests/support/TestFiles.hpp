// Files and directories of the tests: the build's bin directory, temporary
// directories, reading and writing whole files, journal lines.
#pragma once

#include <string>
#include <vector>

namespace vexa::testsupport {

// Where the build put the programs and both driver libraries: $VEXA_BIN_DIR
// (ctest sets it), else the bin directory of the running program's build.
std::string BinDir();
// vexasim/scenarios/<name> in the source tree.
std::string ScenarioPath(const std::string& name);

// A fresh directory below $TMPDIR (or /tmp), removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&&) = delete;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

bool FileExists(const std::string& path);
// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);
// Writes (replaces) a file, creating its directory.
void WriteTextFile(const std::string& path, const std::string& text);
// The names of the regular files in a directory, sorted.
std::vector<std::string> FilesIn(const std::string& directory);

bool JournalHas(const std::vector<std::string>& lines, const std::string& line);
bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix);
size_t CountLines(const std::vector<std::string>& lines, const std::string& prefix);

} // namespace vexa::testsupport
