/*
 * Tests a character against the classes in the Tag's second byte; Tag 24851 is 0x6113, so it takes
 * digits, the blank, the date separator and the colon.
 */
#include "setvalues/FieldChars.hpp"

namespace vexa {

bool IsFieldCharacter(int tag, char32_t ch, const RegionalSettings& rs) {
    const int classes = tag & 0xFF00;
    if (classes == 0) return true;
    if ((classes & fcDigits) != 0 && (ch == U' ' || (ch >= U'0' && ch <= U'9'))) return true;
    if ((classes & fcLetters) != 0 &&
        ((ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || ch == U'@' || ch == U'_'))
        return true;
    // Going through unsigned char keeps a separator byte above 0x7F from widening as a negative
    // number.
    if ((classes & fcDateSeparator) != 0 &&
        ch == static_cast<char32_t>(static_cast<unsigned char>(rs.DateSeparator)))
        return true;
    if ((classes & fcColon) != 0 && ch == U':') return true;
    return false;
}

} // namespace vexa
