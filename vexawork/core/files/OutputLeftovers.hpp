// Hidden files of writes that never finished (the process was killed, the
// machine lost power) are removed by a later run. A writer names its hidden
// file after its process (".vexa-part-<pid>-<random>") and holds an flock
// on it until the file is linked or removed, so a hidden file is a leftover
// when nobody holds its lock and its process is gone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The hidden name of a write of this process: the prefix, the pid, "-" and
// the random part.
std::string HiddenOutputName(std::string_view random);

// Removes the leftovers in a directory and returns their names. Kept: files
// whose lock is held (a write in progress, here or on another account),
// files of a process that still runs, and hidden files of the older form
// without a pid (".vexa-part-<random>") younger than an hour, which may
// belong to a write of an older program version. Errors (the directory
// cannot be read, a file cannot be removed) leave the files as they are: a
// leftover is hidden from every name search and costs only space.
std::vector<std::string> RemoveOutputLeftovers(const std::string& directory);

} // namespace vexa
