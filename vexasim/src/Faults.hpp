// Deliberate misbehaviour of the simulated Vexa, for tests of the drivers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexasim {

// Hits the N-th event (1-based) and the K-1 following ones.
struct FaultTrigger {
    uint64_t First = 0;
    uint64_t Count = 1;

    bool Hits(uint64_t eventNo) const { return First > 0 && eventNo >= First && eventNo - First < Count; }
};

// Parses "N" or "NxK" (N >= 1, K >= 1); throws std::invalid_argument naming `what`.
FaultTrigger ParseTrigger(std::string_view text, std::string_view what);

// A place in the Vexa's answers, written "N:PHASE[@T]": logger N (counted
// from 1 in the scenario's order, deleted ones included) and the phase:
//   A, I      the Kyto-10 device data blocks
//   K         the Kyto-20 device data list
//   Lk, Mk    archive k's information list and records (L and M: archive 1)
//   B         the Kyto-10 archive
//   end       the answer to the "L" after the Kyto-20's last archive
//   delete    the deletion request, before the logger is deleted
//   deleted   the deletion done, before its "+"
//   between   just after the deletion's "+", before the next request
// T counts the telegrams of an answer from 1, the closing status answer
// included (only for the answer phases).
struct FaultPoint {
    uint32_t Logger = 0;
    std::string Phase; // as above, with the archive number always written (L1, M2)
    uint32_t Telegram = 1;

    bool operator==(const FaultPoint&) const = default;
    std::string Text() const; // the written form, for the journal and messages
};

// Parses "N:PHASE[@T]"; throws std::invalid_argument naming `what`.
FaultPoint ParseFaultPoint(std::string_view text, std::string_view what);

// Phases that are answers of the Vexa (a status answer can end them).
bool IsAnswerPhase(std::string_view phase);

// The line closes as a pulled USB adapter closes it: after a number of bytes
// the Vexa sent ("bytes:N"), or at a place in its answers ("N:PHASE[@T]").
struct HangUpFault {
    std::optional<uint64_t> AfterBytes;
    std::optional<FaultPoint> At;
};
HangUpFault ParseHangUp(std::string_view text, std::string_view what);

// A status digit that ends an answer instead of the scenario's: "N:PHASE=D".
struct StatusOverride {
    FaultPoint Point;
    uint8_t Digit = 0;
};
StatusOverride ParseStatusOverride(std::string_view text, std::string_view what);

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
    std::optional<HangUpFault> HangUp;
    std::optional<uint32_t> ReplugAfterMs; // a new port at the link after the hang-up

    // Fills every fault this one lacks from `fallback` (command line over scenario).
    void FillFrom(const FaultOverrides& fallback);
};

} // namespace vexasim
