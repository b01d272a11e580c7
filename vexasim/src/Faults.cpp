/*
 * Turns the written forms of faults into their structs and fills gaps in one set of faults from
 * another. The parsers build on one another: hang-ups and status overrides hand their place to
 * ParseFaultPoint, which takes its numbers from the count parsers and its phase from
 * CanonicalPhase. Malformed text ends in std::invalid_argument with the caller's `what` in front,
 * so no half-read fault is returned. Parsed phases have one canonical spelling, on which comparing
 * and printing points rely.
 */
#include "Faults.hpp"

#include <array>
#include <charconv>
#include <span>
#include <stdexcept>

namespace vexasim {

namespace {

// The whole text must be digits: from_chars takes no sign or leading space for an unsigned value,
// and the end check refuses "3a". A value beyond 64 bits fails through ec, and 0 is refused
// because these counts start at 1.
uint64_t ParseCount(std::string_view text, std::string_view what) {
    uint64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value == 0)
        throw std::invalid_argument(std::string(what) + ": '" + std::string(text) +
                                    "' is not a count of 1 or more");
    return value;
}

// Like ParseCount but lets 0 through, as "bytes:0" and a status digit of 0 need.
uint64_t ParseUnsigned(std::string_view text, std::string_view what) {
    uint64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument(std::string(what) + ": '" + std::string(text) + "' is not a number");
    return value;
}

uint32_t ParseCount32(std::string_view text, std::string_view what) {
    const uint64_t value = ParseCount(text, what);
    // Checked before narrowing: 4294967297 would otherwise become 1.
    if (value > UINT32_MAX)
        throw std::invalid_argument(std::string(what) + ": '" + std::string(text) + "' is too large");
    return static_cast<uint32_t>(value);
}

constexpr std::array<std::string_view, 4> kWholePhases = {"A", "I", "K", "B"};
constexpr std::array<std::string_view, 4> kEventPhases = {"end", "delete", "deleted", "between"};

bool Contains(std::span<const std::string_view> phases, std::string_view phase) {
    for (std::string_view known : phases)
        if (known == phase) return true;
    return false;
}

// "L" and "M" name archive 1; "L3" archive 3.
std::string CanonicalPhase(std::string_view phase, std::string_view what) {
    if (Contains(kWholePhases, phase) || Contains(kEventPhases, phase)) return std::string(phase);
    if (!phase.empty() && (phase.front() == 'L' || phase.front() == 'M')) {
        // The number is parsed and written anew, so "L", "L1" and "L01" all become "L1" and
        // compare equal; "L0" is refused.
        const std::string_view archive = phase.substr(1);
        return std::string(1, phase.front()) +
               std::to_string(archive.empty() ? 1u : ParseCount32(archive, std::string(what) + " (archive)"));
    }
    throw std::invalid_argument(std::string(what) + ": unknown phase '" + std::string(phase) +
                                "' (A, I, K, B, Lk, Mk, end, delete, deleted, between)");
}

} // namespace

// For L and M only the first letter counts; the archive number of a parsed point was already
// checked by CanonicalPhase.
bool IsAnswerPhase(std::string_view phase) {
    return Contains(kWholePhases, phase) || phase == "end" || phase.starts_with('L') ||
           phase.starts_with('M');
}

std::string FaultPoint::Text() const {
    std::string text = std::to_string(Logger) + ":" + Phase;
    // Telegram 1 is the default and is left out: "2:L@1" prints as "2:L1", but "2:L@3" as
    // "2:L1@3".
    if (IsAnswerPhase(Phase) && Telegram != 1) text += "@" + std::to_string(Telegram);
    return text;
}

FaultPoint ParseFaultPoint(std::string_view text, std::string_view what) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument(std::string(what) + ": '" + std::string(text) +
                                    "' is not of the form N:PHASE[@T]");
    FaultPoint point;
    point.Logger = ParseCount32(text.substr(0, colon), std::string(what) + " (logger)");
    std::string_view phase = text.substr(colon + 1);
    const auto at = phase.find('@');
    if (at != std::string_view::npos) {
        point.Telegram = ParseCount32(phase.substr(at + 1), std::string(what) + " (telegram)");
        phase = phase.substr(0, at);
    }
    point.Phase = CanonicalPhase(phase, what);
    // Tests whether '@' was written, not whether Telegram differs from 1, so "1:delete@1" is
    // refused too.
    if (at != std::string_view::npos && !IsAnswerPhase(point.Phase))
        throw std::invalid_argument(std::string(what) + ": '" + point.Phase + "' has no telegrams to count");
    return point;
}

HangUpFault ParseHangUp(std::string_view text, std::string_view what) {
    HangUpFault fault;
    // Tested first because "bytes:9" also has a colon and would fail in ParseFaultPoint with
    // "bytes" as the logger number. Exactly one of the two members ends up set.
    if (text.starts_with("bytes:"))
        fault.AfterBytes = ParseUnsigned(text.substr(6), what);
    else
        fault.At = ParseFaultPoint(text, what);
    return fault;
}

StatusOverride ParseStatusOverride(std::string_view text, std::string_view what) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument(std::string(what) + ": '" + std::string(text) +
                                    "' is not of the form N:PHASE=D");
    StatusOverride status;
    status.Point = ParseFaultPoint(text.substr(0, equals), what);
    const std::string_view phase = status.Point.Phase;
    // The '@' is looked for in the text because a parsed "@1" looks the same as none.
    if (phase == "delete" || phase == "deleted" || phase == "between" ||
        text.substr(0, equals).find('@') != std::string_view::npos)
        throw std::invalid_argument(std::string(what) +
                                    ": a status answer ends a whole answer (A, I, K, B, Lk, Mk, end)");
    const uint64_t digit = ParseUnsigned(text.substr(equals + 1), what);
    if (digit > 9) throw std::invalid_argument(std::string(what) + ": a status digit is 0 to 9");
    status.Digit = static_cast<uint8_t>(digit);
    return status;
}

FaultTrigger ParseTrigger(std::string_view text, std::string_view what) {
    FaultTrigger trigger;
    // "3x2" gives First 3 and Count 2, which hits events 3 and 4. Without an 'x', substr takes the
    // whole text and Count stays 1; "3x" fails on the empty count.
    const auto cross = text.find('x');
    trigger.First = ParseCount(text.substr(0, cross), what);
    if (cross != std::string_view::npos) trigger.Count = ParseCount(text.substr(cross + 1), what);
    return trigger;
}

void FaultOverrides::FillFrom(const FaultOverrides& fallback) {
    // An optional is taken over whole or not at all: a HangUp with AfterBytes set gets no At from
    // the fallback.
    auto fill = [](auto& mine, const auto& theirs) {
        if (!mine) mine = theirs;
    };
    // A fault left out of this list would never be taken from the fallback.
    fill(BadChecksum, fallback.BadChecksum);
    fill(SilenceAfter, fallback.SilenceAfter);
    fill(WrongEcho, fallback.WrongEcho);
    fill(NoEcho, fallback.NoEcho);
    fill(NoAck, fallback.NoAck);
    fill(UnconfirmedDelete, fallback.UnconfirmedDelete);
    fill(DeleteDelayMs, fallback.DeleteDelayMs);
    fill(DownloadDelayMs, fallback.DownloadDelayMs);
    fill(HangUp, fallback.HangUp);
    fill(ReplugAfterMs, fallback.ReplugAfterMs);
}

} // namespace vexasim
