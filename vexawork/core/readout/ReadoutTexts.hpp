// The small conversions of the readout: the Vexa's identity as the first
// message shows it, the device class and archive number rules, and the
// time texts of the "gespeichert in" messages.
#pragma once

#include "vexa/common/DateTime.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// directory/name with exactly one "/" between them; an empty directory is
// the current one.
std::string JoinPath(std::string_view directory, std::string_view name);

// The value of key in NAME=VALUE lines read as a 64-bit integer and written
// back in decimal ("000123" gives "123"). Raises EConvertError when it is
// not an integer (also when the key is missing).
std::string DecimalValueText(const std::vector<std::string>& lines, std::string_view key);

// VEXASWVERSION in hundredths as "%4.2f" with a point ("5" gives "0.05",
// "123" gives "1.23"). Raises EConvertError when it is not an integer.
std::string VexaVersionText(const std::vector<std::string>& identity);

// DEVCLASS, in upper case, is KYTO20.
bool IsKyto20DeviceClass(const std::vector<std::string>& deviceData);

// The integer before the first ":" of the first line that contains ":A32"
// (0 when it is not one); current when no line contains ":A32".
int32_t ArchiveNoFromInfo(const std::vector<std::string>& archiveInfo, int32_t current);

// The time stamp of an archive file row: its second TAB-separated field
// read as a regional date with an optional time after a blank (what follows
// a valid date and time is ignored). 0 when there is no such field or it is
// no date.
TDateTime RowTimeStamp(std::string_view row);

// The first and last readable time stamps of an archive's rows.
struct TRowPeriod {
    TDateTime First = 0;
    TDateTime Last = 0;
    void Add(TDateTime stamp);
};

// " (first-last)" in the regional short date and long time (the time left
// out at exactly 00:00:00); empty when First is 0.
std::string PeriodText(const TRowPeriod& period);

} // namespace vexa
