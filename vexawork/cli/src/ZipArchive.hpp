// A ZIP archive built in memory with libarchive: the support bundle's
// format, which every office PC opens without extra software.
#pragma once

#include "vexa/common/Exception.hpp"

#include <ctime>
#include <string>
#include <vector>

namespace vexa::cli {

struct ArchiveMember {
    std::string Name; // path inside the archive, "/" between parts
    std::string Content;
};

class EZipArchive : public Exception {
public:
    using Exception::Exception;
};

// Deflated members, each owner-only (0600) with the given time.
std::string BuildZipArchive(const std::vector<ArchiveMember>& members, std::time_t modified);

} // namespace vexa::cli
