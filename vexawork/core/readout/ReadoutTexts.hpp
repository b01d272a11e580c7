// The small conversions of the readout: paths and the time texts of the
// "gespeichert in" messages. The device data are read by devicedata/.
#pragma once

#include "vexa/common/DateTime.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// directory/name with exactly one "/" between them; an empty directory is
// the current one.
std::string JoinPath(std::string_view directory, std::string_view name);

// The time stamp of an archive file row: its second TAB-separated field
// read as a regional date with an optional time after a blank (what follows
// a valid date and time is ignored). 0 when there is no such field or it is
// no date.
TDateTime RowTimeStamp(std::string_view row);

// The first and last readable time stamps of an archive's rows.
struct RowPeriod {
    TDateTime First = 0;
    TDateTime Last = 0;
    void Add(TDateTime stamp);
};

// " (first-last)" in the regional short date and long time (the time left
// out at exactly 00:00:00); empty when First is 0.
std::string PeriodText(const RowPeriod& period);

} // namespace vexa
