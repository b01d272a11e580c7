// The record of what the simulated Vexa received, one line per event, for
// tests and for people reproducing a field problem.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vexasim {

class Journal {
public:
    Journal() = default;                       // writes nowhere
    explicit Journal(const std::string& path); // throws std::system_error with the path
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Writes one line (a newline is added) with a single write, so readers never
    // see half a line.
    void Write(std::string_view line);

private:
    int fd_ = -1;
};

// Bytes 32..126 stay, except the backslash; everything else becomes \xHH.
std::string EscapeBytes(std::span<const unsigned char> bytes);
std::string EscapeBytes(std::string_view text);

} // namespace vexasim
