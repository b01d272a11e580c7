/*
 * Turns a scenario's loggers into pairs of device numbers, the journal's and the shown one, and
 * uses them to trace a written file back to its logger. The numbers can differ only for a logger
 * that is no Kyto-20.
 */
#include "ScenarioFacts.hpp"

#include "Scenario.hpp"

namespace vexa::sweep {

namespace {

// A Kyto-10's device number is shown as the program reads it: a number.
std::string WithoutLeadingZeros(const std::string& number) {
    // "0070" becomes "70"; a number of zeros alone becomes "0" and not an empty text.
    const size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? "0" : number.substr(first);
}

} // namespace

std::vector<LoggerFacts> LoggersOf(const std::string& scenarioPath) {
    std::vector<LoggerFacts> facts;
    for (const vexasim::Logger& logger : vexasim::LoadScenarioFile(scenarioPath).Loggers) {
        const std::string device = logger.DeviceNumber();
        facts.push_back(
            {device, logger.IsKyto20() ? device : WithoutLeadingZeros(device), logger.IsKyto20()});
    }
    return facts;
}

std::string JournalDeviceOf(const vexa::crash::WrittenFile& file, const std::vector<LoggerFacts>& loggers) {
    for (const LoggerFacts& logger : loggers) {
        const bool archiveFile = file.Key.starts_with("AGR ");
        const bool tempFile = file.Key.starts_with("TEMP ");
        // The key's prefix decides which of the two numbers must match.
        if ((logger.IsKyto20 && archiveFile && file.Device == logger.JournalDevice) ||
            (!logger.IsKyto20 && tempFile && file.Device == logger.ShownDevice))
            return logger.JournalDevice;
    }
    return {};
}

} // namespace vexa::sweep
