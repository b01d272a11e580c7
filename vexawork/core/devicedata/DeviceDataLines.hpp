// The two line forms of device data, as the protocol driver delivers them:
// NAME=VALUE lines (the Vexa's identity, a Kyto-10's common data, the
// DEVCLASS line) and data-set lines "address(value*unit)" (a Kyto-20's
// common data and archive information). Every reader of device data goes
// through these lookups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The value of the first line of `list` that contains `address` anywhere:
// the text between the line's first "(" and the next ")", cut before the
// first "*". Empty when no line contains the address or the line has no
// "(", or the address is empty. Never fails.
void GetDataSetValue(const std::vector<std::string>& list, std::string_view address, std::string& value);
std::string GetDataSetValue(const std::vector<std::string>& list, std::string_view address);

// The first line of `list` that contains `text` anywhere; null when none
// does or the text is empty.
const std::string* FindLineContaining(const std::vector<std::string>& list, std::string_view text);

// The value of the first line whose part before the first "=" equals key
// (without regard to case); empty when there is none.
std::string DeviceDataValue(const std::vector<std::string>& deviceData, std::string_view key);

// Whether a line with that key exists (its value may be empty).
bool HasDeviceDataValue(const std::vector<std::string>& deviceData, std::string_view key);

} // namespace vexa
