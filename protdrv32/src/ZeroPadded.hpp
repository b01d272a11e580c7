// Numbers as the Vexa's fixed-width digit groups: decimal, leading zeros.
#pragma once

#include <cstdint>
#include <string>

namespace vexa::prot {

// Appends value in decimal, with leading zeros up to `digits` characters
// (a longer number is appended whole).
void AppendZeroPadded(std::string& out, int64_t value, int digits);

} // namespace vexa::prot
