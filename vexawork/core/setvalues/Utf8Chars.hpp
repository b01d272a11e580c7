// Characters of the UTF-8 texts that the edit fields hold, as the edit
// control counts them (for the maximum length and typed characters).
#pragma once

#include "vexa/common/Text.hpp" // AppendUtf8

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The code points of text; a byte that starts no valid sequence gives
// U+FFFD and counts as one character.
std::vector<char32_t> Utf8CodePoints(std::string_view text);

// The first maxChars characters of text (all of them when it is shorter).
std::string Utf8Left(std::string_view text, std::size_t maxChars);

} // namespace vexa
