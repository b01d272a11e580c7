/*
 * Plays the host's end of a serial line, byte by byte, on a terminal device in raw mode. One
 * descriptor carries both directions: the constructor opens it and sets the speed, Send and Read
 * move the bytes, and the letter, telegram and probe exchanges are built on these two. Input is
 * taken strictly in order, so a test must read each answer before it starts the next exchange.
 * Failures are thrown, while Read returns nothing and HungUp returns false.
 */
#include "HostPort.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace vexa::testsupport {

namespace {

// How often a line that is closed but not yet hung up is looked at again.
constexpr std::chrono::milliseconds kHangUpStep{1};

// termios takes its own B constants, so 9600 becomes B9600. A speed without a case here, such as
// 38400, throws instead of leaving the line at a wrong rate.
speed_t SpeedCode(uint32_t baud) {
    switch (baud) {
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    default:
        throw std::invalid_argument("unsupported test speed");
    }
}

} // namespace

HostPort::HostPort(const std::string& path, uint32_t baud) {
    // O_NOCTTY keeps the line from becoming the test's controlling terminal, and O_CLOEXEC keeps
    // programs started later from inheriting it and holding it open.
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    // The flush comes after the mode is set, so bytes queued earlier cannot pass for the first
    // answer.
    SetBaud(baud);
    ::tcflush(fd_, TCIOFLUSH);
}

HostPort::~HostPort() {
    if (fd_ >= 0) ::close(fd_);
}

void HostPort::SetBaud(uint32_t baud) {
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0) throw std::runtime_error("tcgetattr failed");
    ::cfmakeraw(&settings);
    // CLOCAL ignores the modem control lines, and CREAD lets the line receive at all.
    settings.c_cflag |= CLOCAL | CREAD;
    ::cfsetispeed(&settings, SpeedCode(baud));
    ::cfsetospeed(&settings, SpeedCode(baud));
    if (::tcsetattr(fd_, TCSANOW, &settings) != 0) throw std::runtime_error("tcsetattr failed");
}

void HostPort::Send(const Bytes& bytes) {
    size_t done = 0;
    // A write may take only part of the bytes. If 4 of 10 were accepted, done is 4 and the next
    // round offers the remaining 6.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("write to the link failed");
        done += static_cast<size_t>(n);
    }
}

std::optional<uint8_t> HostPort::Read(std::chrono::milliseconds wait) {
    pollfd in{fd_, POLLIN, 0};
    const int ready = ::poll(&in, 1, static_cast<int>(wait.count()));
    // A timeout and a failed poll look the same to the caller: no byte.
    if (ready <= 0) return std::nullopt;
    uint8_t byte = 0;
    // A hung-up line also wakes poll, but then the read delivers no byte.
    if (::read(fd_, &byte, 1) != 1) return std::nullopt;
    return byte;
}

// The wait starts afresh for each byte, so 5 bytes may take almost five times as long before this
// throws.
Bytes HostPort::ReadExactly(size_t count, std::chrono::milliseconds wait) {
    Bytes bytes;
    while (bytes.size() < count) {
        const auto byte = Read(wait);
        if (!byte)
            throw std::runtime_error("the Vexa stopped after " + std::to_string(bytes.size()) + " of " +
                                     std::to_string(count) + " bytes");
        bytes.push_back(*byte);
    }
    return bytes;
}

bool HostPort::Telegram::Intact() const {
    uint32_t sum = 0;
    for (uint8_t byte : Data)
        sum += byte;
    // Only the low 16 bits of the sum count: 0x10005 matches a checksum of 0x0005.
    return static_cast<uint16_t>(sum) == Checksum;
}

HostPort::Telegram HostPort::ReadTelegram() {
    Telegram telegram;
    // The length byte counts the data alone, not the five trailer bytes; 0 gives an empty
    // telegram.
    const size_t length = ReadExactly(1)[0];
    telegram.Data = ReadExactly(length);
    const Bytes trailer = ReadExactly(5);
    if (trailer[0] != '%' || trailer[3] != '\r' || trailer[4] != '\n')
        throw std::runtime_error("telegram without its separator or line end");
    // The high byte comes first: 0x01 and 0x2C give 300.
    telegram.Checksum = static_cast<uint16_t>(trailer[1] << 8 | trailer[2]);
    return telegram;
}

uint8_t HostPort::SendLetter(char letter) {
    Send(static_cast<uint8_t>(letter));
    const uint8_t echo = ReadExactly(1)[0];
    // The echo is confirmed with '+' only if it equals the letter, otherwise refused with '-'. The
    // caller gets it in both cases.
    Send(static_cast<uint8_t>(echo == static_cast<uint8_t>(letter) ? '+' : '-'));
    return echo;
}

void HostPort::SendTelegram(const std::string& data, bool corrupt) {
    uint32_t sum = 0;
    for (unsigned char c : data)
        sum += c;
    // One more on the sum spoils only the checksum; length, data and line end stay correct.
    if (corrupt) sum += 1;
    // The length travels in one byte, so data must not exceed 255 characters.
    Bytes bytes{static_cast<uint8_t>(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.insert(bytes.end(),
                 {'%', static_cast<uint8_t>(sum >> 8 & 0xFF), static_cast<uint8_t>(sum & 0xFF), '\r', '\n'});
    Send(bytes);
}

void HostPort::Sync() {
    Send(uint8_t{0x02});
    // The next byte on the line is taken as the answer, so replies to earlier sends must have been
    // read before.
    const auto answer = Read();
    if (answer != uint8_t{'+'}) throw std::runtime_error("the probe was not answered with '+'");
}

bool HostPort::HungUp(std::chrono::milliseconds wait) {
    // Closing the far end first marks the line as closed and wakes us (poll
    // reports POLLHUP, a read fails with EIO), and only then hangs it up
    // (end of file, writes fail). On a busy machine the test can run in
    // between: wait for the hang-up itself, not for its first sign.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // The remaining time is worked out anew in each round, so all rounds together share one
        // wait. It is clamped to 0 below because a negative timeout would make poll wait forever.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd in{fd_, POLLIN, 0};
        const int ready = ::poll(&in, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (in.revents & POLLHUP) == 0) return false;
        uint8_t byte = 0;
        const ssize_t n = ::read(fd_, &byte, 1);
        if (n == 0) break;                                           // hung up
        if (n > 0 || (errno != EIO && errno != EINTR)) return false; // the line still delivers
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kHangUpStep); // closed, the hang-up under way
    }
    const uint8_t probe = 0x02;
    return ::write(fd_, &probe, 1) < 0 && errno == EIO;
}

} // namespace vexa::testsupport
