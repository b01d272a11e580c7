// A file of the logger being read, complete in memory, waiting for the
// logger's end.
#pragma once

#include <cstdint>
#include <string>

namespace vexa {

// Where a file of a logger goes.
enum class PendingKind {
    ArchiveFile,    // an .AGR in ArcPath
    TempFile,       // a temp file in TempPath
    DeviceDataFile, // a Kyto-20 without archives: its device data as text in LogPath
};

struct PendingFile {
    PendingKind Kind = PendingKind::TempFile;
    std::string Content;
    int32_t ArchiveNo = 0;      // archive files: as the definition found it
    std::string Period;         // archive files: " (first-last)" or empty
    int32_t DroppedRecords = 0; // archive files: records no column took (COLS=0)
    std::string ArchiveType;    // archive files: the definition's section
    std::string ReadoutTime;    // temp files: the readout time as shown
};

} // namespace vexa
