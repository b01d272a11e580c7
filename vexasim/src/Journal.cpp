/*
 * Appends text lines to a file through one descriptor held until destruction, and renders raw
 * bytes as printable text. Without a descriptor each line is dropped silently, and a failed write
 * gives up the rest of the line without telling the caller.
 */
#include "Journal.hpp"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace vexasim {

Journal::Journal(const std::string& path)
    : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open the journal " + path);
}

Journal::~Journal() {
    if (fd_ >= 0) ::close(fd_);
}

void Journal::Write(std::string_view line) {
    if (fd_ < 0) return;
    // Text and newline share one buffer so that one call normally carries both; the loop goes
    // round again only after a partial or interrupted write.
    std::string text(line);
    text += '\n';
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // a full disk must not stop the Vexa from answering
        done += static_cast<size_t>(n);
    }
}

std::string EscapeBytes(std::span<const unsigned char> bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 32 && c <= 126 && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            // High nibble first: 0x1B gives 1, then 11 as B.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string EscapeBytes(std::string_view text) {
    return EscapeBytes(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

} // namespace vexasim
