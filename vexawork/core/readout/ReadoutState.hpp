// What a readout run knows of the logger being read, shared by the run, the
// reader that fills it from the Vexa and the store that builds its files.
#pragma once

#include "stream/MemoryStream.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

struct ReadoutState {
    std::vector<std::string> DeviceData;  // the logger's common data, one line each
    std::vector<std::string> ArchiveInfo; // a Kyto-20 archive's information
    TMemoryStream ArchiveData;            // an archive's records, or a Kyto-10's blocks
    std::string DeviceNo;                 // as sent; empty before the first answer
    int32_t ArchiveNo = 1;                // the archive the messages and the file name
    bool IsKyto20 = false;
};

} // namespace vexa
