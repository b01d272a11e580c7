// Reading a memory stream line by line, as the protocol driver's archive
// text arrives in it.
#pragma once

#include "stream/MemoryStream.hpp"

#include <string>

namespace vexa {

// Reads from the current position up to and including the next CR (not
// part of the line) or to the end of the stream. Bytes 32..255 are kept,
// every other byte is dropped. The line may be empty. Never fails.
void ReadStreamLine(TMemoryStream& stream, std::string& line);

} // namespace vexa
