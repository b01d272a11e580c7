/*
 * Takes a settings file into memory in chunks of up to 4096 bytes, or gives the reason it cannot
 * be used. ReadKeyFile opens the path, checks the type of what it opened and hands the descriptor
 * to ReadOpenFile, which applies both limits while it reads. The caller gets either the text or a
 * fault.
 */
#include "settings/KeyFileReader.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

KeyFileText Fault(KeyFileFault::Kind what, int error = 0, size_t line = 0) {
    return {std::nullopt, {what, error, line}};
}

// Reads the open file; stops at the first line over the limit, so that a
// file of one endless line is not taken in whole.
KeyFileText ReadOpenFile(int fd) {
    std::string text;
    size_t line = 1;
    size_t lineLength = 0;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Fault(KeyFileFault::Kind::Unreadable, errno);
        if (got == 0) break;
        for (const char c : std::string_view(chunk, static_cast<size_t>(got))) {
            if (c == '\n') {
                ++line;
                lineLength = 0;
            } else if (c != '\r' && ++lineLength > kMaxKeyFileLine) {
                // A '\r' is not counted, wherever it stands in the line.
                return Fault(KeyFileFault::Kind::LineTooLong, 0, line);
            }
        }
        // Checked before appending, so text never grows past the limit; exactly kMaxKeyFileSize
        // bytes still pass.
        if (text.size() + static_cast<size_t>(got) > kMaxKeyFileSize)
            return Fault(KeyFileFault::Kind::TooLarge);
        text.append(chunk, static_cast<size_t>(got));
    }
    return {std::move(text), {}};
}

} // namespace

KeyFileText ReadKeyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); // a FIFO must not block
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Fault(KeyFileFault::Kind::Missing)
                                                   : Fault(KeyFileFault::Kind::Unreadable, errno);
    struct stat info {};
    KeyFileText result;
    // Asking the descriptor, not the path, makes sure that the file checked is the file read.
    if (::fstat(fd, &info) != 0)
        result = Fault(KeyFileFault::Kind::Unreadable, errno);
    else if (!S_ISREG(info.st_mode))
        result = Fault(KeyFileFault::Kind::NotAFile);
    else
        result = ReadOpenFile(fd);
    ::close(fd);
    return result;
}

} // namespace vexa
