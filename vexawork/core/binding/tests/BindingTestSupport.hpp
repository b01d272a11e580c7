// Helpers of the binding tests: temporary directories, the built driver
// libraries, whether a library is loaded, a silent pseudo-terminal and
// vexasim as a child process.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::testing {

// $VEXA_BIN_DIR, where the build put serdrv32.so, protdrv32.so and vexasim.
std::string BinDir();
// The directory of the fake driver libraries of these tests.
std::string FakeDriverDir();
bool FileExists(const std::string& path);
void CopyFile(const std::string& from, const std::string& to);
std::vector<std::string> ReadLines(const std::string& path);

// Whether the library at path is loaded in this process (RTLD_NOLOAD).
bool IsLoaded(const std::string& path);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A pseudo-terminal whose far end nobody answers; Path() is the port.
class SilentPty {
public:
    SilentPty();
    ~SilentPty();
    SilentPty(const SilentPty&) = delete;
    SilentPty& operator=(const SilentPty&) = delete;
    const std::string& Path() const { return path_; }

private:
    int master_ = -1;
    std::string path_;
};

// vexasim with a scenario, a link (the port) and a journal.
class SimulatedVexa {
public:
    explicit SimulatedVexa(const std::string& scenarioJson);
    ~SimulatedVexa();
    SimulatedVexa(const SimulatedVexa&) = delete;
    SimulatedVexa& operator=(const SimulatedVexa&) = delete;

    const std::string& LinkPath() const { return linkPath_; }
    std::vector<std::string> Journal() const { return ReadLines(journalPath_); }
    // The journal once a line starts with prefix, or as it stands after a
    // generous wait (the simulator journals some events after answering).
    std::vector<std::string> WaitForJournal(const std::string& prefix) const;

private:
    void Stop();

    TempDir dir_;
    std::string linkPath_;
    std::string journalPath_;
    pid_t pid_ = -1;
    int stdout_ = -1;
};

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix);

} // namespace vexa::testing
