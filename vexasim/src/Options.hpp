// Command line of vexasim.
#pragma once

#include "Faults.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexasim {

struct Options {
    std::string ScenarioPath;
    std::string LinkPath;
    std::string JournalPath;
    std::string StatePath; // loggers deleted by earlier runs, read at the start, written at each deletion and
                           // at the end
    bool JournalPoints = false;
    bool Throttle = false;
    std::optional<uint32_t> Baud; // fixed pacing speed; otherwise the host's setting
    FaultOverrides Faults;
    std::vector<StatusOverride> Statuses; // applied to the scenario's loggers
    bool ShowHelp = false;
    // --replay: a recorded serial trace instead of a scenario.
    std::string ReplayPath;
    std::optional<uint32_t> ReplaySession; // counted from 1; the last one without
    double ReplaySpeed = 1.0;
};

// Parses argv; throws std::invalid_argument with a message naming the option.
Options ParseOptions(const std::vector<std::string>& args);

// The full --help text: usage, scenario format, journal format, fault options.
const char* HelpText();

} // namespace vexasim
