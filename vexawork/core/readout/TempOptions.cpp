/*
 * Combines two independent choices, one letter flag and one number style flag, into a single mask:
 * 2 with "Hex" yields LetterZ | Hex.
 */
#include "readout/TempOptions.hpp"

#include "files/UniqueNames.hpp"

namespace vexa {

int32_t BuildTempOptions(int32_t tempFormat, std::string_view tempNoFormat) {
    int32_t options = 0;
    switch (tempFormat) {
    case 1:
        options |= TempOption::LetterX;
        break;
    case 2:
        options |= TempOption::LetterZ;
        break;
    default:
        options |= TempOption::NoLetter;
        break;
    }
    // front() on an empty view is undefined, so '\0' stands in and ends up as decimal.
    const char first = tempNoFormat.empty() ? '\0' : tempNoFormat.front();
    if (first == 'A')
        options |= TempOption::AlphaNumeric;
    else if (first == 'H')
        options |= TempOption::Hex;
    else
        options |= TempOption::Decimal;
    return options;
}

} // namespace vexa
