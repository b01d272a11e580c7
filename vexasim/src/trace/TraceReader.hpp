// Reader of the serial driver's trace file: every form the driver writes
// (counter or wall-clock stamps, each absolute or as a difference), several
// program runs appended in one file, and a file cut anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexasim {

enum class TraceEventKind {
    Sent,         // a byte the program sent
    Received,     // a byte the program received from the Vexa
    ReceiveState, // "Receive: State=N": a receive that ended with N
    Timeout,      // "Timeout:N", the receive time-out in ms
    InternalWait, // "InternalTO:N", the longest single read in ms
    Masked,       // "Masked:WHAT": the following bytes were masked for the bundle
    Other,        // any other line of the driver (opening, clearing, settings)
};

struct TraceEvent {
    size_t LineNumber = 0; // 1-based, in the whole file
    TraceEventKind Kind = TraceEventKind::Other;
    // The byte of Sent and Received; nothing for a masked sent byte ("(**)"),
    // which matches whatever the program sends.
    std::optional<uint8_t> Byte;
    int64_t Value = 0;   // the number of ReceiveState, Timeout and InternalWait
    int64_t AtUs = 0;    // microseconds since the session's first line
    std::string Message; // the text after the stamp
};

struct TraceSession {
    size_t HeaderLine = 0; // line of "Start: ...", 0 for lines before any header
    std::string Header;    // the date and time of the header
    bool WallClock = false;
    bool Difference = false;
    std::vector<TraceEvent> Events;
};

struct Trace {
    std::vector<std::string> Lines; // the file's lines without line ends
    std::vector<TraceSession> Sessions;
    // The file ends in the middle of a line; that line was left out.
    bool CutInLine = false;
};

// Never throws on any content; lines it cannot read are skipped.
Trace ParseTrace(std::string_view text);

// Reads and parses the file; throws std::runtime_error naming the path.
Trace ReadTraceFile(const std::string& path);

// Up to `around` lines either side of `lineNumber`, each with its number.
std::string TraceLinesAround(const Trace& trace, size_t lineNumber, size_t around);

} // namespace vexasim
