// What a readout left in the archive and temp directories, read back file by
// file: which logger (and archive) each file belongs to, and its content with
// the readout's own time stamps masked, so that files written by different
// runs of the same logger compare equal.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace vexa::crash {

struct WrittenFile {
    std::string Path;
    // "TEMP <device>" for a temp file, "AGR <device> <description>" for an
    // archive file; empty when the file could not be identified.
    std::string Key;
    // Device number as the file writes it.
    std::string Device;
    std::string Masked;
};

struct OutputScan {
    std::vector<WrittenFile> Files; // under final names
    size_t HiddenLeftovers = 0;     // hidden names of interrupted writes
    std::vector<std::string> Problems;
};

// Reads every file of both directories. `since` is when the readouts began:
// date-times of that day, the day before and the days up to now are the
// program's own stamps and are masked.
OutputScan ScanOutputs(const std::string& arcPath, const std::string& tempPath, std::time_t since);

} // namespace vexa::crash
