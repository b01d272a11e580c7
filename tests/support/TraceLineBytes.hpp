// The bytes of a serial trace as a list, for tests that compare what went
// over the line: "S44" sent by the program, "R2B" received. Only for test
// programs that link the trace reader (vexa_tracereader).
#pragma once

#include "TraceReader.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace vexa::testsupport {

inline std::vector<std::string> TraceLineBytes(const std::string& tracePath) {
    std::vector<std::string> bytes;
    const vexasim::Trace trace = vexasim::ReadTraceFile(tracePath);
    for (const vexasim::TraceSession& session : trace.Sessions) {
        for (const vexasim::TraceEvent& event : session.Events) {
            if (event.Kind != vexasim::TraceEventKind::Sent &&
                event.Kind != vexasim::TraceEventKind::Received)
                continue;
            char text[8];
            std::snprintf(text, sizeof text, "%c%02X",
                          event.Kind == vexasim::TraceEventKind::Sent ? 'S' : 'R', event.Byte.value_or(0));
            bytes.emplace_back(text);
        }
    }
    return bytes;
}

} // namespace vexa::testsupport
