// One data telegram as it travels between the driver and the Vexa:
// L, L data bytes, "%", checksum high and low, CR LF.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexa::prot {

constexpr int32_t kMaxTelegramData = 255;

// The sum of the data bytes as a 16-bit number (255 bytes always fit).
uint16_t TelegramChecksum(const uint8_t* data, std::size_t length);

struct Telegram {
    // 255 data bytes and the terminating zero the receiver always writes.
    std::array<uint8_t, kMaxTelegramData + 1> data{};
    int32_t length = 0;

    // Exactly two data bytes, "E" and a digit: the Vexa's status answer.
    bool IsStatus() const;
    // The digit of a status answer (only meaningful when IsStatus()).
    int32_t StatusDigit() const { return data[1] - '0'; }

    std::string_view Bytes() const;
    // The data up to its first zero byte, as a zero-terminated text shows it.
    std::string_view Text() const;
};

} // namespace vexa::prot
