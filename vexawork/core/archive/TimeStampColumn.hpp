// The time stamp of a decoded record ("yyyy-mm-dd,hh:nn:ss") as an archive
// file writes it: regional short date, a blank, and the regional long time,
// or the fixed text 00:00:00 at midnight, so that a row always carries a
// time of the same shape whatever the regional time format does at midnight.
#pragma once

#include "vexa/common/RegionalSettings.hpp"

#include <string>
#include <string_view>

namespace vexa {

// Parts that are not numbers count as 0. Raises EConvertError
// "Ungültiges Argument zum Codieren des Datums" / "... der Uhrzeit" for a
// date or time that does not exist.
std::string ReformatTimeStamp(std::string_view value,
                              const RegionalSettings& rs = RegionalSettings::Current());

} // namespace vexa
