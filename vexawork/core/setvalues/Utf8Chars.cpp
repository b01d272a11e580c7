#include "setvalues/Utf8Chars.hpp"

namespace vexa {

namespace {

// Length of the sequence that starts at text[at] and its code point; 1 and
// U+FFFD for a byte that starts no valid sequence.
std::size_t DecodeOne(std::string_view text, std::size_t at, char32_t& cp) {
    if (const std::size_t length = DecodeUtf8(text, at, cp); length > 0) return length;
    cp = kUtf8Replacement;
    return 1;
}

} // namespace

std::vector<char32_t> Utf8CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        at += DecodeOne(text, at, cp);
        points.push_back(cp);
    }
    return points;
}

std::string Utf8Left(std::string_view text, std::size_t maxChars) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < maxChars; ++count) {
        char32_t cp = 0;
        at += DecodeOne(text, at, cp);
    }
    return std::string(text.substr(0, at));
}

} // namespace vexa
