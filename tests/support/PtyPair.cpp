/*
 * Creates a pseudo-terminal pair, keeps the master and hands out the slave's path for the program
 * under test to open. Send and Receive work on the master, so they act as the far end of the line.
 * Closing the master hangs that line up, after which neither can be used.
 */
#include "PtyPair.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace vexa::testsupport {

namespace {
[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}
} // namespace

PtyPair::PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) Fail("posix_openpt");
    // The slave cannot be opened until it is unlocked, so this precedes handing out its path.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) Fail("grantpt/unlockpt");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) Fail("ptsname_r");
    slavePath_ = name;
}

PtyPair::~PtyPair() {
    if (observer_ >= 0) ::close(observer_);
    CloseMaster();
}

void PtyPair::Send(const std::vector<uint8_t>& bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("write to pty master");
        done += static_cast<size_t>(n);
    }
}

void PtyPair::Send(const std::string& text) const {
    Send(std::vector<uint8_t>(text.begin(), text.end()));
}

// The result may be shorter than count after a timeout, or longer, since whole chunks are taken.
// The timeout restarts with each poll.
std::vector<uint8_t> PtyPair::Receive(size_t count, int timeoutMs) const {
    std::vector<uint8_t> bytes;
    while (bytes.size() < count) {
        pollfd pfd{master_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        uint8_t chunk[256];
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

int PtyPair::ObserverFd() {
    if (observer_ < 0) {
        // Opened once and then reused; O_NONBLOCK keeps the open from waiting for a carrier.
        observer_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (observer_ < 0) Fail("open pty slave");
    }
    return observer_;
}

void PtyPair::CloseMaster() {
    if (master_ >= 0) ::close(master_);
    // Marks it closed, so the destructor does not close the descriptor number again.
    master_ = -1;
}

} // namespace vexa::testsupport
