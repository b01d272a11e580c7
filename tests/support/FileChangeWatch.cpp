/*
 * Wraps one inotify descriptor that watches a single file. WaitUntil sleeps in poll on it, then
 * empties its event queue, so the caller reads the file afterwards and calls again if it needs
 * more.
 */
#include "FileChangeWatch.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace vexa::testsupport {

FileChangeWatch::FileChangeWatch(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error(std::string("cannot start a file watch: ") + std::strerror(errno));
    if (::inotify_add_watch(fd_, path.c_str(), IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF) <
        0) {
        // Saved because close may change errno.
        const int error = errno;
        ::close(fd_);
        throw std::runtime_error("cannot watch " + path + ": " + std::strerror(error));
    }
}

FileChangeWatch::~FileChangeWatch() {
    ::close(fd_);
}

void FileChangeWatch::WaitUntil(std::chrono::steady_clock::time_point deadline, int alsoFd) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left > 0) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {alsoFd, POLLIN, 0}};
        // A negative alsoFd is left out by the count of 1. After 60 s the call returns even
        // without an event, so callers loop.
        const int ready = ::poll(fds, alsoFd < 0 ? 1 : 2, static_cast<int>(std::min<int64_t>(left, 60'000)));
        if (ready < 0 && errno != EINTR)
            throw std::runtime_error(std::string("cannot wait for a file change: ") + std::strerror(errno));
    }
    // Every event so far is seen by the read that follows.
    char events[4096];
    // Ends when the queue is empty, because IN_NONBLOCK makes read fail then instead of blocking.
    while (::read(fd_, events, sizeof events) > 0) {
    }
}

} // namespace vexa::testsupport
