// A scriptable serial port for tests of what a pseudo-terminal cannot show:
// line errors, modem lines, refused settings, an output queue that drains
// over time. Time runs on a FakeClock that waits advance, so time-outs are
// exact and instant.
#pragma once

#include "MonotonicClock.hpp"
#include "SerialPort.hpp"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vexa::serial {

class FakeClock final : public MonotonicClock {
public:
    int64_t NowMs() override { return now_; }
    void SleepMs(int64_t ms) override {
        if (ms > 0) now_ += ms;
    }
    void Advance(int64_t ms) { SleepMs(ms); }

private:
    int64_t now_ = 1000;
};

class FakePort final : public SerialPort {
public:
    explicit FakePort(FakeClock& clock) : clock_(clock) {}

    // ---- Script ----
    void FailOpen(int error) { openError_ = error; }
    // Bytes that arrive at the given time (default: now); flags are raised
    // as each byte is read, as a UART reports an error with its byte.
    void QueueInput(const std::vector<uint8_t>& bytes, uint32_t flags = 0, int64_t atMs = -1);
    // Error flags raised now, reported by the next TakeErrors/ReadStatus.
    void RaiseErrors(uint32_t flags) { pendingErrors_ |= flags; }
    void FailReads(int error) { readError_ = error; }
    // After the next read that waited in vain, the clock moves on by `ms`
    // more: the process did not run for that long after its wait.
    void StallAfterEmptyRead(int64_t ms) { stallMs_ = ms; }
    void FailStatus(bool fail) { statusFails_ = fail; }
    void SetModemLines(uint32_t lines) { modemLines_ = lines; }
    // Lines for the next reads of the modem status, one per read; after
    // them the steady lines of SetModemLines apply again.
    void QueueModemLines(const std::vector<uint32_t>& lines) {
        modemQueue_.insert(modemQueue_.end(), lines.begin(), lines.end());
    }
    void SetModemUnreadable(bool unreadable) { modemUnreadable_ = unreadable; }
    // Settings for which the predicate is true are refused with EINVAL.
    void RefuseWhen(std::function<bool(const LineSettings&)> refuse) { refuse_ = std::move(refuse); }
    void SetInitialSettings(const LineSettings& settings) { settings_ = settings; }
    // Written bytes leave the output queue one every msPerByte of clock time;
    // kNeverDrains keeps them (a line held by flow control).
    static constexpr int64_t kNeverDrains = -1;
    void SetOutputDrain(int64_t msPerByte) { msPerByte_ = msPerByte; }

    // ---- Observations ----
    const LineSettings& Settings() const { return settings_; }
    const std::vector<uint8_t>& Written() const { return written_; }
    // "open <path>", "close", "dtr 1", "rts 0", "purge tx", "purge rx",
    // "set <baud>,<parity>,<bits>,<stop>,<check> outq=<n>"
    const std::vector<std::string>& Events() const { return events_; }
    int ModemReads() const { return modemReads_; }
    int ByteReads() const { return byteReads_; }
    // The wait of the last read that waited at all (not of a last look).
    uint32_t LastReadWait() const { return lastReadWait_; }
    uint32_t OutQueue();

    // ---- SerialPort ----
    int Open(const std::string& devicePath) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    int GetSettings(LineSettings& settings) override;
    int SetSettings(const LineSettings& settings) override;
    int ReadByte(uint8_t& byte, bool& got, uint32_t waitMs) override;
    int ReadAvailable(uint8_t* buffer, size_t max, size_t& got) override;
    size_t Write(const uint8_t* bytes, size_t count) override;
    bool PurgeTx() override;
    bool PurgeRx() override;
    uint32_t TakeErrors() override;
    bool ReadStatus(PortStatus& status) override;
    bool GetModemLines(uint32_t& lines) override;
    void SetDtr(bool on) override;
    void SetRts(bool on) override;
    int FirstFailure() const override { return firstFailure_; }

private:
    struct InputByte {
        int64_t atMs;
        uint8_t byte;
        uint32_t flags;
    };
    bool TakeArrived(uint8_t& byte);

    FakeClock& clock_;
    bool open_ = false;
    int openError_ = 0;
    int readError_ = 0;
    int firstFailure_ = 0;
    bool statusFails_ = false;
    LineSettings settings_{9600, 8, PARITY_NONE, STOPBITS_ONE, false};
    std::function<bool(const LineSettings&)> refuse_;
    std::deque<InputByte> input_;
    uint32_t pendingErrors_ = 0;
    uint32_t modemLines_ = kModemCts | kModemDsr | kModemRlsd;
    std::deque<uint32_t> modemQueue_;
    bool modemUnreadable_ = false;
    int64_t msPerByte_ = 0;
    int64_t stallMs_ = 0;
    uint32_t outQueue_ = 0;
    int64_t drainedUntil_ = 0;
    std::vector<uint8_t> written_;
    std::vector<std::string> events_;
    int modemReads_ = 0;
    int byteReads_ = 0;
    uint32_t lastReadWait_ = 0;
};

} // namespace vexa::serial
