// The version information of the running program, read once and kept for
// the whole run (the start-up log line and the about box use it).
#pragma once

#include "version/FileInfo.hpp"

namespace vexa {

// Read on the first call; the program makes that call before any window.
const TFileVersionInfo& ProgramVersionInfo();

} // namespace vexa
