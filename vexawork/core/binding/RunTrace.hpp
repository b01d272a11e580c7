// A serial trace of this one run (vexacli --trace FILE, the GUI's setting
// TRACEFILE), handed to the serial driver through its environment variable
// (SER_TRACE_ENV in Drivers.h), so that TRRS232.TXT stays as it is.
#pragma once

#include "vexa/common/Exception.hpp"

#include <string>

namespace vexa {

// The trace file cannot be used; the message names it and the cause.
class ERunTrace : public Exception {
public:
    using Exception::Exception;
};

// Creates the file owner-only (or makes an existing one so), refuses a link,
// anything but a regular file, another user's file and a file with further
// names at the path, and sets the driver's variable to the path with its
// directory resolved. Call before any driver is loaded.
void PrepareRunTrace(const std::string& path);

struct RegistryRoots;
// TRACEFILE of the current user's "\Software\Mirel\VexaRead"; empty when
// it is not set or cannot be read.
std::string ReadRunTraceSetting(const RegistryRoots& roots);

} // namespace vexa
