// Locale-independent floating point texts built on std::to_chars (internal
// to vexacommon). The decimal separator is always ".".
#pragma once

#include <string>

namespace vexa::floattext {

// "NAN", "INF" or "-INF" for values that are not finite, else empty.
std::string SpecialValue(double value);

// Fixed notation with exactly `decimals` decimals ("-12.50").
std::string Fixed(double value, int decimals);

// Fixed notation with "," every three integer digits ("1,234,567.00").
std::string FixedWithThousands(double value, int decimals);

// "-d.dddE+ddd": `significant` digits in all, an exponent of at least three digits.
std::string Exponent(double value, int significant);

// The general format, see FloatToStrGeneral.
std::string General(double value, int significant);

} // namespace vexa::floattext
