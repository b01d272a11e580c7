// Splitting the zero-terminated line text that the drivers write into the
// program's buffers into a list of lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// One entry per line; a line ends at CR LF, CR or LF. A break at the very
// end adds no empty entry; an empty text gives no entry.
std::vector<std::string> SplitTextLines(std::string_view text);

// The text of a driver buffer: up to its first zero byte, and never past
// its end (a buffer without a zero is taken whole).
std::string_view BufferText(const char* buffer, std::size_t size);

} // namespace vexa
