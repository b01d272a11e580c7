// The invariants every faulted readout must keep, checked on what the two
// runs of a case left: the simulator's journals, the program's exit codes
// and messages, the run log and the files.
#pragma once

#include "SweepRun.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vexa::sweep {

// One letter per invariant, so that a table cell can show them.
enum class Breach : char {
    FalseSuccess = 'F',     // exit 0 while the Vexa still holds loggers
    DeletedUnstored = 'D',  // a logger deleted without its files
    NamedMissing = 'N',     // a file the messages name for a deleted logger is not there
    Corrupt = 'C',          // a file that matches none of the clean readout's
    Leftover = 'L',         // a hidden file of an interrupted write stays
    RestUnread = 'R',       // the healthy second run did not empty the Vexa
    Duplicate = 'U',        // a logger stored twice outside the unconfirmed deletion
    Lost = 'M',             // a file of the clean readout that neither run wrote
    SlowCancel = 'X',       // the cancel took longer than the bound
    CancelUnreported = 'Q', // a cancel that did not end as a cancel (exit 2)
    Hung = 'H',             // a run that did not end within the run limit
    NotRun = 'P',           // the sweep could not run the case as meant
};

struct Violation {
    Breach Kind;
    std::string Detail;
};

struct CheckLimits {
    double CancelBoundMs = 200;
};

// The "LOGGERS-LEFT <n>" of a journal; nothing when the simulator did not end cleanly.
std::optional<size_t> LoggersLeft(const std::vector<std::string>& journal);

// The device the last deletion request was for when the Vexa never deleted
// it (the request lost): the program kept its files, and the next run may
// store the logger a second time. `deletedBefore` loggers were gone at the start.
std::optional<std::string> UnconfirmedDeletion(const std::vector<std::string>& journal,
                                               const std::vector<LoggerFacts>& loggers, size_t deletedBefore);

// The quoted absolute paths of the lines that report a stored logger
// ("Ausgelesenes Gerät: <device> ... gespeichert in '<path>'").
std::vector<std::string> NamedFiles(const std::vector<std::string>& lines, const std::string& shownDevice);

std::vector<Violation> CheckCase(const CaseOutcome& outcome, const Reference& reference,
                                 const std::vector<LoggerFacts>& loggers, const CheckLimits& limits);

} // namespace vexa::sweep
