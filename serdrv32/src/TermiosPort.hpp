// The serial port on a POSIX terminal device (a real port or a
// pseudo-terminal): raw mode, exclusive use, single-byte reads with a wait
// measured on CLOCK_MONOTONIC, line errors from parity marks and the
// kernel's error counters.
#pragma once

#include "ParityMarkDecoder.hpp"
#include "SerialPort.hpp"

#include <array>
#include <optional>
#include <utility>

namespace vexa::serial {

class TermiosPort final : public SerialPort {
public:
    TermiosPort() = default;
    ~TermiosPort() override;
    TermiosPort(const TermiosPort&) = delete;
    TermiosPort& operator=(const TermiosPort&) = delete;

    int Open(const std::string& devicePath) override;
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }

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
    // The kernel's error counters, where the device keeps them.
    struct ErrorCounts {
        int overrun = 0;
        int parity = 0;
        int frame = 0;
        int brk = 0;
    };
    bool ReadErrorCounts(ErrorCounts& counts) const;
    // Reads what the device has into the decoder; 0, EAGAIN when nothing
    // was there, or an errno (EIO for a lost port).
    int FillFromDevice();
    void SetModemBits(int bits, bool on);
    // Keeps error as the first failure unless one is known; returns it.
    int Failed(int error);

    int fd_ = -1;
    int firstFailure_ = 0;
    // A pseudo-terminal has no line format: the kernel forces 8 bits without
    // parity. The backend keeps the format the driver asked for, so that the
    // driver sees the same port as on a real device.
    bool pseudoTerminal_ = false;
    std::optional<std::pair<int32_t, int32_t>> ptyFormat_; // data bits, parity code
    ParityMarkDecoder decoder_;
    bool countersSupported_ = false;
    ErrorCounts lastCounts_;
    // The last byte came from what an earlier read fetched: the counters
    // need not be asked for it (see TakeErrors).
    bool servedFromChunk_ = false;
    uint32_t baudRate_ = 9600; // for the time allowed to a write
    std::array<uint8_t, 256> chunk_{};
};

} // namespace vexa::serial
