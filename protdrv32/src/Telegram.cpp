/*
 * Sums telegram data and shows it as a status answer, raw bytes or text; the views point into the
 * Telegram itself, so they must not outlive it or its next use.
 */
#include "Telegram.hpp"

#include <cstring>

namespace vexa::prot {

uint16_t TelegramChecksum(const uint8_t* data, std::size_t length) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += data[i];
    return static_cast<uint16_t>(sum & 0xFFFFu);
}

bool Telegram::IsStatus() const {
    return length == 2 && data[0] == 'E' && data[1] >= '0' && data[1] <= '9';
}

std::string_view Telegram::Bytes() const {
    return {reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(length)};
}

std::string_view Telegram::Text() const {
    const std::string_view bytes = Bytes();
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace vexa::prot
