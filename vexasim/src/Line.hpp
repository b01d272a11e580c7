// The Vexa's end of the serial line: bytes in and out of the pseudo-terminal,
// optionally paced at the line speed, with the byte counts the journal reports.
#pragma once

#include "Journal.hpp"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vexasim {

using Clock = std::chrono::steady_clock;

// Thrown out of any wait when SIGTERM or SIGINT arrives.
struct StopRequested {};

// Thrown where the hang-up fault strikes; the owner of the port closes it.
struct HangUpRequested {
    std::string Where; // "bytes=N" or the fault point
};

struct LineConfig {
    bool Throttle = false;
    std::optional<uint32_t> Baud;         // fixed pacing speed, else the host's
    std::optional<uint64_t> SilenceAfter; // bytes sent before the Vexa falls silent
    std::optional<uint64_t> HangUpAfter;  // bytes sent before the line is closed (once)
};

struct LineCounters {
    uint64_t Received = 0;
    uint64_t Sent = 0;
    uint64_t WaitedMs = 0;
    // Throttled only: how much later than its deadline the last byte of each
    // answer left, summed; the simulator's own share of the wall time.
    uint64_t LateUs = 0;
};

class Line {
public:
    // `master` non-blocking; `slave` only for reading the host's line settings;
    // `stopFd` becomes readable when the program is to stop.
    Line(int master, int slave, int stopFd, LineConfig config, Journal& journal);

    // The next byte, or nothing once `deadline` has passed (no deadline: wait
    // as long as it takes).
    std::optional<uint8_t> ReadUntil(std::optional<Clock::time_point> deadline);
    std::optional<uint8_t> ReadWithin(std::chrono::milliseconds timeout) {
        return ReadUntil(Clock::now() + timeout);
    }
    // Gives a byte back; the next read returns it first.
    void Unread(uint8_t byte) {
        pending_.push_front(byte);
        --counters_.Received;
    }

    void Send(std::span<const uint8_t> bytes);
    void Send(uint8_t byte) { Send(std::span(&byte, 1)); }

    // A pause the Vexa itself takes (a deletion, the flash); counted in the
    // counters, ended early only by a stop.
    void Pause(std::chrono::milliseconds time);

    // Takes a new pseudo-terminal after a hang-up: nothing of the old line is
    // kept but the byte count of the hang-up fault.
    void Attach(int master, int slave);

    // Waits until `deadline` (none: for ever); throws StopRequested on a stop.
    void WaitForStopOrUntil(std::optional<Clock::time_point> deadline);

    // The speed the host set on its end of the line (4800 when it set none).
    uint32_t HostBaud() const;

    LineCounters TakeCounters();
    bool Throttled() const { return config_.Throttle; }

private:
    void Fill(std::optional<Clock::time_point> deadline);
    Clock::duration ByteTime() const;

    int master_;
    int slave_;
    int stopFd_;
    LineConfig config_;
    Journal& journal_;
    std::deque<uint8_t> pending_;
    uint64_t sentTotal_ = 0;
    bool silentReported_ = false;
    bool hungUp_ = false;
    LineCounters counters_;
    // Line occupation model of the throttle: until when the host's bytes and
    // our own bytes keep the line busy.
    Clock::time_point hostBusyUntil_{};
    Clock::time_point ownBusyUntil_{};
};

} // namespace vexasim
