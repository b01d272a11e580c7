// The number forms of temp files that are not general number formats.
#pragma once

#include <cstdint>
#include <string>

namespace vexa {

// Twelve characters: eight mantissa digits, "00" or "01" (exponent sign:
// plus or minus) and two exponent digits, for 0.mantissa x 10^(+-exponent).
//   1 -> 100000000001, 0.5 -> 500000000000, 0.05 -> 500000000101.
// A mantissa that rounds up to 1 is carried into the exponent
// (0.999999999999 -> 100000000001). Zero is "000000000000". Values the form
// cannot hold (negative, not finite, exponent beyond 99) give "", which makes
// the key line drop out instead of carrying a wrong number.
std::string FormatMantExp(double x);

// The cp value code: "99" for 99, else the smallest r >= 0 with
// 0.011 * 10^r >= q (10^r reached by repeated multiplication).
std::string CpValueCode(double q);

// Upper-case hexadecimal of the 32-bit two's complement, at least minDigits
// digits (zero-padded).
std::string HexUpper(uint32_t value, int minDigits);
void AppendHexUpper(std::string& out, uint32_t value, int minDigits);

} // namespace vexa
