// The temp file of a Kyto-10 logger from its common data (NAME=VALUE lines
// of the protocol driver) and its archive (a hex line stream), and the
// readers of the readout date and time.
#pragma once

#include "stream/MemoryStream.hpp"
#include "tempfile/TempFileData.hpp"
#include "vexa/common/DateTime.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Characters 1-4 year, 5-6 month, 7-8 day, each read as an integer; the
// date at 00:00. Raises "'%s' ist kein gültiger Integerwert" or
// "Ungültiges Argument zum Codieren des Datums".
TDateTime DecodeDateText(std::string_view text);

// Characters 1-2 hour, 3-4 minute, 5-6 second. Raises "'%s' ist kein
// gültiger Integerwert" or "Ungültiges Argument zum Codieren der Uhrzeit".
TDateTime DecodeTimeText(std::string_view text);

// Fills data (which should be fresh) from the device data and the value
// stream (may be null), with created as the creation time. Raises the
// conversion errors, with " (Feld NAME)" added for the field whose value
// failed, and the hex line stream errors; touches no file.
void FillTempFileData(TTempFileData& data, const std::vector<std::string>& deviceData,
                      TMemoryStream* valueStream, TDateTime created);

// Fills a fresh TTempFileData (creation time: now) and writes it as fileName
// in the given type (the readout uses type 1). No file exists when it raises.
void WriteDeviceTempFile(const std::string& fileName, const std::vector<std::string>& deviceData,
                         TMemoryStream* valueStream, int fileType);

// The same under the first free temp name in directory (GetUniqueNameTemp
// with the readout's TempOptions, from number 0), taking the next number when
// another readout takes the name first (WriteNewTempFile). Returns the full
// path. No file exists when it raises.
std::string WriteNewDeviceTempFile(const std::string& directory, int32_t tempOptions,
                                   const std::vector<std::string>& deviceData, TMemoryStream* valueStream,
                                   int fileType);

} // namespace vexa
