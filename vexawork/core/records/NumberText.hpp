// Small locale-independent number readers and writers of the record decoder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::records {

// The whole text as an unsigned hex number of 1 to 16 digits, no prefix.
bool TryHex(std::string_view text, uint64_t& value);
// The same, 0 when the text is not such a number.
uint64_t HexOrZero(std::string_view text);

// Leading blanks, an optional sign and decimal digits, nothing after.
bool TryDecimal(std::string_view text, int64_t& value);

std::string DecimalText(int64_t value);
// `value` with exactly `decimals` decimals and "." as the decimal point,
// rounded half away from zero from its shortest exact decimal form, so no
// binary noise shows in long decimal tails. Empty for inf and NaN.
std::string FixedText(double value, int decimals);

// A plain decimal text (leading blanks, optional sign, digits with an
// optional "." part, nothing after) rounded to `decimals` decimals half away
// from zero, digit by digit: long packed decimal fields keep every digit.
// False when the text is not of that form.
bool TryRoundDecimalText(std::string_view text, int decimals, std::string& result);
// Right-aligns `text` in `width` characters with `fill`; longer text stays.
std::string PadLeft(std::string text, std::size_t width, char fill);

} // namespace vexa::records
