// Deliberate misbehaviour of the simulated Vexa, for tests of the drivers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexasim {

// Hits the N-th event (1-based) and the K-1 following ones.
struct FaultTrigger {
    uint64_t First = 0;
    uint64_t Count = 1;

    bool Hits(uint64_t eventNo) const { return First > 0 && eventNo >= First && eventNo - First < Count; }
};

// Parses "N" or "NxK" (N >= 1, K >= 1); throws std::invalid_argument naming `what`.
FaultTrigger ParseTrigger(std::string_view text, std::string_view what);

// Every fault is optional; a missing one means the Vexa behaves.
struct FaultOverrides {
    std::optional<FaultTrigger> BadChecksum;       // telegrams sent, repeats included
    std::optional<uint64_t> SilenceAfter;          // bytes sent
    std::optional<FaultTrigger> WrongEcho;         // letters received
    std::optional<std::string> NoEcho;             // letters never answered
    std::optional<FaultTrigger> NoAck;             // telegrams received intact
    std::optional<FaultTrigger> UnconfirmedDelete; // deletion requests
    std::optional<uint32_t> DeleteDelayMs;
    std::optional<uint32_t> DownloadDelayMs;

    // Fills every fault this one lacks from `fallback` (command line over scenario).
    void FillFrom(const FaultOverrides& fallback);
};

} // namespace vexasim
