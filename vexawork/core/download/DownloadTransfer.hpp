// The transfer of a program to the Vexa in its download mode, straight
// through the serial driver: the lines, then the wait for its answer.
#pragma once

#include "binding/DriverBinding.hpp"
#include "download/DownloadTexts.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The clocks of the answer wait; tests replace them so that a wait of
// minutes runs at once.
struct DownloadTiming {
    int32_t WaitSeconds = kAnswerWaitSeconds;
    std::function<uint32_t()> Clock;     // milliseconds; none: GetTickCount
    std::function<void(uint32_t)> Sleep; // none: the thread sleeps
};

// Sends line and a CR with serial command 3 from a 256-byte buffer (the
// line, CR, a closing zero); returns the driver's result, and in written
// the number of bytes the driver took (its output word). Raises
// EDownloadError for a line longer than kMaxProgramLine: it cannot be sent
// whole.
int32_t SendLine(const DriverBinding& drivers, std::string_view line, int32_t& written);

// Sends the lines in order, numbered from 1; before each it calls
// ProgressProc with the line number as counter. Stops at the first non-zero
// result (-31 for an abort) and returns it; linesSent counts the lines the
// driver took. A line the driver did not take whole means the line to the
// Vexa is gone (the serial driver reports success for a write that a
// hung-up port refused): EDownloadError LineLostText(drivers, portName, 0).
int32_t SendLines(const DriverBinding& drivers, const std::vector<std::string>& lines, int32_t& linesSent,
                  const std::string& portName);

// Waits up to timing.WaitSeconds for an answer holding "OK" in any letter
// case. Every 50 ms: ProgressProc with the seconds waited, serial command 12,
// and when a byte waits, one byte read with command 4 and appended to
// answer. Returns 0 when the wait ran out or the answer came (answer tells
// which), else the first non-zero result of ProgressProc or a read (-31 for
// an abort), which ends the wait at once. A port whose input queue cannot
// be read any more, or a read that fails with a system error, ends it at
// once too: EDownloadError LineLostText.
int32_t WaitForAnswer(const DriverBinding& drivers, const DownloadTiming& timing, std::string& answer,
                      const std::string& portName);

// "Verbindung zum Vexa unterbrochen: <the system's reason> (Schnittstelle
// '<port>')". The reason is driverResult's system text when it is a system
// error number, else that of the port's first failure as the serial driver
// kept it: what went wrong first, not what a later look at a node that
// vanished since says. Only when the driver knows of none, why the port's
// device cannot be found, else the I/O error a hung-up terminal gives.
std::string LineLostText(const DriverBinding& drivers, const std::string& portName, int32_t driverResult);

// Whether the answer holds "OK" in any letter case, anywhere.
bool AnswerIsOk(std::string_view answer);

} // namespace vexa
