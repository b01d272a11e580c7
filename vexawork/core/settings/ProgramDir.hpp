// The directory of the running program, where the driver libraries, the
// archive definitions and the marker file DEBUG.RO live.
#pragma once

#include <string>

namespace vexa {

// The directory of /proc/self/exe, ending in "/" (symbolic links resolved,
// so a launcher link in another directory still finds the real one).
// Raises vexa::Exception when the kernel cannot tell the path: loading
// libraries from a guessed directory would be worse than stopping.
std::string GetProgramDir();

// The full path of the running program (/proc/self/exe resolved); raises
// like GetProgramDir.
std::string GetProgramFileName();

} // namespace vexa
