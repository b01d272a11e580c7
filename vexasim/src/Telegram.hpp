// Data telegrams as they travel on the line: length, data, "%", checksum
// high and low, CR, LF.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vexasim {

// Sum of the data bytes as unsigned values, taken as 16 bits.
uint16_t TelegramChecksum(std::span<const uint8_t> data);

// At most 255 data bytes. `corruptChecksum` sends a checksum off by one, as a
// line fault would.
std::vector<uint8_t> BuildTelegram(std::span<const uint8_t> data, bool corruptChecksum = false);

// The two data bytes of a status answer "E" and the digit.
std::vector<uint8_t> StatusAnswer(uint8_t digit);

} // namespace vexasim
