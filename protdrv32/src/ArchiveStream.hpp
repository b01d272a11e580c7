// Appends an archive's telegrams to the program's stream as a hex line
// stream: a start mark when the stream is empty, then "x<n>=" and two
// upper-case hex digits per byte, ended by LF CR.
#pragma once

#include "vexa/Drivers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::prot {

// The line of block n, line end included.
std::string ArchiveLine(int32_t blockCounter, std::string_view data);

// 0, or DRV_E_LINE when the stream cannot tell its size or refuses bytes.
int32_t AppendArchiveLine(TDriverStream& stream, bool kyto20, int32_t blockCounter, std::string_view data);

} // namespace vexa::prot
