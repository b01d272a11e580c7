// Turns fuzz input into what a Vexa would put on the line: a sequence of
// chunks, each either raw bytes or data framed as a telegram (with a right
// or a spoiled checksum), so that the fuzzer reaches the conversions
// behind the checksum as well as the receiver itself.
#pragma once

#include "FakeSerial.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexa::prot::fuzz {

inline std::string VexaBytesFromInput(const uint8_t* data, std::size_t size) {
    std::string line;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const uint8_t kind = data[at];
        const std::size_t length = data[at + 1];
        at += 2;
        const std::size_t taken = length < size - at ? length : size - at;
        const std::string chunk(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
        switch (kind % 4) {
        case 0:
            line += chunk;
            break;
        case 1:
            line += test::TelegramBytes(chunk, 1);
            break;
        default:
            line += test::TelegramBytes(chunk);
            break;
        }
    }
    return line;
}

} // namespace vexa::prot::fuzz
