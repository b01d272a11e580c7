// Runs the built vexacli readout against vexasim the way a script would, and
// reads the simulator's journal for what the line carried.
#pragma once

#include "ChildProcess.hpp"
#include "SettingsTree.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::crash {

// A settings tree for readouts: the four directories, and temp files
// written in the plain format the output scan reads.
vexa::testsupport::SettingsTree ReadoutSettings();

// One `vexacli readout --yes --port <link>` started with those settings.
vexa::testsupport::ChildProcess StartReadout(const vexa::testsupport::SettingsTree& settings,
                                             const std::string& port);

// The totals of the simulator's "END rx=<n> tx=<n> wait_ms=<n>" and
// "PACING late_us=<n>" lines.
struct LineTotals {
    uint64_t Bytes = 0;
    uint64_t WaitedMs = 0;
    uint64_t LateUs = 0;
    size_t Connections = 0;
};
LineTotals SumLineTotals(const std::vector<std::string>& journal);

// The device texts of the journal's "DELETE <letter> <device>" lines, in order.
std::vector<std::string> DeletedDevices(const std::vector<std::string>& journal);

// Figures with a decimal point whatever the locale says.
std::string Fixed(double value, int decimals);

} // namespace vexa::crash
