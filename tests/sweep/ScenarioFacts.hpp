// What the sweep needs to know of a scenario's loggers: the number the
// simulator's journal names on deletion, the number the program shows, and
// which files of the output belong to which logger.
#pragma once

#include "OutputFiles.hpp"

#include <string>
#include <vector>

namespace vexa::sweep {

struct LoggerFacts {
    std::string JournalDevice; // as in "DELETE C <device>"
    std::string ShownDevice;   // as in "Ausgelesenes Gerät: <device>"
    bool IsKyto20 = false;
};

// The scenario's loggers in its order; throws std::runtime_error naming the file.
std::vector<LoggerFacts> LoggersOf(const std::string& scenarioPath);

// The journal's device number of the logger a written file belongs to;
// empty when it belongs to none.
std::string JournalDeviceOf(const vexa::crash::WrittenFile& file, const std::vector<LoggerFacts>& loggers);

} // namespace vexa::sweep
