// What a message says when a value the program needs is missing from what
// the Vexa sent, or is there but cannot be used: the system's own text stays
// in front, and the value's name and where it was looked for follow, so that
// a person can tell a fault of the Vexa's answer from one of the settings.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// Where a value was looked for.
enum class DeviceDataSource {
    Vexa,        // the Vexa's own data (its identity)
    Kyto10,      // the common data of a Kyto-10 whose number is not known
    Device,      // the common data of the logger DeviceNo
    ArchiveInfo, // the archive information of the logger DeviceNo
};

struct DeviceDataPlace {
    DeviceDataSource Source = DeviceDataSource::Device;
    std::string DeviceNo; // code page 1252, as the Vexa sent it
};

// "<systemText> (Wert NAME fehlt in …)".
std::string MissingValueText(const std::string& systemText, std::string_view name,
                             const DeviceDataPlace& place);

// "<systemText> (Wert NAME in …)": the system's text says what is wrong
// with the value.
std::string UnexpectedValueText(const std::string& systemText, std::string_view name,
                                const DeviceDataPlace& place);

// A Kyto-10 value that is a bare status answer ("E0" … "E9"): the Vexa
// answered a block request with its status instead of the data.
std::string StatusInsteadOfDataText(const std::string& systemText, std::string_view name,
                                    std::string_view status);

// The archive information of the logger held no line at all.
std::string EmptyArchiveInfoText(const std::string& systemText, std::string_view name,
                                 std::string_view deviceNo);

// "E" followed by one digit, the form of the Vexa's status answers.
bool IsStatusAnswer(std::string_view value);

} // namespace vexa
