/*
 * Looks up values in device data by scanning the lines from the top and stopping at the first
 * match. Data-set lines match when they contain the address anywhere, with case; NAME=VALUE lines
 * match on the whole key, without case. The lookups keep no state, and a pointer they return
 * refers to an element of the caller's vector, so it lasts only while that vector is unchanged.
 */
#include "devicedata/DeviceDataLines.hpp"

#include "tokens/Tokenlib.hpp"
#include "vexa/common/Text.hpp"

namespace vexa {

namespace {

const std::string* FindKeyLine(const std::vector<std::string>& deviceData, std::string_view key) {
    for (const std::string& line : deviceData) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && SameText(std::string_view(line).substr(0, equals), key))
            return &line;
    }
    return nullptr;
}

} // namespace

void GetDataSetValue(const std::vector<std::string>& list, std::string_view address, std::string& value) {
    // Cleared first because the two early returns below leave value untouched.
    value.clear();
    const std::string* line = FindLineContaining(list, address);
    if (line == nullptr) return;
    std::string rest = *line;
    std::string part;
    if (!GetToken(rest, '(', part)) return; // no "(": no value
    // For "1:180.0(42*m3)" value becomes "42*m3" here and "42" after the cut at "*". Without a ")"
    // the whole remainder is taken.
    GetToken(rest, ')', value);
    std::string unitPart = value;
    GetToken(unitPart, '*', value);
}

std::string GetDataSetValue(const std::vector<std::string>& list, std::string_view address) {
    std::string value;
    GetDataSetValue(list, address, value);
    return value;
}

const std::string* FindLineContaining(const std::vector<std::string>& list, std::string_view text) {
    // find would report an empty text at position 0, making the first line match.
    if (text.empty()) return nullptr; // an empty text is contained in no line
    for (const std::string& line : list) {
        if (line.find(text) != std::string::npos) return &line;
    }
    return nullptr;
}

std::string DeviceDataValue(const std::vector<std::string>& deviceData, std::string_view key) {
    const std::string* line = FindKeyLine(deviceData, key);
    return line == nullptr ? std::string() : line->substr(line->find('=') + 1);
}

bool HasDeviceDataValue(const std::vector<std::string>& deviceData, std::string_view key) {
    return FindKeyLine(deviceData, key) != nullptr;
}

} // namespace vexa
