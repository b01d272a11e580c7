// Typed readers of the Vexa's identity and of a logger's common data: the
// device class, the device numbers and types, the Vexa's serial number and
// version. A value that is missing or cannot be read raises the system's
// conversion error with the value's name and where it was looked for
// (DeviceDataFaults.hpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Addresses and keys of the values the program reads.
inline constexpr std::string_view kDeviceClassKey = "DEVCLASS";
inline constexpr std::string_view kKyto10DeviceNoKey = "DEVICE-CUR";
inline constexpr std::string_view kKyto20DeviceNoAddress = "1:180.0";
inline constexpr std::string_view kKyto20DeviceTypeAddress = "1:181.0";
inline constexpr std::string_view kVexaSerialNoKey = "VEXASERIALNO";
inline constexpr std::string_view kVexaVersionKey = "VEXASWVERSION";

// DEVCLASS, in upper case, is KYTO20.
bool IsKyto20DeviceClass(const std::vector<std::string>& deviceData);

// The value of key in NAME=VALUE lines read as a 64-bit integer and written
// back in decimal ("000123" gives "123"). Raises EConvertError with the
// system's text only when it is not an integer (also when it is missing).
std::string DecimalValueText(const std::vector<std::string>& lines, std::string_view key);

// VEXASERIALNO in decimal. Raises EConvertError naming the value.
std::string VexaSerialNoText(const std::vector<std::string>& identity);

// VEXASWVERSION in hundredths as "%4.2f" with a point ("5" gives "0.05",
// "123" gives "1.23"). Raises EConvertError naming the value.
std::string VexaVersionText(const std::vector<std::string>& identity);

// A Kyto-10's number: DEVICE-CUR in decimal. Raises EConvertError naming
// the value, and saying so when the Vexa sent a status answer in its place.
std::string Kyto10DeviceNo(const std::vector<std::string>& deviceData);

// The same for a message about a record that broke off: as it came when it
// is no number.
std::string Kyto10DeviceNoAsSent(const std::vector<std::string>& deviceData);

// A Kyto-20's number and type text as its data sets give them (empty when
// missing).
std::string Kyto20DeviceNo(const std::vector<std::string>& deviceData);
std::string Kyto20DeviceTypeText(const std::vector<std::string>& deviceData);

} // namespace vexa
