// A program of the build run as a child process, the way a script or a
// service starts it: arguments, environment entries that replace the
// inherited ones, standard input from a text (or /dev/null), standard output
// and error collected in files, so a child that writes much never blocks on
// a full pipe while the test waits for something else.
#pragma once

#include "TestFiles.hpp"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::testsupport {

// NAME -> value; replaces the inherited entry of that name.
using Environment = std::map<std::string, std::string>;

struct ProcessResult {
    int ExitCode = -1; // -1 when it did not exit by itself
    int Signal = 0;    // the signal that ended it, or 0
    std::string Out;
    std::string Err;
};

class ChildProcess {
public:
    // `program` without a slash is taken from BinDir(). Throws when it
    // cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const Environment& environment = {}, const std::optional<std::string>& input = std::nullopt);
    // Kills a child that still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running() const { return pid_ > 0; }
    // Sends a signal to a running child; false when it has ended already.
    bool SendSignal(int signal);
    // Waits until the child has ended by itself or `deadline` has come;
    // true when it ended.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);
    // Waits until the child's standard output holds `text` (woken by its
    // writes and by its end) or `deadline` has come; true when it holds.
    bool WaitForOutput(const std::string& text, std::chrono::steady_clock::time_point deadline);
    // A descriptor that becomes readable when the child ends, for a wait on
    // several things at once; -1 once it has been reaped.
    int EndFd() const { return endFd_; }
    // Ended by now (reaped or not), without waiting.
    bool HasEnded() const;
    // Waits for the end without a limit.
    ProcessResult Finish();
    // SIGKILL (a hard crash) and reap.
    ProcessResult Kill();

    // What the child wrote so far (all of it once it has ended).
    std::string Out() const { return ReadFile(outPath_); }
    const std::string& OutPath() const { return outPath_; }
    std::string Err() const { return ReadFile(errPath_); }
    // Valid once the child has ended.
    int ExitCode() const { return result_.ExitCode; }

private:
    void Reap(int options);
    ProcessResult Result() const;

    TempDir dir_;
    std::string outPath_;
    std::string errPath_;
    pid_t pid_ = -1;
    int endFd_ = -1; // the child's pidfd
    ProcessResult result_;
};

// Starts the program and waits for its end.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const Environment& environment = {},
                         const std::optional<std::string>& input = std::nullopt);

} // namespace vexa::testsupport
