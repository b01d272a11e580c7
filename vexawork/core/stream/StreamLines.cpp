/*
 * Cuts a byte stream into lines at CR; in a CR LF pair the next call drops the LF.
 */
#include "stream/StreamLines.hpp"

#include <cstdint>

namespace vexa {

void ReadStreamLine(TMemoryStream& stream, std::string& line) {
    line.clear();
    uint8_t byte = 0;
    while (stream.ReadByte(byte)) {
        if (byte == 13) break;
        if (byte >= 32) line.push_back(static_cast<char>(byte));
    }
}

} // namespace vexa
