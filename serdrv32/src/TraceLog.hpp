// TraceLog: the serial driver's optional trace of every byte on the line.
// Switched on by the settings file TRRS232.TXT in the directory of the
// program that loaded the driver.
#pragma once

#include "vexa/Drivers.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace vexa::serial {

class TraceLog {
public:
    // Clock seam: tests replace the counter and the wall clock.
    struct Clock {
        std::function<uint64_t()> counter;         // high-resolution ticks
        uint64_t counterFrequency = 1000000000ull; // ticks per second
        std::function<double()> wallClock;         // TDateTime (days since 1899-12-30, local)
    };
    static Clock SystemClock();

    TraceLog();
    explicit TraceLog(Clock clock);
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    // Reads the settings file and opens the trace file when it names one.
    // Does nothing (no trace) when the file is missing or unusable.
    void Open(const std::string& settingsPath);
    // Opens `tracePath` as a trace of this run alone: counter stamps as
    // differences (microseconds), no size limit, no removal.
    void OpenForRun(const std::string& tracePath);
    void Close();

    bool IsOpen() const;
    bool LoggingOn() const { return loggingOn_; }

    // The switch of command 13: on starts logging when the file is open and
    // writes "Start Log"; off writes "Stop Log" when logging was on.
    void SwitchLogging(bool on);

    // A time-stamped line; written whenever the trace file is open.
    void WriteLine(std::string_view message);
    // One line per byte; written only while logging is on.
    void WriteSent(const uint8_t* bytes, size_t count);
    void WriteReceived(const uint8_t* bytes, size_t count);

private:
    void OpenTraceFile(const std::string& path);
    std::string TimeStamp();
    std::string WallClockStamp();
    std::string CounterStamp();
    void WriteHeader();
    void WriteByteLines(const uint8_t* bytes, size_t count, bool sent);
    bool AtSizeLimit() const;
    void Append(std::string_view text);

    Clock clock_;
    std::FILE* file_ = nullptr;
    bool loggingOn_ = false;
    bool wallClockMode_ = false;
    bool diffMode_ = false;
    int64_t maxSize_ = 0;
    uint64_t previousCounter_ = 0;
    double previousTime_ = 0.0;
};

// The settings file path: TRRS232.TXT beside the executable of this process.
std::string DefaultTraceSettingsPath();

// The environment variable that asks for a trace of one run: its value is
// the trace file, written as OpenForRun writes it, in place of TRRS232.TXT.
// Read once, when the library is loaded (vexacli --trace, the GUI's trace
// setting).
inline constexpr const char* kRunTraceVariable = SER_TRACE_ENV;

// Opens the trace for this process: the run's trace when the environment
// asks for one, else the settings file beside the program.
void OpenProcessTrace(TraceLog& trace);

} // namespace vexa::serial
