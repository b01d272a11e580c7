/*
 * Forks a child that opens a device and keeps it open, so that a test meets a port another process
 * is using. Two pipes join the sides: on one the child reports with a single byte whether it got
 * the device, on the other it blocks until the parent closes its end. The constructor waits for
 * the report, and the destructor closes the pipe and reaps the child.
 */
#include "PortHoldingProcess.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace vexa::testsupport {

namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// In the child: nothing of the parent stays open but what it is to hold.
void CloseAllBut(const std::vector<int>& keep) {
    const long limit = std::min(::sysconf(_SC_OPEN_MAX), 4096L);
    // Starts at 3, so standard input, output and error stay open.
    for (int fd = 3; fd < limit; ++fd)
        if (std::find(keep.begin(), keep.end(), fd) == keep.end()) ::close(fd);
}

} // namespace

PortHoldingProcess::PortHoldingProcess(const std::string& devicePath, const std::string& name,
                                       Options options)
    : name_(name) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0) Fail("pipe");
    if (::pipe(release) != 0) Fail("pipe");
    pid_ = ::fork();
    if (pid_ < 0) Fail("fork");
    if (pid_ == 0) {
        std::vector<int> keep = options.KeepFds;
        keep.push_back(ready[1]);
        keep.push_back(release[0]);
        // This also closes the child's copy of release[1]. With that open, its read below would
        // never see end of file and the child would never end.
        CloseAllBut(keep);
        ::prctl(PR_SET_NAME, name.c_str());
        const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // LOCK_NB turns a lock held elsewhere into a '-' at once, instead of blocking the waiting
        // parent.
        const bool held = fd >= 0 && (!options.Lock || ::flock(fd, LOCK_EX | LOCK_NB) == 0);
        const char answer = held ? '+' : '-';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
        char byte = 0;
        while (::read(release[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::_exit(held ? 0 : 1);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char answer = 0;
    ssize_t got = 0;
    while ((got = ::read(ready[0], &answer, 1)) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    if (got != 1 || answer != '+') {
        // A constructor that throws gets no destructor call, so the child is reaped here.
        Release();
        throw std::runtime_error("the holding process could not open " + devicePath);
    }
}

PortHoldingProcess::~PortHoldingProcess() {
    Release();
}

void PortHoldingProcess::Release() {
    // Closing must come before waitpid, since the child ends only once its read returns.
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (pid_ > 0) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = -1;
}

std::string PortHoldingProcess::HolderText() const {
    return name_ + " (Prozess " + std::to_string(pid_) + ")";
}

} // namespace vexa::testsupport
