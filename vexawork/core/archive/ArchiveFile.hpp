// Building an archive file (.AGR) for one archive of a Kyto-20 logger, and
// writing it. The content is built completely in memory (code page 1252,
// CR LF after every line) and written in one piece at the end, so that an
// error in any step leaves no archive file.
#pragma once

#include "archive/ArchivDef.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// What an archive file is made of besides the definition.
struct ArchiveFileSource {
    // Searched for the device type (1:181), the archive type (A32), the
    // archive number (":A01.") and the header entries' addresses
    // (devicedata/ArchiveInfo.hpp).
    std::vector<std::string> DeviceData;
    std::string ColumnNames; // the archive's column name record
    std::string ColumnUnits; // the archive's column unit record
    std::string DeviceNo;    // written into the M line
    // The archive information came without a line: the messages say so.
    bool ArchiveInfoEmpty = false;
};

// The source as the readout gathers it: the archive information list (the
// device data followed by the archive information as read), whose
// fourth-to-last line names the columns and whose third-to-last line gives
// their units. A list too short for them gives empty records.
ArchiveFileSource ArchiveFileSourceFromInfo(std::vector<std::string> infoList, std::string deviceNo);

class ArchiveFileBuilder {
public:
    // Prepares the definition for the archive (device type, archive type,
    // column names and units, header entries) and writes the header lines.
    // Raises the EDLA2AGR family, and EConvertError for an A32 value that is
    // not an integer or a DESC or header line that does not fit; a value
    // missing from the device data or archive information is named.
    ArchiveFileBuilder(TArchivDef& def, const ArchiveFileSource& source);

    // Appends the data row(s) of one decoded record and CR LF. Returns the
    // row text without CR LF, valid until the next call. Raises
    // EConvertError for an impossible time stamp.
    const std::string& AddRecord(std::string_view decodedRecord);

    // Room for a file of about this size, so that a large archive is not
    // copied while it grows (pages not written to cost no memory).
    void Reserve(std::size_t bytes) { content_.reserve(bytes); }

    // The archive's number, as the file carries it.
    uint16_t ArchiveNo() const { return archiveNo_; }

    const std::string& Content() const { return content_; }
    std::string TakeContent() { return std::move(content_); }

private:
    TArchivDef& def_;
    uint16_t archiveNo_ = 0;
    std::string content_;
    std::string row_;
};

// The whole archive file for a list of decoded records.
std::string BuildArchiveFileContent(TArchivDef& def, const ArchiveFileSource& source,
                                    const std::vector<std::string>& decodedRecords);

// Writes content under a new unique archive name ("<digits>.AGR") into
// directory and returns the file's full path. Raises EOutputFile when the
// file cannot be written; then no file is left under the name.
std::string WriteArchiveFile(const std::string& directory, std::string_view content);

} // namespace vexa
