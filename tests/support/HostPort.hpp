// The host's end of the simulator's line, byte by byte: for the tests that
// speak the protocol themselves instead of through the drivers.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::testsupport {

using Bytes = std::vector<uint8_t>;

class HostPort {
public:
    explicit HostPort(const std::string& path, uint32_t baud = 4800);
    ~HostPort();
    HostPort(const HostPort&) = delete;
    HostPort& operator=(const HostPort&) = delete;

    void SetBaud(uint32_t baud);
    void Send(const Bytes& bytes);
    void Send(const std::string& text) { Send(Bytes(text.begin(), text.end())); }
    void Send(uint8_t byte) { Send(Bytes{byte}); }
    // One byte, or nothing when none came within `wait`.
    std::optional<uint8_t> Read(std::chrono::milliseconds wait = kAnswerWait);
    // Exactly `count` bytes; throws when they do not come.
    Bytes ReadExactly(size_t count, std::chrono::milliseconds wait = kAnswerWait);
    // A whole telegram: length, data, "%", checksum, CR LF.
    struct Telegram {
        Bytes Data;
        uint16_t Checksum = 0;
        bool Intact() const;
        std::string Text() const { return std::string(Data.begin(), Data.end()); }
    };
    Telegram ReadTelegram();
    // Letter, echo, "+": the echo the Vexa sent.
    uint8_t SendLetter(char letter);
    // A telegram as the driver sends it.
    void SendTelegram(const std::string& data, bool corrupt = false);
    // A probe answered with "+": proves everything sent before was handled.
    void Sync();
    // What a host sees of a pulled adapter: poll reports POLLHUP within
    // `wait`, a read gives end of file and a write fails with EIO. A line
    // that is closed but whose hang-up is still under way (reads fail with
    // EIO) is waited for, within the same `wait`.
    bool HungUp(std::chrono::milliseconds wait = kAnswerWait);

    // Generous, so a slow machine never fails a test by waiting too little.
    static constexpr std::chrono::milliseconds kAnswerWait{10000};

private:
    int fd_ = -1;
};

} // namespace vexa::testsupport
