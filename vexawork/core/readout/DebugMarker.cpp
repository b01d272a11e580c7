/*
 * Tests for a regular file on each call; a failed lookup counts as absent.
 */
#include "readout/DebugMarker.hpp"

#include "readout/ReadoutTexts.hpp"

#include <filesystem>

namespace vexa {

bool DebugMarkerPresent(const std::string& programDir) {
    std::error_code error;
    return std::filesystem::is_regular_file(JoinPath(programDir, kDebugMarkerFile), error);
}

} // namespace vexa
