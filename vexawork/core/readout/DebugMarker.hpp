// The marker file DEBUG.RO in the program's directory: while it exists the
// readout asks before each deletion and dumps each archive information.
#pragma once

#include <string>

namespace vexa {

inline constexpr const char* kDebugMarkerFile = "DEBUG.RO";

bool DebugMarkerPresent(const std::string& programDir);

} // namespace vexa
