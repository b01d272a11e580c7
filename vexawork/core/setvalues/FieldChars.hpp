// Which characters typing may enter into a field of the set-values dialog,
// chosen by the field's Tag.
#pragma once

#include "vexa/common/RegionalSettings.hpp"

namespace vexa {

// Character classes in the Tag's second byte; the low byte is not read.
enum FieldCharClass : int {
    fcDigits = 0x0100,        // the blank and 0 to 9
    fcLetters = 0x0200,       // A to Z in either case, "@" and "_"
    fcDateSeparator = 0x2000, // the regional date separator
    fcColon = 0x4000,         // ":"
};

// Whether ch belongs to a class that tag chooses; a Tag whose second byte is
// empty takes every character (control characters included).
bool IsFieldCharacter(int tag, char32_t ch, const RegionalSettings& rs = RegionalSettings::Current());

} // namespace vexa
