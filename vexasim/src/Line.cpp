/*
 * Moves bytes through the master side of a pseudo-terminal and, when throttled, makes them take
 * the time a real serial line would need. Reads go through a queue that Fill tops up; writes go
 * out one byte at a time so that pacing, the silence limit and the hang-up limit can act between
 * two bytes. Two busy-until times tie reading, pausing and sending together, because a paced
 * answer may start only after the later of them. Each poll also watches the stop descriptor and
 * leaves by exception.
 */
#include "Line.hpp"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace vexasim {

namespace {

// A speed_t is a code that need not equal the baud number, hence the table. A code missing from it
// counts as 4800.
uint32_t SpeedValue(speed_t speed) {
    struct Entry {
        speed_t Code;
        uint32_t Baud;
    };
    static constexpr Entry kSpeeds[] = {
        {B50, 50},       {B75, 75},         {B110, 110},       {B134, 134},       {B150, 150},
        {B200, 200},     {B300, 300},       {B600, 600},       {B1200, 1200},     {B1800, 1800},
        {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
        {B57600, 57600}, {B115200, 115200}, {B230400, 230400}, {B460800, 460800}, {B921600, 921600},
    };
    for (const Entry& entry : kSpeeds)
        if (entry.Code == speed) return entry.Baud;
    return 4800;
}

int PollTimeoutMs(std::optional<Clock::time_point> deadline) {
    if (!deadline) return -1;
    // Rounded up so that 0.3 ms left waits 1 ms instead of spinning on a zero timeout. The cap of
    // one minute keeps the value within an int; callers loop, so longer waits continue in slices.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<int64_t>(left, 0, 60'000));
}

// Sleeps to an absolute point of CLOCK_MONOTONIC, the clock steady_clock reads,
// so that pacing errors never add up over a long transfer.
void SleepUntil(Clock::time_point deadline) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    timespec when{};
    when.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    when.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    // The deadline is absolute, so a sleep cut short by a signal restarts with the same value, and
    // one already past returns at once.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
}

} // namespace

Line::Line(int master, int slave, int stopFd, LineConfig config, Journal& journal)
    : master_(master), slave_(slave), stopFd_(stopFd), config_(config), journal_(journal) {}

uint32_t Line::HostBaud() const {
    termios settings{};
    if (::tcgetattr(slave_, &settings) != 0) return 4800;
    const speed_t speed = ::cfgetospeed(&settings);
    return speed == B0 ? 4800 : SpeedValue(speed);
}

Clock::duration Line::ByteTime() const {
    termios settings{};
    uint32_t bits = 10;
    if (::tcgetattr(slave_, &settings) == 0) {
        const tcflag_t size = settings.c_cflag & CSIZE;
        const uint32_t dataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
        // Start bit, data bits, optional parity, stop bits: 8N1 gives 10 and 8N2 gives 11. At 4800
        // baud, 10 bits take 2083333 ns. The frame follows the host's settings even when the baud
        // rate is fixed.
        bits = 1 + dataBits + ((settings.c_cflag & PARENB) ? 1 : 0) + ((settings.c_cflag & CSTOPB) ? 2 : 1);
    }
    const uint32_t baud = config_.Baud.value_or(HostBaud());
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(static_cast<int64_t>(bits) * 1'000'000'000 / static_cast<int64_t>(baud)));
}

void Line::Fill(std::optional<Clock::time_point> deadline) {
    while (pending_.empty()) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, PollTimeoutMs(deadline));
        if (ready < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        // Tested before the data, so a stop wins over bytes that arrive at the same moment.
        if (fds[1].revents != 0) throw StopRequested{};
        if (fds[0].revents & (POLLERR | POLLNVAL)) throw std::runtime_error("the pseudo-terminal failed");
        if ((fds[0].revents & POLLIN) == 0 && (fds[0].revents & POLLHUP) != 0) {
            // No slave open at all (cannot happen while we hold ours): do not spin.
            pollfd stop{stopFd_, POLLIN, 0};
            if (::poll(&stop, 1, 10) > 0) throw StopRequested{};
        }
        if (fds[0].revents & POLLIN) {
            uint8_t buffer[512];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                pending_.insert(pending_.end(), buffer, buffer + n);
                if (config_.Throttle) {
                    // The host's bytes take the line for their time before we may answer.
                    hostBusyUntil_ = std::max(Clock::now(), hostBusyUntil_) + n * ByteTime();
                }
                return;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO)
                throw std::system_error(errno, std::generic_category(), "read from the pseudo-terminal");
        }
        // Checked only after a poll, so a deadline already past still picks up bytes that are
        // waiting.
        if (deadline && Clock::now() >= *deadline) return;
    }
}

std::optional<uint8_t> Line::ReadUntil(std::optional<Clock::time_point> deadline) {
    Fill(deadline);
    if (pending_.empty()) return std::nullopt;
    const uint8_t byte = pending_.front();
    pending_.pop_front();
    // Counted when taken, so that the counts at an end mark hold exactly the
    // bytes before it.
    ++counters_.Received;
    return byte;
}

void Line::Send(std::span<const uint8_t> bytes) {
    const Clock::duration byteTime = config_.Throttle ? ByteTime() : Clock::duration::zero();
    // The first byte may start once both directions are quiet; each further deadline builds on the
    // previous one, not on the time the write finished.
    Clock::time_point deadline = std::max({Clock::now(), hostBusyUntil_, ownBusyUntil_});
    for (uint8_t byte : bytes) {
        // Tested before the hang-up, so with equal limits the silence wins. A limit of 3 lets
        // three bytes out and drops the rest.
        if (config_.SilenceAfter && sentTotal_ >= *config_.SilenceAfter) {
            if (!silentReported_) journal_.Write("SILENT");
            silentReported_ = true;
            return;
        }
        if (config_.HangUpAfter && !hungUp_ && sentTotal_ >= *config_.HangUpAfter) {
            hungUp_ = true;
            throw HangUpRequested{"bytes=" + std::to_string(sentTotal_)};
        }
        if (config_.Throttle) {
            // The byte reaches the host when its last stop bit has left the line.
            deadline += byteTime;
            SleepUntil(deadline);
            ownBusyUntil_ = deadline;
        }
        while (true) {
            const ssize_t n = ::write(master_, &byte, 1);
            if (n == 1) break;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) {
                // The host does not read: wait until the pty takes more.
                pollfd out{master_, POLLOUT, 0};
                pollfd fds[2] = {out, {stopFd_, POLLIN, 0}};
                if (::poll(fds, 2, -1) > 0 && fds[1].revents != 0) throw StopRequested{};
                // The same byte is tried again; it is counted only after a write has succeeded.
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "write to the pseudo-terminal");
        }
        ++sentTotal_;
        ++counters_.Sent;
    }
    if (config_.Throttle && !bytes.empty()) {
        // Here the deadline is that of the last byte, so this is the lateness of the whole answer,
        // with early completion counted as 0.
        const auto late = Clock::now() - deadline;
        counters_.LateUs += static_cast<uint64_t>(
            std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::microseconds>(late).count()));
    }
}

void Line::WaitForStopOrUntil(std::optional<Clock::time_point> deadline) {
    // A poll interrupted by a signal or ended by its one-minute cap simply goes round again.
    while (!deadline || Clock::now() < *deadline) {
        pollfd stop{stopFd_, POLLIN, 0};
        const int ready = ::poll(&stop, 1, PollTimeoutMs(deadline));
        if (ready > 0) throw StopRequested{};
    }
}

void Line::Pause(std::chrono::milliseconds time) {
    if (time.count() <= 0) return;
    // The pause starts once the line is quiet, as the Vexa would start its work
    // only after the request has arrived.
    const Clock::time_point start = std::max({Clock::now(), hostBusyUntil_, ownBusyUntil_});
    WaitForStopOrUntil(start + time);
    // Keeps a paced answer from being scheduled before the pause has ended.
    ownBusyUntil_ = std::max(ownBusyUntil_, start + time);
    counters_.WaitedMs += static_cast<uint64_t>(time.count());
}

void Line::Attach(int master, int slave) {
    master_ = master;
    slave_ = slave;
    // The flag hungUp_ stays set, so the byte-count hang-up cannot strike again on the new port.
    pending_.clear();
    counters_ = {};
    hostBusyUntil_ = {};
    ownBusyUntil_ = {};
}

LineCounters Line::TakeCounters() {
    const LineCounters counters = counters_;
    // Only the reported counts restart; the fault limits compare with sentTotal_, which runs on.
    counters_ = {};
    return counters;
}

} // namespace vexasim
