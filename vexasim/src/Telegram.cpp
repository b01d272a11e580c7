/*
 * Builds the byte form of data telegrams and of the status answers sent in them; VexaProtocol also
 * uses the checksum to verify what it receives.
 */
#include "Telegram.hpp"

#include <stdexcept>

namespace vexasim {

uint16_t TelegramChecksum(std::span<const uint8_t> data) {
    uint32_t sum = 0;
    for (uint8_t byte : data)
        sum += byte;
    // 255 bytes of 255 add up to 65025, so the sum of one telegram always fits 16 bits.
    return static_cast<uint16_t>(sum);
}

std::vector<uint8_t> BuildTelegram(std::span<const uint8_t> data, bool corruptChecksum) {
    if (data.size() > 255) throw std::length_error("a telegram carries at most 255 data bytes");
    uint16_t checksum = TelegramChecksum(data);
    if (corruptChecksum) checksum = static_cast<uint16_t>(checksum + 1);
    std::vector<uint8_t> telegram;
    // Six bytes surround the data. "E1" becomes 02 45 31 25 00 76 0D 0A, as 0x45 + 0x31 = 0x76.
    telegram.reserve(data.size() + 6);
    telegram.push_back(static_cast<uint8_t>(data.size()));
    telegram.insert(telegram.end(), data.begin(), data.end());
    telegram.push_back('%');
    telegram.push_back(static_cast<uint8_t>(checksum >> 8));
    telegram.push_back(static_cast<uint8_t>(checksum & 0xFF));
    telegram.push_back('\r');
    telegram.push_back('\n');
    return telegram;
}

std::vector<uint8_t> StatusAnswer(uint8_t digit) {
    return {'E', static_cast<uint8_t>('0' + digit)};
}

} // namespace vexasim
