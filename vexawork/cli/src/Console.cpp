#include "Console.hpp"

#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vexa::cli {

ConsoleStreams::ConsoleStreams()
    : ConsoleStreams(STDOUT_FILENO, STDERR_FILENO, ::isatty(STDERR_FILENO) == 1) {}

ConsoleStreams::ConsoleStreams(int outFd, int errFd, bool progressLine)
    : outFd_(outFd), errFd_(errFd), progressLine_(progressLine) {}

void ConsoleStreams::Write(int fd, std::string_view text) {
    // Unbuffered, so standard output and standard error stay in order on a
    // terminal. A failed write (a closed pipe) is dropped: output must never
    // stop an operation half-way.
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void ConsoleStreams::Out(std::string_view line) {
    ClearProgress();
    std::string text(line);
    text += '\n';
    Write(outFd_, text);
}

void ConsoleStreams::Err(std::string_view line) {
    ClearProgress();
    std::string text(line);
    text += '\n';
    Write(errFd_, text);
}

void ConsoleStreams::Prompt(std::string_view text) {
    ClearProgress();
    Write(errFd_, text);
}

void ConsoleStreams::Progress(std::string_view text) {
    if (!progressLine_ || text == shown_) return;
    // Carriage return, the new text, then erase what is left of a longer
    // previous line.
    std::string line = "\r";
    line += text;
    line += "\x1b[K";
    Write(errFd_, line);
    shown_ = text;
    if (shown_.empty()) shown_ = " "; // an empty text still occupies the line
}

void ConsoleStreams::ClearProgress() {
    if (shown_.empty()) return;
    Write(errFd_, "\r\x1b[K");
    shown_.clear();
}

int ConsoleStreams::Columns() const {
    winsize size{};
    if (::ioctl(errFd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 10) return size.ws_col;
    return 80;
}

} // namespace vexa::cli
