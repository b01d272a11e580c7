// Number conversions with the system's error messages. None of these
// depends on the global C locale (setlocale may have changed LC_NUMERIC).
#pragma once

#include "vexa/common/RegionalSettings.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

// Integer: optional leading blanks, optional sign, decimal digits, or hex
// digits after "$" or "0x"/"0X"; nothing after them. Raises EConvertError
// "'%s' ist kein gültiger Integerwert" with the text (also for "").
int32_t StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);
bool TryStrToInt(std::string_view text, int32_t& value);
bool TryStrToInt64(std::string_view text, int64_t& value);
// The value, or def when the text is not an integer.
int32_t StrToIntDef(std::string_view text, int32_t def);

// The value of a hexadecimal digit (0-9, A-F, a-f), or -1 for any other
// character.
int HexDigitValue(char c);

// Locale number: blanks around the number, digits with the given decimal
// separator, optional exponent. Raises EConvertError
// "'%s' ist kein gültiger Gleitkommawert" with the text (also for "").
double StrToFloat(std::string_view text, const RegionalSettings& rs = RegionalSettings::Current());
bool TryStrToFloat(std::string_view text, double& value,
                   const RegionalSettings& rs = RegionalSettings::Current());

// Point number: optional leading blanks, optional sign, digits with "." as
// the decimal point, optional exponent, nothing after them. Never throws.
bool TryStrToFloatPoint(std::string_view text, double& value);

// The general number format: at most `precision` (default 15) significant
// digits, no trailing zeros, a decimal point only when needed; fixed
// notation when the magnitude is at least 0.00001 and the integer part has
// at most `precision` digits, else scientific ("1.5E-6", "1E20").
// The decimal separator is always ".".
std::string FloatToStrGeneral(double value, int precision = 15);

// The same with the decimal separator of the given settings.
std::string FloatToStr(double value, const RegionalSettings& rs = RegionalSettings::Current());

} // namespace vexa
