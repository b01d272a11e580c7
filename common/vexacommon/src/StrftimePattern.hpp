// Conversion of the locale database's strftime patterns to the date-time
// pattern notation of FormatDateTime (internal to vexacommon).
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// "%d.%m.%Y" -> "dd.mm.yyyy", "%r" -> "hh:nn:ss ampm". Literal letters are
// quoted so that they are not read as pattern letters; conversions without
// an equivalent (weekday and month names, ...) are dropped.
std::string StrftimeToPattern(std::string_view strftimePattern);

// The first character of a pattern that is neither a letter nor a quote, or
// the fallback when there is none.
char FirstSeparator(std::string_view pattern, char fallback);

} // namespace vexa
