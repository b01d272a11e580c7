// The one way the program writes an output file (archive file, temp file,
// .AI dump): the whole content is built in memory first, then written so
// that a crash leaves either the complete file under its final name or no
// file at all, and an existing file is never replaced.
#pragma once

#include "vexa/common/Exception.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace vexa {

// A file could not be written. The message is "Datei %s existiert bereits"
// (full path) when the final name is taken, else the failing step's text
// with the system's message.
class EOutputFile : public Exception {
public:
    using Exception::Exception;
};

// The final name was taken: "Datei %s existiert bereits" with the full path.
class EFileExists : public EOutputFile {
public:
    using EOutputFile::EOutputFile;
};

// Hidden temporary names begin with this prefix. It starts with a dot, so no
// name search of the program ("TEMP*.ext", "<digits>.AG*") can match one.
inline constexpr std::string_view kHiddenOutputPrefix = ".vexa-part-";

// Writes bytes to directory/fileName: to a new hidden name in the same
// directory (locked while it exists, see OutputLeftovers.hpp; group-writable
// in a group-shared directory, see GroupSharing.hpp), fsync, link() to the final name (fails when that name
// exists), removes the hidden name, fsyncs the directory. Any failure removes what was made and raises
// EOutputFile; a failed fsync counts as a failure, and then no file is left under the final name. The
// directory may end with "/" or not; an empty directory means the current one. fileName must be a bare name
// (no "/").
void WriteFileAtomically(const std::string& directory, const std::string& fileName, std::string_view bytes);

// The same for a full path: the directory is everything up to the last "/".
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same for a file only its owner may read (mode 0600 whatever the
// umask), for what carries a customer's data off the machine.
void WriteOwnerOnlyFileAtomically(const std::string& path, std::string_view bytes);

// The steps of a write, in order; the test seam below is called before each.
enum class OutputFileStep {
    WriteData,     // hidden file created, nothing written yet
    SyncFile,      // all bytes written, before fsync of the file
    Link,          // file synced, before the final name is made
    SyncDirectory, // final name made, before fsync of the directory
};

// Test seam: called before each step with the hidden path. Returning an errno
// value other than 0 makes that step fail as if the system had reported it.
// A hook may also stop or kill the process (crash tests) or create the final
// name (race tests). Pass an empty function to remove it.
using OutputFileFaultHook = std::function<int(OutputFileStep step, const std::string& hiddenPath)>;
void SetOutputFileFaultHookForTesting(OutputFileFaultHook hook);

} // namespace vexa
