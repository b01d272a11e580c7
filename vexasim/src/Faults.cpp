#include "Faults.hpp"

#include <charconv>
#include <stdexcept>

namespace vexasim {

namespace {

uint64_t ParseCount(std::string_view text, std::string_view what) {
    uint64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value == 0)
        throw std::invalid_argument(std::string(what) + ": '" + std::string(text) +
                                    "' is not a count of 1 or more");
    return value;
}

} // namespace

FaultTrigger ParseTrigger(std::string_view text, std::string_view what) {
    FaultTrigger trigger;
    const auto cross = text.find('x');
    trigger.First = ParseCount(text.substr(0, cross), what);
    if (cross != std::string_view::npos) trigger.Count = ParseCount(text.substr(cross + 1), what);
    return trigger;
}

void FaultOverrides::FillFrom(const FaultOverrides& fallback) {
    auto fill = [](auto& mine, const auto& theirs) {
        if (!mine) mine = theirs;
    };
    fill(BadChecksum, fallback.BadChecksum);
    fill(SilenceAfter, fallback.SilenceAfter);
    fill(WrongEcho, fallback.WrongEcho);
    fill(NoEcho, fallback.NoEcho);
    fill(NoAck, fallback.NoAck);
    fill(UnconfirmedDelete, fallback.UnconfirmedDelete);
    fill(DeleteDelayMs, fallback.DeleteDelayMs);
    fill(DownloadDelayMs, fallback.DownloadDelayMs);
}

} // namespace vexasim
