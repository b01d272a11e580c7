/*
 * Judges a case by comparing what its two runs left with the clean readout. CheckCase leads: it
 * stops at once when the case could not be run, and otherwise lets each check append to one list,
 * so a single fault may show under several letters. The journal and message readers supply the
 * facts: loggers left, a deletion left open, files named. The logger that a status answer cuts
 * short is worked out once and handed to the deletion and file checks, which ask less of it.
 */
#include "SweepChecks.hpp"

#include "ReadoutHarness.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>

namespace vexa::sweep {

namespace {

std::string Fixed1(double value) {
    return vexa::crash::Fixed(value, 1);
}

// The logger a status answer of this case stands in: the Vexa itself ends
// that logger's data early, so fewer files for it are no loss.
std::string CutLogger(const SweepCase& sweepCase, const std::vector<LoggerFacts>& loggers) {
    if (sweepCase.Kind != FaultKind::Status) return {};
    size_t number = 0;
    const std::string& point = sweepCase.Point;
    // Parsing stops at the colon: "2:K" gives 2 and so the second logger, at index 1. A text
    // without a leading number leaves 0, which names no logger.
    std::from_chars(point.data(), point.data() + point.size(), number);
    return number >= 1 && number <= loggers.size() ? loggers[number - 1].JournalDevice : std::string();
}

// The Vexa's own ways of saying that no logger is left: E1 in place of a
// Kyto-10's "A" block, and no answer at all to "K" (silence before its
// first telegram). A run that believes them is right to end with success.
bool VexaSaysNoneLeft(const SweepCase& sweepCase) {
    // Only the bare "N:K" is the first telegram; "1:K@2" comes after the Vexa has begun to answer,
    // so silence there does not excuse a success.
    const bool firstOfK = PhaseOf(sweepCase.Point) == "K" && sweepCase.Point.find('@') == std::string::npos;
    return (sweepCase.Kind == FaultKind::Status && PhaseOf(sweepCase.Point) == "A" && sweepCase.Digit == 1) ||
           (sweepCase.Kind == FaultKind::Silence && firstOfK);
}

// The pointer leads into the caller's list and holds only as long as that list is unchanged.
const LoggerFacts* Find(const std::vector<LoggerFacts>& loggers, const std::string& journalDevice) {
    for (const LoggerFacts& logger : loggers)
        if (logger.JournalDevice == journalDevice) return &logger;
    return nullptr;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final newline adds no empty last line, but empty lines in between are kept: "a\n\nb" gives
    // three.
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void CheckCancel(const CaseOutcome& outcome, const CheckLimits& limits, std::vector<Violation>& found) {
    if (!outcome.Case.Cancels()) return;
    // Without a signal sent there is no reaction to judge, so neither the time nor the exit code
    // is checked.
    if (!outcome.CancelSent) {
        found.push_back({Breach::NotRun, "the run ended before the Vexa reached " + outcome.Case.Point +
                                             " (exit code " + std::to_string(outcome.First.ExitCode) + ")"});
        return;
    }
    // The bound is the program's: time the machine kept it (or the sweep)
    // from a processor is not its reaction.
    const std::optional<double> own = OwnCancelMs(outcome);
    // A time equal to the bound still passes. CancelMs must be set whenever OwnCancelMs gives a
    // value, since the message reads it.
    if (own && *own > limits.CancelBoundMs && !IsDeletionPoint(outcome.Case.Point))
        found.push_back({Breach::SlowCancel, "the run ended " + Fixed1(*outcome.CancelMs) +
                                                 " ms after SIGINT, " + Fixed1(*own) +
                                                 " ms of it not waiting for a processor"});
    // A deletion the Vexa may have carried out ends as what it was: an
    // unconfirmed deletion is an error whatever the person pressed.
    if (outcome.First.ExitCode != 2 && !IsDeletionPoint(outcome.Case.Point))
        found.push_back({Breach::CancelUnreported,
                         "exit code " + std::to_string(outcome.First.ExitCode) + " after SIGINT, not 2"});
}

void CheckDeletedStored(const CaseOutcome& outcome, const Reference& reference,
                        const std::vector<LoggerFacts>& loggers, const std::string& cut,
                        std::vector<Violation>& found) {
    // The output of both runs and the run log are searched together, so it does not matter which
    // of them names a file.
    std::vector<std::string> messages = Lines(outcome.First.Out + outcome.Second.Out);
    messages.insert(messages.end(), outcome.RunLog.begin(), outcome.RunLog.end());
    // The two lists serve different checks: named files are looked up for deletions of either run,
    // while completeness is judged for the first run alone, against the files present when it
    // ended.
    const std::vector<std::string> deletedFirst = vexa::crash::DeletedDevices(outcome.First.Journal);
    std::vector<std::string> deletedAll = deletedFirst;
    for (const std::string& device : vexa::crash::DeletedDevices(outcome.Second.Journal))
        deletedAll.push_back(device);

    for (const std::string& device : deletedAll) {
        const LoggerFacts* logger = Find(loggers, device);
        if (logger == nullptr) continue;
        const std::vector<std::string> named = NamedFiles(messages, logger->ShownDevice);
        // The set reports a missing path once, even when both the output and the run log name it.
        for (const std::string& path : std::set<std::string>(named.begin(), named.end()))
            if (!outcome.QuotedPresent.contains(path))
                found.push_back({Breach::NamedMissing, "logger " + device + " deleted, but '" + path +
                                                           "' that the messages name is not there"});
    }
    for (const std::string& device : deletedFirst) {
        const LoggerFacts* logger = Find(loggers, device);
        if (logger == nullptr) continue;
        std::set<std::string> keys;
        for (const vexa::crash::WrittenFile& file : outcome.AfterFirst.Files)
            if (JournalDeviceOf(file, loggers) == device) keys.insert(file.Key);
        // A logger cut short cannot be held to the clean readout's full set. One file is enough,
        // either found after the first run or named in a message and present.
        if (device == cut) {
            bool named = false;
            for (const std::string& path : NamedFiles(messages, logger->ShownDevice))
                named = named || outcome.QuotedPresent.contains(path);
            if (keys.empty() && !named)
                found.push_back(
                    {Breach::DeletedUnstored, "logger " + device +
                                                  " deleted after its own status answer, and no file of it "
                                                  "is there or named"});
            continue;
        }
        // Only the presence of each key counts here; the content is compared in CheckFiles.
        for (const auto& [key, owner] : reference.DeviceByKey)
            if (owner == device && !keys.contains(key))
                found.push_back({Breach::DeletedUnstored, "logger " + device + " deleted without " + key});
    }
}

void CheckFiles(const CaseOutcome& outcome, const Reference& reference,
                const std::vector<LoggerFacts>& loggers, const std::string& cut,
                std::vector<Violation>& found) {
    for (const std::string& problem : outcome.AfterSecond.Problems)
        found.push_back({Breach::Corrupt, problem});
    std::map<std::string, size_t> copies;
    for (const vexa::crash::WrittenFile& file : outcome.AfterSecond.Files) {
        // A key the clean readout does not know is reported and skipped, so it never enters the
        // count of copies.
        const auto expected = reference.MaskedByKey.find(file.Key);
        if (expected == reference.MaskedByKey.end()) {
            found.push_back(
                {Breach::Corrupt, file.Path + " (" + file.Key + ") is no file of the clean readout"});
            continue;
        }
        // Counted before the content is compared, so a damaged file is reported as Corrupt and not
        // as Lost too.
        ++copies[file.Key];
        if (file.Masked != expected->second && JournalDeviceOf(file, loggers) != cut)
            found.push_back({Breach::Corrupt, file.Path + " differs from the clean readout's " + file.Key});
    }
    // The count starts at 0 because the faulted run begins with the scenario's full list of
    // loggers.
    const std::optional<std::string> window = UnconfirmedDeletion(outcome.First.Journal, loggers, 0);
    const std::vector<std::string> deletedFirst = vexa::crash::DeletedDevices(outcome.First.Journal);
    const bool cutDeleted = std::find(deletedFirst.begin(), deletedFirst.end(), cut) != deletedFirst.end();
    for (const auto& [key, device] : reference.DeviceByKey) {
        // When the first run stored a logger but its deletion request was lost, the second run
        // finds the logger again and stores it again. Two copies are then right and a third is a
        // breach; for any other logger the second copy already is.
        const size_t allowed = window && *window == device ? 2 : 1;
        // Looking up a key that was never stored creates it with 0, which the check for lost files
        // below relies on.
        if (copies[key] > allowed)
            found.push_back(
                {Breach::Duplicate, key + " stored " + std::to_string(copies[key]) + " times" +
                                        (allowed == 2 ? "" : " (no deletion of it was left unconfirmed)")});
        // A missing file is excused only if the cut logger was deleted in the first run. If it was
        // still in the Vexa, the second run had its chance to read it.
        if (copies[key] == 0 && !(cutDeleted && device == cut))
            found.push_back({Breach::Lost, key + " was written by neither run"});
    }
}

} // namespace

std::optional<size_t> LoggersLeft(const std::vector<std::string>& journal) {
    for (const std::string& line : journal) {
        if (!line.starts_with("LOGGERS-LEFT ")) continue;
        size_t left = 0;
        // 13 is the length of "LOGGERS-LEFT ". The number must fill the rest of the line:
        // "LOGGERS-LEFT 2" gives 2, while "LOGGERS-LEFT 2x" is passed over and the search goes on.
        const auto [end, ec] = std::from_chars(line.data() + 13, line.data() + line.size(), left);
        if (ec == std::errc() && end == line.data() + line.size()) return left;
    }
    return std::nullopt;
}

std::optional<std::string> UnconfirmedDeletion(const std::vector<std::string>& journal,
                                               const std::vector<LoggerFacts>& loggers,
                                               size_t deletedBefore) {
    // Index of the logger that the next deletion would remove, which holds as long as loggers are
    // deleted in the scenario's order. From 0, a request, a DELETE line and another request leave
    // `front` at 1 with a deletion pending, so the second logger is returned.
    size_t front = deletedBefore;
    bool pending = false;
    for (const std::string& line : journal) {
        if (line == "LETTER C" || line == "LETTER N") {
            pending = true;
        } else if (line.starts_with("DELETE ")) {
            pending = false;
            ++front;
        }
    }
    // With every logger already deleted, a further request has no logger to belong to.
    if (!pending || front >= loggers.size()) return std::nullopt;
    return loggers[front].JournalDevice;
}

std::vector<std::string> NamedFiles(const std::vector<std::string>& lines, const std::string& shownDevice) {
    std::vector<std::string> paths;
    const std::string device = "Gerät: " + shownDevice;
    for (const std::string& line : lines) {
        const size_t at = line.find(device);
        if (at == std::string::npos || line.find("gespeichert") == std::string::npos) continue;
        const size_t after = at + device.size();
        // Keeps device 12 from claiming a line about device 123.
        if (after < line.size() && line[after] >= '0' && line[after] <= '9') continue; // a longer number
        // A quote followed by a slash opens an absolute path, so other quoted words are passed
        // over.
        for (size_t open = line.find("'/"); open != std::string::npos; open = line.find("'/", open + 1)) {
            const size_t close = line.find('\'', open + 1);
            if (close == std::string::npos) break;
            paths.push_back(line.substr(open + 1, close - open - 1));
            // The search resumes behind the closing quote, so that quote cannot be taken for the
            // start of another path. "'/a' '/b'" gives "/a" and "/b".
            open = close;
        }
    }
    return paths;
}

std::vector<Violation> CheckCase(const CaseOutcome& outcome, const Reference& reference,
                                 const std::vector<LoggerFacts>& loggers, const CheckLimits& limits) {
    std::vector<Violation> found;
    // None of the other fields is judged after a problem, so such a case shows this one violation.
    if (!outcome.Problem.empty()) {
        found.push_back({Breach::NotRun, outcome.Problem});
        return found;
    }
    // A run that hung is still put through the remaining checks, as its files and journal may show
    // more.
    if (outcome.First.Hung) found.push_back({Breach::Hung, "the faulted run was killed after the run limit"});
    if (outcome.Second.Hung)
        found.push_back({Breach::Hung, "the healthy run was killed after the run limit"});
    CheckCancel(outcome, limits, found);

    const std::optional<size_t> left = LoggersLeft(outcome.First.Journal);
    if (!left) found.push_back({Breach::NotRun, "the simulator of the faulted run did not say what is left"});
    // A simulator that failed leaves no state for the healthy run: that
    // run's result says nothing about the program.
    for (const auto& [which, run] :
         {std::pair{"faulted", &outcome.First}, std::pair{"healthy", &outcome.Second}})
        if (run->SimulatorExitCode != 0)
            found.push_back({Breach::NotRun, std::string("the simulator of the ") + which +
                                                 " run ended with " + std::to_string(run->SimulatorExitCode) +
                                                 ": " + run->SimulatorErr});
    // A missing count is no false success: it has already been reported as a case that did not run
    // as meant.
    if (outcome.First.ExitCode == 0 && left && *left > 0 && !VexaSaysNoneLeft(outcome.Case))
        found.push_back({Breach::FalseSuccess,
                         "exit code 0, but " + std::to_string(*left) + " logger(s) are still in the Vexa"});

    const std::string cut = CutLogger(outcome.Case, loggers);
    CheckDeletedStored(outcome, reference, loggers, cut, found);

    // A hidden file that is there after both runs is reported once.
    std::set<std::string> leftovers(outcome.LeftAfterFirst.Names.begin(), outcome.LeftAfterFirst.Names.end());
    leftovers.insert(outcome.LeftAfterSecond.Names.begin(), outcome.LeftAfterSecond.Names.end());
    for (const std::string& name : leftovers)
        found.push_back({Breach::Leftover, name});

    const std::optional<size_t> leftAtEnd = LoggersLeft(outcome.Second.Journal);
    // An exit code of 0 is not enough: the journal must also say that no logger is left, and a
    // missing count fails as well. The detail quotes the error output, or the normal output when
    // there is none.
    if (outcome.Second.ExitCode != 0 || !leftAtEnd || *leftAtEnd != 0)
        found.push_back({Breach::RestUnread,
                         "the healthy run ended with " + std::to_string(outcome.Second.ExitCode) + ", " +
                             (leftAtEnd ? std::to_string(*leftAtEnd) : "?") + " logger(s) left: " +
                             (outcome.Second.Err.empty() ? outcome.Second.Out : outcome.Second.Err)});
    CheckFiles(outcome, reference, loggers, cut, found);
    return found;
}

} // namespace vexa::sweep
