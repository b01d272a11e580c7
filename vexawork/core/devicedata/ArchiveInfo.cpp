/*
 * Picks the archive number, archive type and device type out of a list of text lines, and words
 * the error when one of them is absent or unusable. The number comes from the text before a colon,
 * the other two from a data set lookup by address. Error texts are chosen in a fixed order:
 * information empty, line missing, value unexpected. Nothing is kept between calls, so the caller
 * passes infoEmpty along with the list.
 */
#include "devicedata/ArchiveInfo.hpp"

#include "devicedata/DeviceDataFaults.hpp"
#include "devicedata/DeviceDataLines.hpp"
#include "tokens/Tokenlib.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Text.hpp"

#include <algorithm>

namespace vexa {

uint16_t ArchiveNoFromInfo(const std::vector<std::string>& infoList) {
    const std::string* line = FindLineContaining(infoList, kArchiveNoMark);
    if (line == nullptr) return 0;
    std::string text = *line;
    // The cast keeps the low 16 bits, so a token of 65539 would come out as 3.
    return static_cast<uint16_t>(GetIntToken(text, ':'));
}

std::string ArchiveDeviceType(const std::vector<std::string>& infoList) {
    return GetDataSetValue(infoList, kArchiveDeviceTypeAddress);
}

int32_t ArchiveTypeNo(const std::vector<std::string>& infoList, std::string_view deviceNo, bool infoEmpty) {
    const std::string value = GetDataSetValue(infoList, kArchiveTypeAddress);
    try {
        return StrToInt(value);
    } catch (const EConvertError& error) {
        // Tested first because the list may still hold the logger's own data sets when the archive
        // information came empty.
        if (infoEmpty)
            throw EConvertError(EmptyArchiveInfoText(error.Message(), kArchiveTypeAddress, deviceNo));
        const DeviceDataPlace place{DeviceDataSource::ArchiveInfo, std::string(deviceNo)};
        // An empty value alone does not prove the line is missing: a line that contains A32 but
        // carries no value falls through to the unexpected-value text.
        if (Trim(value).empty() && FindLineContaining(infoList, kArchiveTypeAddress) == nullptr)
            throw EConvertError(MissingValueText(error.Message(), kArchiveTypeAddress, place));
        throw EConvertError(UnexpectedValueText(error.Message(), kArchiveTypeAddress, place));
    }
}

std::string NoArchiveNoText(const std::string& systemText, const std::vector<std::string>& infoList,
                            std::string_view deviceNo, bool infoEmpty) {
    // The bare address for the messages; the search below uses the mark with its colon and dot.
    const std::string name = "A01";
    if (infoEmpty) return EmptyArchiveInfoText(systemText, name, deviceNo);
    const DeviceDataPlace place{DeviceDataSource::ArchiveInfo, std::string(deviceNo)};
    const std::string* line = FindLineContaining(infoList, kArchiveNoMark);
    if (line == nullptr) return MissingValueText(systemText, name, place);
    // The line is there, but what stands before its ":" is no archive number.
    return UnexpectedValueText(systemText, "'" + ToDisplayText(*line) + "'", place);
}

// A list without any lines counts as empty too, since all_of is true for an empty range.
bool IsEmptyArchiveInfo(const std::vector<std::string>& archiveInfo) {
    return std::all_of(archiveInfo.begin(), archiveInfo.end(),
                       [](const std::string& line) { return Trim(line).empty(); });
}

} // namespace vexa
