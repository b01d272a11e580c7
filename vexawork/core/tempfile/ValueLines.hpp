// The value series of a temp file as text lines.
#pragma once

#include "tokens/TData.hpp"

#include <string>

namespace vexa {

// Both append their lines, each ended by CR LF, to out.

// Types 1 and 2: "&H" values of at least three hex digits joined by ",", at
// most 11 a line; a value of 4080 (FF0) or more always begins a new line.
void WriteHexLines(const TData& values, std::string& out);

// Type 3: from the last value to the first, four a line, "x<n>=" and the
// values as at least three hex digits each; the last line filled with "000".
void WriteXLines(const TData& values, std::string& out);

} // namespace vexa
