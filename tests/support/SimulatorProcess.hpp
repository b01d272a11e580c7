// vexasim as a child process in a temporary directory of its own (also its
// XDG_RUNTIME_DIR, so its port registration stays there): a scenario, a link
// to its pseudo-terminal and a journal the tests wait on.
#pragma once

#include "ChildProcess.hpp"
#include "TestFiles.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::testsupport {

// A scenario given as JSON text rather than as a file.
struct ScenarioText {
    std::string Json;
};

// A recorded serial trace that the simulator replays (--replay).
struct ReplayTrace {
    std::string Path;
};

class SimulatorProcess {
public:
    // Starts $VEXA_BIN_DIR/vexasim with the scenario file and the extra
    // options and waits for its READY line; throws when it does not come.
    explicit SimulatorProcess(const std::string& scenarioPath,
                              const std::vector<std::string>& extraArgs = {});
    // The same with the scenario written into the simulator's directory.
    explicit SimulatorProcess(const ScenarioText& scenario, const std::vector<std::string>& extraArgs = {});
    // vexasim --replay with the trace and the extra options (--session, --speed).
    explicit SimulatorProcess(const ReplayTrace& trace, const std::vector<std::string>& extraArgs = {});
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    const std::string& LinkPath() const { return linkPath_; }
    const std::string& JournalPath() const { return journalPath_; }
    // The directory the simulator registers its port below (XDG_RUNTIME_DIR).
    const std::string& RuntimeDir() const { return dir_.Path(); }
    std::string RegistrationPath() const;
    pid_t Pid() const { return child_ ? child_->Pid() : -1; }
    // Readable once the simulator has ended (-1 when it is reaped).
    int EndFd() const { return child_ ? child_->EndFd() : -1; }
    bool HasEnded() const { return !child_ || child_->HasEnded(); }

    std::vector<std::string> Journal() const { return ReadLines(journalPath_); }
    // The journal once it holds `line` (the simulator journals some events
    // after it has answered, or answers them with silence); throws when it
    // does not come within a generous time.
    std::vector<std::string> WaitForJournal(const std::string& line) const;
    // The same for a line that begins with `prefix`.
    std::vector<std::string> WaitForJournalPrefix(const std::string& prefix) const;
    // The same for at least `count` lines that begin with `prefix`.
    std::vector<std::string> WaitForJournalCount(const std::string& prefix, size_t count) const;

    // SIGTERM and wait for the end (what the simulator said, how it ended);
    // an empty result when it has ended already.
    ProcessResult Stop();
    // SIGKILL: the Vexa vanishes from the line at once, with no last words.
    void Kill();

    // Generous, so a slow machine never fails a test by waiting too little.
    static constexpr std::chrono::seconds kReadyWait{30};
    static constexpr std::chrono::seconds kJournalWait{10};

private:
    void Start(std::vector<std::string> args, const std::vector<std::string>& extraArgs);

    TempDir dir_;
    std::string linkPath_;
    std::string journalPath_;
    std::optional<ChildProcess> child_;
};

} // namespace vexa::testsupport
