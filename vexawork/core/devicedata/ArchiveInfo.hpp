// Typed readers of a Kyto-20 archive's information, as the readout gathers
// it (the logger's data sets followed by the archive information as read):
// the archive number, the archive type and the device type the archive
// definitions are selected by.
//
// The archive number is the number in front of the archive's ":A01." data
// set ("3:A01.0(3)" is archive 3). The progress text, the messages and the
// archive file all take it from there, so that they name the same archive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

inline constexpr std::string_view kArchiveNoMark = ":A01.";
inline constexpr std::string_view kArchiveTypeAddress = "A32";
inline constexpr std::string_view kArchiveDeviceTypeAddress = "1:181";

// The integer before the first ":" of the first line that contains ":A01.",
// held in 16 bits as the archive definitions hold it; 0 when there is no
// such line or it does not begin with a number.
uint16_t ArchiveNoFromInfo(const std::vector<std::string>& infoList);

// The value of the data set 1:181 (empty when missing).
std::string ArchiveDeviceType(const std::vector<std::string>& infoList);

// The value of A32 read as an integer. Raises the system's "'%s' ist kein
// gültiger Integerwert" naming A32 and the logger, and saying so when the
// archive information came without a line (infoEmpty).
int32_t ArchiveTypeNo(const std::vector<std::string>& infoList, std::string_view deviceNo, bool infoEmpty);

// systemText (the definitions' "no archive number") with what the archive
// information lacks: no ":A01." line, or one that does not begin with a
// number.
std::string NoArchiveNoText(const std::string& systemText, const std::vector<std::string>& infoList,
                            std::string_view deviceNo, bool infoEmpty);

// An archive information as read holds no line with text.
bool IsEmptyArchiveInfo(const std::vector<std::string>& archiveInfo);

} // namespace vexa
