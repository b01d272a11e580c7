// Replay of a recorded session: the Vexa's side of a serial trace served on
// the line. The bytes the program sent are expected in the recorded order,
// the Vexa's bytes answered with the recorded pauses, a recorded lost line
// becomes a hang-up; the first difference stops the replay with a report.
#pragma once

#include "Journal.hpp"
#include "Line.hpp"
#include "TraceReader.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace vexasim {

struct ReplayOptions {
    // Pauses shorter than the driver's single read (its internal wait) are
    // divided by this; longer ones, which the program's time-outs measure,
    // are kept as recorded.
    double Speed = 1.0;
    // How much longer than recorded the program may take to send a byte
    // before the replay reports that nothing came.
    std::chrono::milliseconds Grace{30'000};
};

enum class ReplayOutcome {
    Running,
    Completed,      // every event of the session was replayed
    Diverged,       // the program sent something else than recorded
    BeyondRecording // the program went on after the recording's end
};

// Exit codes of vexasim --replay.
inline constexpr int kReplayExitCompleted = 0;
inline constexpr int kReplayExitDiverged = 3;
inline constexpr int kReplayExitBeyondRecording = 4;
inline constexpr int kReplayExitUnfinished = 5;

int ReplayExitCode(ReplayOutcome outcome);

// The pause the replay keeps for a recorded pause of `recordedUs`: shorter
// than the driver's single read (`internalWaitUs`) it is divided by `speed`;
// as long or longer it is kept, since a time-out of the program measures it.
// A negative pause (stamps out of order) is none.
int64_t ReplayPauseUs(int64_t recordedUs, int64_t internalWaitUs, double speed);

class TraceReplay {
public:
    // `sessionIndex` counts from 0; throws std::invalid_argument when the
    // trace has no such session.
    TraceReplay(const Trace& trace, size_t sessionIndex, Line& line, Journal& journal, ReplayOptions options,
                std::FILE* report);

    // Where Serve hands the line back to its owner.
    struct LineChange {
        enum class Kind { HangUp, Replug } What;
        size_t LineNumber;
    };

    // Serves the recording. Returns at a recorded lost line, where the owner
    // hangs up and calls Serve again, and at the program's next opening of
    // the port after it, where the owner brings a new port and calls Serve
    // again; nothing once the replay has ended (Outcome tells how).
    std::optional<LineChange> Serve();
    ReplayOutcome Outcome() const { return outcome_; }

private:
    using TimePoint = Clock::time_point;

    const TraceEvent& Event(size_t index) const { return session_.Events[index]; }
    TimePoint DueTime(const TraceEvent& event) const;
    void ExpectSent(const TraceEvent& event);
    void SendReceived();
    void WaitBeyondEnd();
    void ReportDivergence(const TraceEvent& event, const std::string& received);
    std::string ExpectedRun(size_t from) const;
    std::string CollectMore(uint8_t first);
    void MoveAnchor(const TraceEvent& event, TimePoint real);

    const Trace& trace_;
    const TraceSession& session_;
    size_t sessionIndex_;
    Line& line_;
    Journal& journal_;
    ReplayOptions options_;
    std::FILE* report_;
    size_t next_ = 0;
    int64_t internalWaitUs_ = 100'000;
    bool started_ = false;
    bool lineUp_ = true;
    int64_t anchorUs_ = 0;
    TimePoint anchorReal_{};
    ReplayOutcome outcome_ = ReplayOutcome::Running;
};

} // namespace vexasim
