// The temp file naming options of a readout run, from the settings.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa {

// TempFormat 1 gives the letter X, 2 the letter Z, anything else none; the
// first character of TempNoFormat "A" gives alphanumeric, "H" hexadecimal,
// anything else (also an empty text) decimal extensions. Case-sensitive.
int32_t BuildTempOptions(int32_t tempFormat, std::string_view tempNoFormat);

} // namespace vexa
