/*
 * Walks through the events of one recorded session, reading from the line where the program sent a
 * byte and writing to it where the Vexa did. Serve drives this with the index of the next event;
 * ExpectSent and SendReceived advance it, and a final outcome ends the loop. Timing hangs on an
 * anchor that pairs a recorded time with a real one, so each event is due relative to the one
 * before it. At a lost or reopened line Serve returns to its owner and continues from the same
 * index when called again.
 */
#include "Replay.hpp"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace vexasim {

namespace {

// Limits the bytes shown in a report, for the expected and the received side alike.
constexpr size_t kShownBytes = 16;
constexpr size_t kContextLines = 4;
// Bytes due this close together go out in one write.
constexpr std::chrono::microseconds kSendTogether{200};
// After a wrong byte, what else the program sends within this time is shown.
constexpr std::chrono::milliseconds kCollectWindow{100};

std::string HexByte(uint8_t byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    return {digits[byte >> 4u], digits[byte & 0xFu]};
}

// "44 (D) 0D (.)": the bytes as the trace shows them.
std::string ShowBytes(const std::vector<std::optional<uint8_t>>& bytes) {
    std::string text;
    for (const std::optional<uint8_t>& byte : bytes) {
        if (!text.empty()) text += ' ';
        if (!byte) {
            text += "** (masked)";
            continue;
        }
        const char shown = *byte < 32 || *byte > 126 ? '.' : static_cast<char>(*byte);
        text += HexByte(*byte) + " (" + shown + ")";
    }
    return text.empty() ? "nothing" : text;
}

} // namespace

int ReplayExitCode(ReplayOutcome outcome) {
    switch (outcome) {
    case ReplayOutcome::Completed:
        return kReplayExitCompleted;
    case ReplayOutcome::Diverged:
        return kReplayExitDiverged;
    case ReplayOutcome::BeyondRecording:
        return kReplayExitBeyondRecording;
    case ReplayOutcome::Running:
        // A replay that ended while still running has no result of its own and counts as
        // unfinished.
        break;
    }
    return kReplayExitUnfinished;
}

// With speed 10 and an internal wait of 100000, a pause of 50000 becomes 5000, while one of 250000
// is kept.
int64_t ReplayPauseUs(int64_t recordedUs, int64_t internalWaitUs, double speed) {
    const int64_t pauseUs = std::max<int64_t>(0, recordedUs);
    // Long pauses are the ones a time-out of the program measures (a silent
    // Vexa, a slow deletion): they stay as recorded whatever the speed.
    const double scaled =
        pauseUs < internalWaitUs ? static_cast<double>(pauseUs) / speed : static_cast<double>(pauseUs);
    // The cap keeps a very small speed from producing a value that the integer or the later time
    // point cannot hold.
    return static_cast<int64_t>(std::min(scaled, 1e13));
}

// The trace, line and journal are held by reference and the report by pointer, so they must
// outlive this object.
TraceReplay::TraceReplay(const Trace& trace, size_t sessionIndex, Line& line, Journal& journal,
                         ReplayOptions options, std::FILE* report)
    : trace_(trace),
      session_(sessionIndex < trace.Sessions.size() ? trace.Sessions[sessionIndex]
                                                    : throw std::invalid_argument("no such session")),
      sessionIndex_(sessionIndex), line_(line), journal_(journal), options_(options), report_(report) {
    // The negated test refuses NaN too.
    if (!(options_.Speed > 0)) throw std::invalid_argument("--speed must be above 0");
}

// Meaningful only once started_ is set, since the anchor is not placed before the first byte.
TraceReplay::TimePoint TraceReplay::DueTime(const TraceEvent& event) const {
    return anchorReal_ +
           std::chrono::microseconds(ReplayPauseUs(event.AtUs - anchorUs_, internalWaitUs_, options_.Speed));
}

void TraceReplay::MoveAnchor(const TraceEvent& event, TimePoint real) {
    anchorUs_ = event.AtUs;
    anchorReal_ = real;
}

std::optional<TraceReplay::LineChange> TraceReplay::Serve() {
    while (outcome_ == ReplayOutcome::Running && next_ < session_.Events.size()) {
        const TraceEvent& event = Event(next_);
        if (!lineUp_) {
            // The line is lost: what the program sent went nowhere, until it
            // opens the port again.
            ++next_;
            if (event.Kind == TraceEventKind::Received ||
                (event.Kind == TraceEventKind::Other && event.Message.starts_with("Opening:"))) {
                lineUp_ = true;
                // A received byte must still be sent once the new port is there, so its event is
                // put back for the next call. An "Opening:" event is used up.
                if (event.Kind == TraceEventKind::Received) --next_;
                return LineChange{LineChange::Kind::Replug, event.LineNumber};
            }
            continue;
        }
        switch (event.Kind) {
        // On a divergence ExpectSent leaves the index alone and sets the outcome, which ends the
        // loop.
        case TraceEventKind::Sent:
            ExpectSent(event);
            continue;
        case TraceEventKind::Received:
            SendReceived();
            continue;
        case TraceEventKind::ReceiveState:
            ++next_;
            // An event already overdue is anchored at the present, so the pauses after it are not
            // shortened to catch up.
            if (started_) MoveAnchor(event, std::max(Clock::now(), DueTime(event)));
            // A positive result is the system's error of a lost line.
            if (event.Value > 0) {
                lineUp_ = false;
                return LineChange{LineChange::Kind::HangUp, event.LineNumber};
            }
            continue;
        case TraceEventKind::InternalWait:
            // The value is scaled by 1000 to microseconds. Zero or less leaves the earlier wait in
            // force.
            if (event.Value > 0) internalWaitUs_ = event.Value * 1000;
            break;
        case TraceEventKind::Masked:
            journal_.Write("REPLAY-MASKED line=" + std::to_string(event.LineNumber));
            std::fprintf(report_,
                         "vexasim: trace line %zu: the Vexa's answer below was masked for the support "
                         "bundle; the replay sends the masked bytes\n",
                         event.LineNumber);
            break;
        case TraceEventKind::Timeout:
        case TraceEventKind::Other:
            break;
        }
        // Nothing is waited for here. Moving the anchor to the due time carries the pause over to
        // the next byte.
        if (started_) MoveAnchor(event, DueTime(event));
        ++next_;
    }
    if (outcome_ == ReplayOutcome::Running) {
        // A session without events is reported by its header line.
        const size_t last = session_.Events.empty() ? session_.HeaderLine : session_.Events.back().LineNumber;
        journal_.Write("REPLAY-END line=" + std::to_string(last));
        std::fprintf(report_, "vexasim: replayed session %zu to the end of its recording (trace line %zu)\n",
                     sessionIndex_ + 1, last);
        std::fflush(report_);
        // Set before listening on, because WaitBeyondEnd changes it only if another byte arrives.
        outcome_ = ReplayOutcome::Completed;
        // With the line lost at the end there is nothing left to listen to.
        if (lineUp_) WaitBeyondEnd();
    }
    return std::nullopt;
}

void TraceReplay::ExpectSent(const TraceEvent& event) {
    // Before the first byte the program may take as long as it likes to
    // connect; later it gets its recorded time and a generous grace.
    const std::optional<TimePoint> deadline =
        started_ ? std::optional<TimePoint>(std::max(Clock::now(), DueTime(event)) + options_.Grace)
                 : std::nullopt;
    const std::optional<uint8_t> got = line_.ReadUntil(deadline);
    if (!got) {
        ReportDivergence(event, "nothing");
        return;
    }
    const TimePoint arrived = Clock::now();
    // A masked byte has no recorded value, so whatever the program sends in its place is accepted.
    if (event.Byte && *got != *event.Byte) {
        ReportDivergence(event, CollectMore(*got));
        return;
    }
    started_ = true;
    // Anchored at the real arrival: if the program is slower than recorded, the answers shift with
    // it and keep their pauses.
    MoveAnchor(event, arrived);
    ++next_;
}

void TraceReplay::SendReceived() {
    // The run of the Vexa's bytes, each at its recorded moment; bytes due
    // within a moment of each other go out in one write.
    std::vector<uint8_t> due;
    while (next_ < session_.Events.size() && Event(next_).Kind == TraceEventKind::Received) {
        const TraceEvent& event = Event(next_);
        // When the recording begins with the Vexa's bytes, there is no anchor yet and the first
        // one goes out at once.
        const TimePoint when = started_ ? DueTime(event) : Clock::now();
        // Bytes already gathered are sent before the wait, so they are not held up by a later one.
        // If the next byte is due in 2 ms, the run so far goes out now; if it is due in 100 µs, it
        // joins the same write.
        if (when > Clock::now() + kSendTogether) {
            if (!due.empty()) line_.Send(std::span<const uint8_t>(due));
            due.clear();
            line_.WaitForStopOrUntil(when);
        }
        // A masked byte goes out as the mask the bundle shows.
        due.push_back(event.Byte.value_or('*'));
        started_ = true;
        // The anchor takes the due time, not the time of the write, so delays in sending do not
        // add up over a long run.
        MoveAnchor(event, std::max(when, anchorReal_));
        ++next_;
    }
    if (!due.empty()) line_.Send(std::span<const uint8_t>(due));
}

// Waits without a deadline for one more byte. If none comes the outcome stays Completed.
void TraceReplay::WaitBeyondEnd() {
    const std::optional<uint8_t> got = line_.ReadUntil(std::nullopt);
    if (!got) return;
    const size_t last = session_.Events.empty() ? session_.HeaderLine : session_.Events.back().LineNumber;
    const std::string received = CollectMore(*got);
    journal_.Write("REPLAY-BEYOND-END line=" + std::to_string(last) + " received=" + received);
    std::fprintf(report_,
                 "vexasim: the program sent more than the recording holds: the recording ends at trace line "
                 "%zu\n  received from the program: %s\n",
                 last, received.c_str());
    std::fflush(report_);
    outcome_ = ReplayOutcome::BeyondRecording;
}

// Gathers the program's bytes up to the Vexa's next answer, passing over other kinds of events.
// ReportDivergence starts it at next_, which still points at the event that failed.
std::string TraceReplay::ExpectedRun(size_t from) const {
    std::vector<std::optional<uint8_t>> bytes;
    for (size_t i = from; i < session_.Events.size() && bytes.size() < kShownBytes; ++i) {
        const TraceEvent& event = Event(i);
        if (event.Kind == TraceEventKind::Received) break;
        if (event.Kind == TraceEventKind::Sent) bytes.push_back(event.Byte);
    }
    return ShowBytes(bytes);
}

std::string TraceReplay::CollectMore(uint8_t first) {
    std::vector<std::optional<uint8_t>> bytes{first};
    // One deadline covers the whole collection, so a program that keeps sending cannot prolong it
    // beyond the window.
    const TimePoint until = Clock::now() + kCollectWindow;
    while (bytes.size() < kShownBytes) {
        const std::optional<uint8_t> more = line_.ReadUntil(until);
        if (!more) break;
        bytes.push_back(*more);
    }
    return ShowBytes(bytes);
}

void TraceReplay::ReportDivergence(const TraceEvent& event, const std::string& received) {
    const std::string expected = ExpectedRun(next_);
    journal_.Write("REPLAY-DIVERGED line=" + std::to_string(event.LineNumber) + " expected=" + expected +
                   " received=" + received);
    std::fprintf(
        report_,
        "vexasim: replay stopped: the program sent something else than the recording at trace line %zu "
        "(session %zu)\n  expected from the program: %s\n  received from the program: %s\n  trace "
        "lines around it:\n%s",
        event.LineNumber, sessionIndex_ + 1, expected.c_str(), received.c_str(),
        TraceLinesAround(trace_, event.LineNumber, kContextLines).c_str());
    std::fflush(report_);
    // This ends the loop in Serve, which then returns nothing, and ReplayExitCode turns it into
    // the exit code.
    outcome_ = ReplayOutcome::Diverged;
}

} // namespace vexasim
