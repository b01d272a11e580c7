/*
 * Cuts tokens off the front of a string the caller keeps, so repeated calls walk through a line;
 * the integer reader makes the same cut and then parses strictly.
 */
#include "tokens/Tokenlib.hpp"

#include <charconv>
#include <string_view>

namespace vexa {

bool GetToken(std::string& text, char separator, std::string& token) {
    const std::string::size_type pos = text.find(separator);
    if (pos == std::string::npos) {
        token = std::move(text);
        // A moved-from string has an unspecified value, so it is emptied explicitly.
        text.clear();
        return false;
    }
    token.assign(text, 0, pos);
    text.erase(0, pos + 1);
    return true;
}

int32_t GetIntToken(std::string& text, char separator) {
    std::string token;
    GetToken(text, separator, token);
    std::string_view digits(token);
    const auto firstNonBlank = digits.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos) return 0;
    digits.remove_prefix(firstNonBlank);
    // from_chars takes "-" but not "+".
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Stopping early counts as failure: "12a" ends at the a and gives 0.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

} // namespace vexa
