// Opening a serial trace file for appending. The trace holds every byte of
// the line, access codes too, so it must be readable by the user who
// writes it and nobody else, and it must not be a way to write into
// another file: the driver (TRRS232.TXT, the trace of one run) and the
// program that prepares a trace of one run open it the same way.
#pragma once

#include <string>
#include <sys/types.h>

namespace vexa {

enum class TraceFileRefusal {
    None,
    CannotOpen,  // the system's reason in Error (a missing directory, no rights)
    Link,        // a symbolic link stands at the path
    NotRegular,  // a directory, FIFO, device ...
    OtherOwner,  // the file belongs to another user (Owner), who could read it
    OtherNames,  // the file has further names (hard links) elsewhere
    CannotChmod, // its rights cannot be made 0600 (the system's reason in Error)
};

struct TraceFileOpening {
    int Fd = -1; // open for appending, mode 0600; -1 when refused
    TraceFileRefusal Refusal = TraceFileRefusal::None;
    int Error = 0;
    uid_t Owner = 0;
};

// Opens path for appending: a missing file is created 0600; an existing one
// must be a regular file of this user with no other name, and is made 0600
// before anything is written. A link at the path is never followed. Opening
// does not block, also when a FIFO stands at the path. The caller closes Fd.
TraceFileOpening OpenTraceFileForAppend(const std::string& path);

} // namespace vexa
