// Runs the built vexacli readout against vexasim the way a script would: its
// own settings and output directories below one temporary directory, its
// output into files there, and the child under the caller's control (wait for
// it, or kill it at a chosen moment).
#pragma once

#include "SimulatorProcess.hpp"

#include <chrono>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::crash {

// Directories and settings of one readout setup: arc, temp, log, hex and the
// settings tree that XDG_CONFIG_DIRS and XDG_CONFIG_HOME point at.
class ReadoutSetup {
public:
    ReadoutSetup();

    std::string ArcPath() const { return dir_.Path() + "/arc"; }
    std::string TempPath() const { return dir_.Path() + "/temp"; }
    std::string LogPath() const { return dir_.Path() + "/log"; }
    std::string Root() const { return dir_.Path(); }
    // NAME=VALUE entries that replace the inherited ones for vexacli.
    std::vector<std::string> Environment() const;

private:
    vexasim::testing::TempDir dir_;
};

// One `vexacli readout --yes --port <link>`; standard input is /dev/null,
// standard output and error go to files beside the setup.
class ReadoutChild {
public:
    ReadoutChild(const ReadoutSetup& setup, const std::string& port, int runNumber);
    ~ReadoutChild();
    ReadoutChild(const ReadoutChild&) = delete;
    ReadoutChild& operator=(const ReadoutChild&) = delete;

    // Waits until the child has ended by itself or `deadline` has come;
    // true when it ended.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);
    // Waits without a limit.
    void Wait();
    // SIGKILL and reap.
    void Kill();
    // Sends a signal (SIGINT: the person's Ctrl-C) to a child still running.
    void Signal(int signal);

    bool Exited() const { return pid_ < 0; }
    // Exit code of a child that ended by itself; -1 when it was killed or
    // died of a signal.
    int ExitCode() const { return exitCode_; }
    std::string Output() const;
    std::string Errors() const;

private:
    void Reap(int options);

    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::string outPath_;
    std::string errPath_;
};

// The totals of the simulator's "END rx=<n> tx=<n> wait_ms=<n>" and
// "PACING late_us=<n>" lines.
struct LineTotals {
    uint64_t Bytes = 0;
    uint64_t WaitedMs = 0;
    uint64_t LateUs = 0;
    size_t Connections = 0;
};
LineTotals SumLineTotals(const std::vector<std::string>& journal);

// The device texts of the journal's "DELETE <letter> <device>" lines, in order.
std::vector<std::string> DeletedDevices(const std::vector<std::string>& journal);

// Figures with a decimal point whatever the locale says.
std::string Fixed(double value, int decimals);

} // namespace vexa::crash
