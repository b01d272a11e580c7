/*
 * Puts the text of an archive file together in memory and saves it in one step. The builder's
 * constructor prepares the definition and writes the header into content_, AddRecord appends
 * converted rows behind it, and TakeContent gives the text away for WriteArchiveFile. The
 * definition is held by reference and changed on the way, so it must outlive the builder.
 */
#include "archive/ArchiveFile.hpp"

#include "devicedata/ArchiveInfo.hpp"
#include "devicedata/DeviceDataFaults.hpp"
#include "files/OutputFile.hpp"
#include "files/UniqueNames.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// fromEnd counts from 1 for the last line and must not be 0, which would index one past the end.
std::string LineFromEnd(const std::vector<std::string>& lines, std::size_t fromEnd) {
    return lines.size() >= fromEnd ? lines[lines.size() - fromEnd] : std::string();
}

} // namespace

ArchiveFileSource ArchiveFileSourceFromInfo(std::vector<std::string> infoList, std::string deviceNo) {
    ArchiveFileSource source;
    // Both records are copied before the list is moved away. In a list of six lines they are at
    // indexes 2 and 3.
    source.ColumnNames = LineFromEnd(infoList, 4);
    source.ColumnUnits = LineFromEnd(infoList, 3);
    source.DeviceData = std::move(infoList);
    source.DeviceNo = std::move(deviceNo);
    return source;
}

ArchiveFileBuilder::ArchiveFileBuilder(TArchivDef& def, const ArchiveFileSource& source)
    : def_(def), archiveNo_(ArchiveNoFromInfo(source.DeviceData)) {
    def_.FVexaKeysEnabled = true;
    const std::string deviceType = ArchiveDeviceType(source.DeviceData);
    // Without a type the definitions cannot be blamed: the device data lack it.
    if (Trim(deviceType).empty())
        throw ED2ADevNotDefined(MissingValueText(Tr("Archive", "Gerätetyp nicht definiert"),
                                                 kArchiveDeviceTypeAddress,
                                                 {DeviceDataSource::Device, source.DeviceNo}));
    def_.SetDeviceType(deviceType);
    def_.SelectArchiveType(ArchiveTypeNo(source.DeviceData, source.DeviceNo, source.ArchiveInfoEmpty));
    // Names go before units: a column template that mentions the unit is expanded with the names
    // and still sees the definition's unit.
    def_.SetColumnTexts(ctName, source.ColumnNames);
    def_.SetColumnTexts(ctUnit, source.ColumnUnits);
    try {
        def_.BuildHeader(source.DeviceData, archiveNo_);
    } catch (const ED2ANoArchiveNo& error) {
        // The same exception type is thrown again, its message now extended with the device number
        // and the source data.
        throw ED2ANoArchiveNo(
            NoArchiveNoText(error.Message(), source.DeviceData, source.DeviceNo, source.ArchiveInfoEmpty));
    }
    def_.WriteHeader(source.DeviceNo, content_);
}

const std::string& ArchiveFileBuilder::AddRecord(std::string_view decodedRecord) {
    def_.ConvertRecord(decodedRecord, row_);
    content_ += row_;
    content_ += kLineEnd;
    return row_;
}

std::string BuildArchiveFileContent(TArchivDef& def, const ArchiveFileSource& source,
                                    const std::vector<std::string>& decodedRecords) {
    ArchiveFileBuilder builder(def, source);
    for (const std::string& record : decodedRecords)
        builder.AddRecord(record);
    return builder.TakeContent();
}

std::string WriteArchiveFile(const std::string& directory, std::string_view content) {
    const std::string name = GetUniqueNameArc(directory);
    WriteFileAtomically(directory, name, content);
    if (directory.empty()) return name;
    // "/arc" and "/arc/" both give "/arc/" plus the name.
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

} // namespace vexa
