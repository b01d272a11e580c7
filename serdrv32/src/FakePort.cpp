/*
 * Simulates a serial port in memory. Input bytes carry an arrival time and error flags, and can be
 * read once the fake clock reaches that time; a read that waits moves the clock itself. Output is
 * stored for inspection, while a separate queue count shrinks by elapsed time whenever OutQueue
 * runs. Port operations such as open, purge and DTR changes are logged as strings in call order.
 */
#include "FakePort.hpp"

#include <cerrno>
#include <utility>

namespace vexa::serial {

// Reads look only at the front of the queue, so bytes must be queued in time order; an early byte
// behind a later one has to wait for it.
void FakePort::QueueInput(const std::vector<uint8_t>& bytes, uint32_t flags, int64_t atMs) {
    const int64_t at = atMs < 0 ? clock_.NowMs() : atMs;
    for (const uint8_t b : bytes)
        input_.push_back({at, b, flags});
}

uint32_t FakePort::OutQueue() {
    const int64_t now = clock_.NowMs();
    if (msPerByte_ == 0) {
        outQueue_ = 0;
    } else if (msPerByte_ > 0 && outQueue_ > 0) {
        // Only whole bytes drain. At 10 ms per byte, with 5 queued and 25 ms gone, 3 stay and
        // drainedUntil_ moves on by 20, so the odd 5 ms count toward the next byte.
        const int64_t left = static_cast<int64_t>(outQueue_) - (now - drainedUntil_) / msPerByte_;
        const int64_t stays = left > 0 ? left : 0;
        drainedUntil_ += (static_cast<int64_t>(outQueue_) - stays) * msPerByte_;
        outQueue_ = static_cast<uint32_t>(stays);
    }
    if (outQueue_ == 0) drainedUntil_ = now;
    return outQueue_;
}

int FakePort::Open(const std::string& devicePath) {
    if (openError_ != 0) return openError_;
    open_ = true;
    firstFailure_ = 0;
    events_.push_back("open " + devicePath);
    return 0;
}

void FakePort::Close() {
    if (!open_) return;
    open_ = false;
    events_.push_back("close");
}

int FakePort::GetSettings(LineSettings& settings) {
    if (!open_) return EBADF;
    settings = settings_;
    return 0;
}

int FakePort::SetSettings(const LineSettings& s) {
    if (!open_) return EBADF;
    // Both checks come before the assignment, so refused settings leave the old ones in force and
    // log no event.
    if (!IsValidLineSettings(s) || (refuse_ && refuse_(s))) return EINVAL;
    settings_ = s;
    events_.push_back("set " + std::to_string(s.baudRate) + "," + std::to_string(s.parity) + "," +
                      std::to_string(s.dataBits) + "," + std::to_string(s.stopBits) + "," +
                      (s.parityCheck ? "1" : "0") + " outq=" + std::to_string(OutQueue()));
    return 0;
}

bool FakePort::TakeArrived(uint8_t& byte) {
    if (input_.empty() || input_.front().atMs > clock_.NowMs()) return false;
    byte = input_.front().byte;
    pendingErrors_ |= input_.front().flags;
    input_.pop_front();
    return true;
}

int FakePort::ReadByte(uint8_t& byte, bool& got, uint32_t waitMs) {
    ++byteReads_;
    if (waitMs > 0) lastReadWait_ = waitMs;
    got = false;
    if (!open_) return EBADF;
    if (readError_ != 0) {
        if (firstFailure_ == 0) firstFailure_ = readError_;
        return readError_;
    }
    if (!input_.empty()) {
        const int64_t waitUntil = clock_.NowMs() + waitMs;
        // Stops the clock at the arrival instead of using up the wait: at 1000 with a 50 ms wait,
        // a byte due at 1020 is returned at 1020.
        if (input_.front().atMs <= waitUntil && input_.front().atMs > clock_.NowMs())
            clock_.Advance(input_.front().atMs - clock_.NowMs());
    }
    got = TakeArrived(byte);
    if (!got) {
        clock_.Advance(waitMs);
        // The exchange zeroes the stall, so only one empty read is charged for it.
        clock_.Advance(std::exchange(stallMs_, 0));
    }
    return 0;
}

int FakePort::ReadAvailable(uint8_t* buffer, size_t max, size_t& got) {
    got = 0;
    if (!open_) return EBADF;
    while (got < max && TakeArrived(buffer[got]))
        ++got;
    return 0;
}

size_t FakePort::Write(const uint8_t* bytes, size_t count) {
    if (!open_) return 0;
    // Settles the drain up to now before adding bytes; otherwise time that passed on an empty
    // queue would count as sending time for the new ones.
    OutQueue();
    written_.insert(written_.end(), bytes, bytes + count);
    if (msPerByte_ != 0) outQueue_ += static_cast<uint32_t>(count);
    return count;
}

bool FakePort::PurgeTx() {
    events_.push_back("purge tx");
    outQueue_ = 0;
    return open_;
}

bool FakePort::PurgeRx() {
    events_.push_back("purge rx");
    // Only what has arrived is thrown away; later bytes still come.
    while (!input_.empty() && input_.front().atMs <= clock_.NowMs())
        input_.pop_front();
    return open_;
}

uint32_t FakePort::TakeErrors() {
    const uint32_t flags = pendingErrors_;
    pendingErrors_ = 0;
    return flags;
}

bool FakePort::ReadStatus(PortStatus& status) {
    status = PortStatus{};
    status.errors = TakeErrors();
    if (!open_ || statusFails_) return false;
    for (const auto& item : input_) {
        if (item.atMs <= clock_.NowMs()) ++status.inQueue;
    }
    status.outQueue = OutQueue();
    return true;
}

bool FakePort::GetModemLines(uint32_t& lines) {
    ++modemReads_;
    lines = modemLines_;
    if (!modemQueue_.empty()) {
        lines = modemQueue_.front();
        modemQueue_.pop_front();
    }
    return !modemUnreadable_;
}

void FakePort::SetDtr(bool on) {
    events_.push_back(on ? "dtr 1" : "dtr 0");
}
void FakePort::SetRts(bool on) {
    events_.push_back(on ? "rts 1" : "rts 0");
}

} // namespace vexa::serial
