/*
 * Turns a number into a zero-padded extension text, with the mode character choosing the base and
 * std::to_chars supplying the digits.
 */
#include "vexa/Tmpext_int.h"

#include <charconv>

namespace {

int BaseOfMode(char mode) {
    switch (mode) {
    case 'N':
        return 10;
    case 'H':
        return 16;
    case 'A':
        return 36;
    default:
        return 0;
    }
}

// std::to_chars writes digits above 9 in lower case, while the extensions use capitals.
char UpperDigit(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

extern "C" int32_t NumToExt(uint16_t number, char mode, char* buffer) {
    if (buffer == nullptr) {
        return -1;
    }
    // Emptied before the mode check, so that an unknown mode leaves no old content.
    buffer[0] = '\0';
    const int base = BaseOfMode(mode);
    if (base == 0) {
        return -1;
    }

    char digits[TMPEXT_BUFFER_SIZE] = {};
    // 65535 in base 10 has five digits, far below the buffer size.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof(digits) - 1, number, base);
    if (ec != std::errc()) {
        return -1;
    }
    const int length = static_cast<int>(end - digits);
    // 255 in mode 'H' gives "ff", length 2, so one zero goes in front: "0FF".
    const int padding = length < 3 ? 3 - length : 0;

    int out = 0;
    for (int i = 0; i < padding; ++i) {
        buffer[out++] = '0';
    }
    for (int i = 0; i < length; ++i) {
        buffer[out++] = UpperDigit(digits[i]);
    }
    buffer[out] = '\0';
    return out;
}
