// What the simulated Vexa holds: its own values and the loggers it collected.
#pragma once

#include "Faults.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace vexasim {

using Bytes = std::vector<uint8_t>;

// The Vexa's own settings, as the field texts of its "D" block.
struct VexaValues {
    std::map<std::string, std::string> Fields; // by key-table name, 7-bit texts
    uint8_t Rights = 0;
    std::string Number6 = "000000";
    bool ClockRunning = false;
};

struct Kyto10Logger {
    std::map<std::string, std::string> Data; // field texts by key-table name
    std::vector<uint16_t> Values;
    uint32_t ValuesPerTelegram = 64;
    uint8_t EndStatus = 0;
    std::map<char, uint8_t> BlockStatus; // "A"/"I" answered with a status instead of the block
};

struct Kyto20Archive {
    std::vector<std::string> Info; // archive information lines before the four records
    std::string Columns, Units, Formats, Types;
    std::vector<Bytes> Records; // one "M" telegram each
    uint8_t InfoStatus = 0;     // status after the "L" list
    uint8_t EndStatus = 0;      // status after the records
};

struct Kyto20Logger {
    std::vector<std::string> DataSets;
    uint8_t DataSetsStatus = 0; // status after the "K" list
    std::vector<Kyto20Archive> Archives;
    uint8_t EndStatus = 5; // answer to the "L" after the last archive
};

struct Logger {
    std::variant<Kyto10Logger, Kyto20Logger> Kind;

    bool IsKyto20() const { return std::holds_alternative<Kyto20Logger>(Kind); }
    // The number the journal names on deletion.
    std::string DeviceNumber() const;
};

struct DownloadSettings {
    uint32_t OkDelayMs = 1000;
    uint32_t IdleMs = 2000;
    std::string Answer = "OK";
};

struct Scenario {
    VexaValues Vexa;
    std::vector<Logger> Loggers;
    uint32_t DeleteDelayMs = 0;
    DownloadSettings Download;
    FaultOverrides Faults;
};

// Puts the command line's status answers into the loggers; throws
// std::invalid_argument when the logger or its phase does not exist.
void ApplyStatusOverrides(Scenario& scenario, const std::vector<StatusOverride>& statuses);
// Throws std::invalid_argument when the scenario never reaches `point`.
void CheckFaultPoint(const Scenario& scenario, const FaultPoint& point, const std::string& what);

// Reads and checks a scenario file; throws std::runtime_error naming the file and
// the place of the fault.
Scenario LoadScenarioFile(const std::string& path);
// The same for a JSON text (`origin` names it in messages).
Scenario ParseScenario(const std::string& json, const std::string& origin);

} // namespace vexasim
