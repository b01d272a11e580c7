// The trace reader on whatever a customer's file holds: no crash, no
// undefined behaviour, and what it returns keeps its own promises.
#include "TraceReader.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vexasim::Trace trace = vexasim::ParseTrace(text);
    for (const vexasim::TraceSession& session : trace.Sessions) {
        int64_t previousLine = 0;
        for (const vexasim::TraceEvent& event : session.Events) {
            // Events keep the file's order and point at lines that exist.
            if (event.LineNumber == 0 || event.LineNumber > trace.Lines.size()) std::abort();
            if (static_cast<int64_t>(event.LineNumber) <= previousLine) std::abort();
            if (event.AtUs < 0) std::abort();
            previousLine = static_cast<int64_t>(event.LineNumber);
        }
    }
    if (!trace.Lines.empty()) (void)vexasim::TraceLinesAround(trace, trace.Lines.size(), 4);
    return 0;
}
