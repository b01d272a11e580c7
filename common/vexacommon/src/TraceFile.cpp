/*
 * Opens a trace file for appending and reports either the descriptor or the reason for refusing.
 * The path is opened first and the checks then run on the descriptor, so they apply to the very
 * file that will be written. Every refusal goes through one helper that closes the descriptor.
 */
#include "vexa/common/TraceFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {

namespace {

// The caller's errno arrives by value, so the close here cannot overwrite it.
TraceFileOpening Refused(int fd, TraceFileRefusal refusal, int error = 0, uid_t owner = 0) {
    if (fd >= 0) ::close(fd);
    TraceFileOpening opening;
    opening.Refusal = refusal;
    opening.Error = error;
    opening.Owner = owner;
    return opening;
}

} // namespace

TraceFileOpening OpenTraceFileForAppend(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a FIFO without a reader, and O_NOFOLLOW makes a
    // symbolic link as last path component fail with ELOOP.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        // Saved at once because lstat below may change errno.
        const int error = errno;
        if (error == ELOOP) return Refused(-1, TraceFileRefusal::Link, error);
        // A directory (EISDIR) or a FIFO nobody reads (ENXIO) is simply no file.
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return Refused(-1, TraceFileRefusal::NotRegular, error);
        return Refused(-1, TraceFileRefusal::CannotOpen, error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Refused(fd, TraceFileRefusal::CannotOpen, errno);
    if (!S_ISREG(st.st_mode)) return Refused(fd, TraceFileRefusal::NotRegular);
    // Root may make another user's file 0600, but that user could still read it.
    if (st.st_uid != ::geteuid()) return Refused(fd, TraceFileRefusal::OtherOwner, 0, st.st_uid);
    // A link count above 1 means that the file is also reachable under another name.
    if (st.st_nlink > 1) return Refused(fd, TraceFileRefusal::OtherNames);
    if (::fchmod(fd, 0600) != 0) return Refused(fd, TraceFileRefusal::CannotChmod, errno);
    const int status = ::fcntl(fd, F_GETFL);
    // Non-blocking mode was needed only for the open. A failure here is ignored and the descriptor
    // is still returned.
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    TraceFileOpening opening;
    opening.Fd = fd;
    return opening;
}

} // namespace vexa
