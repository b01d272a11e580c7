// vexasim as a child process in a temporary directory of its own, with a
// scenario, a link to its pseudo-terminal and a journal.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::prot::integration {

std::string BinDir();
bool FileExists(const std::string& path);

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class SimulatedVexa {
public:
    // Writes the scenario into a temporary directory, starts vexasim with
    // the extra arguments and waits for its "READY" line. Throws when it
    // does not get ready.
    SimulatedVexa(const std::string& scenarioJson, const std::vector<std::string>& extraArgs = {});
    ~SimulatedVexa();
    SimulatedVexa(const SimulatedVexa&) = delete;
    SimulatedVexa& operator=(const SimulatedVexa&) = delete;

    const std::string& LinkPath() const { return linkPath_; }
    std::vector<std::string> Journal() const;
    // The journal once it holds a line starting with `prefix` (the simulator
    // writes some events after it has answered), or as it stands after a
    // generous wait.
    std::vector<std::string> WaitForJournal(const std::string& prefix) const {
        return WaitForJournalCount(prefix, 1);
    }
    // The journal once it holds at least `count` lines starting with `prefix`.
    std::vector<std::string> WaitForJournalCount(const std::string& prefix, long count) const;

private:
    void Stop();

    TempDirectory dir_;
    std::string linkPath_;
    std::string journalPath_;
    pid_t pid_ = -1;
    int stdout_ = -1;
};

} // namespace vexa::prot::integration
