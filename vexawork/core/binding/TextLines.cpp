/*
 * Cuts a driver's buffer down to its text and copies that text into separate lines. BufferText
 * returns a view, so the buffer must outlive it; the lines own their characters.
 */
#include "binding/TextLines.hpp"

#include <cstring>

namespace vexa {

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // Takes CR LF as one break, or "A\r\nB" would give an empty line between A and B. The size
        // test comes first because the CR may be the last character.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::string_view BufferText(const char* buffer, std::size_t size) {
    const void* zero = std::memchr(buffer, '\0', size);
    return std::string_view(
        buffer, zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - buffer) : size);
}

} // namespace vexa
