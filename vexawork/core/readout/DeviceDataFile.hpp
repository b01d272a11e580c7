// The device data of a Kyto-20 logger that delivered no archive (the Vexa
// answered its first archive request with the end of the logger). No file
// of the downstream software fits it, so it is kept as a text file for a
// person, beside the run log, before the logger is deleted.
#pragma once

#include "vexa/common/DateTime.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// "Geraetedaten_<device>_<yyyymmdd>_<hhnnss>.TXT", and "_<n>" before the
// extension from the second attempt on. Characters of the device number
// other than ASCII letters, digits and "-" become "_"; an empty device
// number gives "unbekannt".
std::string DeviceDataFileName(std::string_view deviceNo, TDateTime moment, int attempt);

// The lines, each ended by CR LF, as they came from the Vexa (code page 1252).
std::string DeviceDataFileContent(const std::vector<std::string>& lines);

// Writes content under the first free name of DeviceDataFileName into
// directory, durably, never replacing a file; returns the full path. Raises
// EOutputFile when it cannot be written, and an Exception when directory is
// empty.
std::string WriteDeviceDataFile(const std::string& directory, std::string_view deviceNo, TDateTime moment,
                                std::string_view content);

} // namespace vexa
