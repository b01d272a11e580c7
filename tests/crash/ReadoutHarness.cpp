/*
 * Starts a readout with prepared settings and turns the simulator's journal into figures. The
 * journal functions work on lines already collected and skip those they do not know, so a journal
 * of a run that broke off can be summed too.
 */
#include "ReadoutHarness.hpp"

#include <charconv>
#include <string_view>

namespace vexa::crash {

namespace {

// Returns 0 when the key or its number is missing. It only ever sets found to true, so one flag
// can cover several calls on the same line.
uint64_t NumberAfter(std::string_view line, std::string_view key, bool& found) {
    const size_t at = line.find(key);
    if (at == std::string_view::npos) return 0;
    const char* first = line.data() + at + key.size();
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(first, line.data() + line.size(), value);
    if (ec != std::errc() || end == first) return 0;
    found = true;
    return value;
}

} // namespace

vexa::testsupport::SettingsTree ReadoutSettings() {
    vexa::testsupport::SettingsTree settings;
    settings.WritePaths();
    settings.WriteMachineSettings("TEMPFORMAT=0\nTEMPNOFORMAT=N\n");
    return settings;
}

vexa::testsupport::ChildProcess StartReadout(const vexa::testsupport::SettingsTree& settings,
                                             const std::string& port) {
    return vexa::testsupport::ChildProcess("vexacli", {"readout", "--yes", "--port", port},
                                           settings.ProgramEnvironment());
}

LineTotals SumLineTotals(const std::vector<std::string>& journal) {
    LineTotals totals;
    for (const std::string& line : journal) {
        bool found = false;
        if (line.starts_with("PACING ")) totals.LateUs += NumberAfter(line, "late_us=", found);
        // PACING lines add their delay above but end here, so only END lines count as connections,
        // and only if at least one of their numbers could be read.
        if (!line.starts_with("END ")) continue;
        totals.Bytes += NumberAfter(line, "rx=", found);
        totals.Bytes += NumberAfter(line, "tx=", found);
        totals.WaitedMs += NumberAfter(line, "wait_ms=", found);
        if (found) ++totals.Connections;
    }
    return totals;
}

std::vector<std::string> DeletedDevices(const std::vector<std::string>& journal) {
    std::vector<std::string> devices;
    for (const std::string& line : journal) {
        // "DELETE C 04712345"
        if (!line.starts_with("DELETE ") || line.size() < 9) continue;
        // The 9 covers "DELETE ", the letter and a space; leading zeros of the device stay.
        devices.push_back(line.substr(9));
    }
    return devices;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // A figure too long for the buffer, such as 1e300, comes back as "?".
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace vexa::crash
