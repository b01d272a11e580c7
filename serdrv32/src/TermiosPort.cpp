#include "TermiosPort.hpp"

#include "TermiosBaud.hpp"
#include "TermiosSettings.hpp"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <linux/major.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unistd.h>

namespace vexa::serial {

namespace {

int64_t MonotonicMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int PollTimeout(int64_t ms) {
    if (ms <= 0) return 0;
    return ms > 1000000000 ? 1000000000 : static_cast<int>(ms);
}

// The slave side of a Unix 98 pseudo-terminal (majors 136 to 143).
bool IsPseudoTerminalSlave(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned int deviceMajor = major(st.st_rdev);
    return deviceMajor >= UNIX98_PTY_SLAVE_MAJOR &&
           deviceMajor < UNIX98_PTY_SLAVE_MAJOR + UNIX98_PTY_MAJOR_COUNT;
}

} // namespace

TermiosPort::~TermiosPort() {
    Close();
}

int TermiosPort::Open(const std::string& devicePath) {
    Close();
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    if (!::isatty(fd)) {
        ::close(fd);
        return ENOTTY;
    }
    // Not shared: the lock keeps out other instances (also those running as
    // root, which TIOCEXCL does not stop); TIOCEXCL keeps out everyone else.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return error;
    }
    ::ioctl(fd, TIOCEXCL);
    fd_ = fd;
    firstFailure_ = 0;
    pseudoTerminal_ = IsPseudoTerminalSlave(fd);
    ptyFormat_.reset();
    decoder_.Clear();
    countersSupported_ = ReadErrorCounts(lastCounts_);
    uint32_t baud = 0;
    if (ReadBaudRate(fd_, baud) == 0 && baud > 0) baudRate_ = baud;
    return 0;
}

void TermiosPort::Close() {
    if (fd_ < 0) return;
    // Lift the exclusive mode, which may outlive this descriptor (a pseudo-
    // terminal whose other side stays open).
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    decoder_.Clear();
}

int TermiosPort::GetSettings(LineSettings& settings) {
    if (fd_ < 0) return EBADF;
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return errno;
    uint32_t baud = 0;
    if (const int error = ReadBaudRate(fd_, baud)) return error;
    settings = ReadLineSettings(tio, static_cast<int32_t>(baud));
    if (pseudoTerminal_ && ptyFormat_) {
        std::tie(settings.dataBits, settings.parity) = *ptyFormat_;
        if ((tio.c_cflag & CSTOPB) != 0)
            settings.stopBits = settings.dataBits == 5 ? STOPBITS_ONE5 : STOPBITS_TWO;
    }
    return 0;
}

int TermiosPort::SetSettings(const LineSettings& settings) {
    if (fd_ < 0) return EBADF;
    if (!IsValidLineSettings(settings)) return EINVAL;
    termios previous{};
    if (::tcgetattr(fd_, &previous) != 0) return errno;
    uint32_t previousBaud = 0;
    const bool previousBaudKnown = ReadBaudRate(fd_, previousBaud) == 0;

    // Ask a pseudo-terminal for no format at all: it has none, and glibc's
    // tcsetattr fails when the kernel drops one.
    LineSettings forDevice = settings;
    if (pseudoTerminal_) {
        forDevice.dataBits = 8;
        forDevice.parity = PARITY_NONE;
    }
    termios wanted = previous;
    const bool standardSpeed = ApplyLineSettings(wanted, forDevice);
    const auto baud = static_cast<uint32_t>(settings.baudRate);
    int error = 0;
    if (::tcsetattr(fd_, TCSANOW, &wanted) != 0) error = errno;
    if (error == 0 && !standardSpeed) error = WriteBaudRate(fd_, baud);

    // The device may drop what it cannot do (mark/space parity, a rate)
    // without failing the call: read back and compare.
    if (error == 0) {
        termios actual{};
        uint32_t actualBaud = 0;
        if (::tcgetattr(fd_, &actual) != 0) {
            error = errno;
        } else if ((error = ReadBaudRate(fd_, actualBaud)) == 0) {
            if (!SameLineFlags(wanted, actual) || actualBaud != baud) error = EINVAL;
        }
    }
    if (error != 0) {
        ::tcsetattr(fd_, TCSANOW, &previous);
        if (previousBaudKnown) WriteBaudRate(fd_, previousBaud);
        return error;
    }
    baudRate_ = baud;
    if (pseudoTerminal_) ptyFormat_ = std::make_pair(settings.dataBits, settings.parity);
    return 0;
}

int TermiosPort::Failed(int error) {
    if (firstFailure_ == 0) firstFailure_ = error;
    return error;
}

int TermiosPort::FillFromDevice() {
    for (;;) {
        const ssize_t n = ::read(fd_, chunk_.data(), chunk_.size());
        if (n > 0) {
            decoder_.Feed(chunk_.data(), static_cast<size_t>(n));
            return 0;
        }
        if (n == 0) return Failed(EIO); // hung up: the port is gone
        if (errno == EINTR) continue;
        if (errno == EAGAIN) return EAGAIN; // nothing there
        return Failed(errno);               // EIO and the rest: lost
    }
}

int TermiosPort::ReadByte(uint8_t& byte, bool& got, uint32_t waitMs) {
    got = false;
    if (fd_ < 0) return EBADF;
    servedFromChunk_ = false;
    if (decoder_.Next(byte)) {
        got = true;
        servedFromChunk_ = true;
        return 0;
    }
    const int64_t deadline = MonotonicMs() + waitMs;
    for (;;) {
        pollfd pfd{fd_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, PollTimeout(deadline - MonotonicMs()));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return Failed(errno);
        }
        if (ready == 0) return 0; // waited out
        if ((pfd.revents & POLLIN) != 0) {
            const int error = FillFromDevice();
            if (error != 0 && error != EAGAIN) return error;
            if (decoder_.Next(byte)) {
                got = true;
                return 0;
            }
            // Only part of a mark so far: wait for the rest.
            if (MonotonicMs() >= deadline) return 0;
            continue;
        }
        if ((pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return Failed(EIO);
    }
}

int TermiosPort::ReadAvailable(uint8_t* buffer, size_t max, size_t& got) {
    got = 0;
    if (fd_ < 0) return EBADF;
    if (decoder_.Ready() == 0) {
        const int error = FillFromDevice();
        if (error != 0 && error != EAGAIN) return error;
    }
    while (got < max && decoder_.Next(buffer[got]))
        ++got;
    return 0;
}

size_t TermiosPort::Write(const uint8_t* bytes, size_t count) {
    if (fd_ < 0) return 0;
    // Time for the bytes at the line speed (up to 12 bits each), and a second.
    const int64_t allowance = static_cast<int64_t>(count) * 12 * 1000 / baudRate_ + 1000;
    const int64_t deadline = MonotonicMs() + allowance;
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            const int64_t remaining = deadline - MonotonicMs();
            if (remaining <= 0) break;
            pollfd pfd{fd_, POLLOUT, 0};
            const int ready = ::poll(&pfd, 1, PollTimeout(remaining));
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) {
                Failed(errno);
                break;
            }
            if (ready == 0) break; // the line did not take the bytes in time
            if ((pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
                Failed(EIO);
                break;
            }
            continue;
        }
        // A device that takes nothing without saying why has hung up.
        Failed(n < 0 ? errno : EIO);
        break;
    }
    return done;
}

bool TermiosPort::PurgeTx() {
    return fd_ >= 0 && ::tcflush(fd_, TCOFLUSH) == 0;
}

bool TermiosPort::PurgeRx() {
    if (fd_ < 0) return false;
    servedFromChunk_ = false;
    decoder_.Clear();
    return ::tcflush(fd_, TCIFLUSH) == 0;
}

bool TermiosPort::ReadErrorCounts(ErrorCounts& counts) const {
    serial_icounter_struct icount{};
    if (::ioctl(fd_, TIOCGICOUNT, &icount) != 0) return false;
    counts.overrun = icount.overrun + icount.buf_overrun;
    counts.parity = icount.parity;
    counts.frame = icount.frame;
    counts.brk = icount.brk;
    return true;
}

uint32_t TermiosPort::TakeErrors() {
    if (fd_ < 0) return 0;
    const uint32_t marked = decoder_.TakeFlags();
    // The kernel counts an error as the byte comes in, before any read can
    // fetch it. A byte served from an earlier read's chunk brings nothing
    // new: what was counted since belongs to bytes still in the kernel, and
    // the read that fetches them asks again. This spares the ioctl per byte
    // (a USB adapter's driver takes its lock for it) and loses no error.
    const bool fresh = !servedFromChunk_;
    servedFromChunk_ = false;
    if (!countersSupported_ || !fresh) return marked;
    // The counters name the error exactly; the marks only say "some error".
    ErrorCounts now;
    if (!ReadErrorCounts(now)) return marked;
    uint32_t flags = 0;
    if (now.overrun != lastCounts_.overrun) flags |= LINE_E_OVERRUN;
    if (now.parity != lastCounts_.parity) flags |= LINE_E_RXPARITY;
    if (now.frame != lastCounts_.frame) flags |= LINE_E_FRAME;
    if (now.brk != lastCounts_.brk) flags |= LINE_E_BREAK;
    lastCounts_ = now;
    return flags;
}

bool TermiosPort::ReadStatus(PortStatus& status) {
    status = PortStatus{};
    if (fd_ < 0) return false;
    servedFromChunk_ = false;
    status.errors = TakeErrors();
    int waiting = 0;
    if (::ioctl(fd_, FIONREAD, &waiting) != 0) {
        Failed(errno);
        return false;
    }
    int unsent = 0;
    if (::ioctl(fd_, TIOCOUTQ, &unsent) != 0) unsent = 0;
    status.inQueue =
        static_cast<uint32_t>(waiting > 0 ? waiting : 0) + static_cast<uint32_t>(decoder_.Ready());
    status.outQueue = static_cast<uint32_t>(unsent > 0 ? unsent : 0);
    return true;
}

bool TermiosPort::GetModemLines(uint32_t& lines) {
    lines = 0;
    int bits = 0;
    if (fd_ < 0 || ::ioctl(fd_, TIOCMGET, &bits) != 0) return false;
    if ((bits & TIOCM_CTS) != 0) lines |= kModemCts;
    if ((bits & TIOCM_DSR) != 0) lines |= kModemDsr;
    if ((bits & TIOCM_CAR) != 0) lines |= kModemRlsd;
    return true;
}

void TermiosPort::SetModemBits(int bits, bool on) {
    if (fd_ < 0) return;
    // Devices without modem lines (pseudo-terminals) refuse; nothing to do.
    ::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits);
}

void TermiosPort::SetDtr(bool on) {
    SetModemBits(TIOCM_DTR, on);
}
void TermiosPort::SetRts(bool on) {
    SetModemBits(TIOCM_RTS, on);
}

} // namespace vexa::serial
