/*
 * Turns a finished sweep into text and into the number of cases that broke an invariant.
 * PrintReport writes the point table, the status table, the violations with a command line to
 * repeat each, and then the figures; both tables share Cell for their entries. The tables hold
 * pointers into the result's cases, so the result must stay unchanged while they print.
 * CasesViolating serves both the figures and callers that need a verdict.
 */
#include "SweepReport.hpp"

#include "ReadoutHarness.hpp"

#include <algorithm>
#include <iomanip>
#include <map>
#include <set>

namespace vexa::sweep {

namespace {

// The value of a Breach is itself the letter shown, so a new one needs a character of its own.
// Letters keep the order of the violations and appear once: two Corrupt and one Lost give two
// letters.
std::string Letters(const CaseResult& result) {
    std::string letters;
    for (const Violation& violation : result.Violations)
        if (letters.find(static_cast<char>(violation.Kind)) == std::string::npos)
            letters += static_cast<char>(violation.Kind);
    return letters;
}

// The exit code means nothing when the case had a problem, hence the "?". A cancelled run that
// ended with 2 after 142.4 ms of its own time and broke nothing reads "2 142ms"; broken letters
// would follow the 2 directly.
std::string Cell(const CaseResult& result) {
    const CaseOutcome& outcome = result.Outcome;
    std::string cell = outcome.Problem.empty() ? std::to_string(outcome.First.ExitCode) : "?";
    cell += Letters(result);
    if (const std::optional<double> own = OwnCancelMs(outcome))
        cell += " " + vexa::crash::Fixed(*own, 0) + "ms";
    return cell;
}

// One line of at most a few hundred characters: the program's error output
// may run over several.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    // The limit leaves out the added mark: a text of 301 characters comes out as 300 plus " ...",
    // 304 in all.
    constexpr size_t kLongest = 300;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + " ...";
    return text;
}

// Line ends at the tail are skipped first, so "a\nb\r\n" gives "b" and not an empty line. A text
// that is empty or holds only line ends gives an empty string, which PrintReport takes as a sign
// to look at the other stream.
std::string LastLine(const std::string& text) {
    size_t end = text.find_last_not_of("\r\n");
    if (end == std::string::npos) return {};
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Only a slow cancel can be left out of the count. A case that has one besides another violation
// still counts through the other.
bool Counts(const Violation& violation, bool timingCounts) {
    return timingCounts || violation.Kind != Breach::SlowCancel;
}

// Builds the shell line that repeats a case by hand, with the same scenario, deletion delay and
// fault options. Both programs must name the same link. The simulator's options cannot express the
// interrupt, so the two cancel kinds get it as an instruction in words.
std::string Reproduction(const SweepResult& result, const SweepOptions& options, const SweepCase& sweepCase) {
    std::string line =
        "vexasim --scenario " + result.ScenarioPath + " --delete-delay " + options.DeleteDelayMs;
    for (const std::string& arg : sweepCase.SimulatorArgs())
        line += " " + arg;
    line += " --link /tmp/vexa0 & vexacli readout --yes --port /tmp/vexa0";
    if (sweepCase.Kind == FaultKind::Cancel) line += ", Ctrl-C once the Vexa holds at " + sweepCase.Point;
    if (sweepCase.Kind == FaultKind::LiveCancel) line += ", Ctrl-C as the Vexa sends " + sweepCase.Point;
    return line;
}

void PrintPointTable(const SweepResult& result, std::ostream& out) {
    const std::vector<FaultKind> columns{FaultKind::HangUp, FaultKind::Silence, FaultKind::Storm,
                                         FaultKind::Cancel, FaultKind::LiveCancel};
    // Keyed by point and kind, with pointers into result.Cases instead of copies. Should a point
    // and kind occur twice, the later case is the one shown.
    std::map<std::pair<std::string, FaultKind>, const CaseResult*> cells;
    for (const CaseResult& one : result.Cases)
        if (one.Outcome.Case.Kind != FaultKind::Status)
            cells[{one.Outcome.Case.Point, one.Outcome.Case.Kind}] = &one;
    // A sweep of status answers alone prints no heading for an empty table.
    if (cells.empty()) return;
    out << "\nPoints by faults (exit code of the faulted run, letters of broken invariants; cancel: ms after "
           "SIGINT less the wait for a processor; '-' not run):\n";
    // The left alignment stays set on the stream for the rows below, while setw holds only for the
    // next item and is repeated for each cell.
    out << std::left << std::setw(14) << "point";
    for (FaultKind kind : columns)
        out << std::setw(14) << KindName(kind);
    out << "\n";
    // Rows follow the order in which the clean readout passed the points, which the map's text
    // order would lose. Points without a case, common in a sample, get no row.
    for (const std::string& point : result.Clean.Points) {
        bool any = false;
        for (FaultKind kind : columns)
            any = any || cells.contains({point, kind});
        if (!any) continue;
        out << std::setw(14) << point;
        for (FaultKind kind : columns) {
            const auto found = cells.find({point, kind});
            out << std::setw(14) << (found == cells.end() ? "-" : Cell(*found->second));
        }
        out << "\n";
    }
}

void PrintStatusTable(const SweepResult& result, std::ostream& out) {
    std::map<std::pair<std::string, int>, const CaseResult*> cells;
    // Keeps the answers in the order of their first case. The map would sort them as text and put
    // 10:K before 2:K.
    std::vector<std::string> answers;
    for (const CaseResult& one : result.Cases) {
        const SweepCase& sweepCase = one.Outcome.Case;
        if (sweepCase.Kind != FaultKind::Status) continue;
        cells[{sweepCase.Point, sweepCase.Digit}] = &one;
        if (std::find(answers.begin(), answers.end(), sweepCase.Point) == answers.end())
            answers.push_back(sweepCase.Point);
    }
    if (cells.empty()) return;
    out << "\nStatus answers by answer and digit (exit code of the faulted run, letters of broken "
           "invariants):\n";
    out << std::left << std::setw(10) << "answer";
    for (int digit = 0; digit <= 9; ++digit)
        out << std::setw(6) << ("E" + std::to_string(digit));
    out << "\n";
    for (const std::string& answer : answers) {
        out << std::setw(10) << answer;
        // Ten columns are printed whatever was run, so a digit that the sweep left out shows as
        // "-" and the columns stay in line.
        for (int digit = 0; digit <= 9; ++digit) {
            const auto found = cells.find({answer, digit});
            out << std::setw(6) << (found == cells.end() ? "-" : Cell(*found->second));
        }
        out << "\n";
    }
}

void PrintFigures(const SweepResult& result, const SweepOptions& options, std::ostream& out) {
    std::map<Breach, size_t> byBreach;
    std::map<FaultKind, size_t> casesByKind;
    std::vector<double> cancels, deletionCancels, wallCancels, processorWaits;
    for (const CaseResult& one : result.Cases) {
        ++casesByKind[one.Outcome.Case.Kind];
        // Makes the figure a number of cases: three Corrupt violations in one case add one to
        // byBreach, not three.
        std::set<Breach> seen;
        for (const Violation& violation : one.Violations)
            if (seen.insert(violation.Kind).second) ++byBreach[violation.Kind];
        // OwnCancelMs has a value only when CancelMs has one, so CancelMs can be dereferenced
        // below. CancelWaitMs may still be missing and is tested separately.
        if (const std::optional<double> own = OwnCancelMs(one.Outcome)) {
            // Cancels during a deletion are kept out of the other lists, as they would shift a
            // median and maximum that are measured against the bound.
            const bool deletion = IsDeletionPoint(one.Outcome.Case.Point);
            (deletion ? deletionCancels : cancels).push_back(*own);
            if (!deletion) wallCancels.push_back(*one.Outcome.CancelMs);
            if (!deletion && one.Outcome.CancelWaitMs) processorWaits.push_back(*one.Outcome.CancelWaitMs);
        }
    }
    out << "\nFigures:\n";
    out << "  scenario " << result.ScenarioPath << ": " << result.Clean.Points.size() << " points, "
        << result.Clean.MaskedByKey.size() << " files, clean readout "
        << vexa::crash::Fixed(result.Clean.Seconds, 2) << " s\n";
    out << "  cases " << result.Cases.size() << " (";
    // The last key of the map gets no comma after it. The count of runs further down reckons two
    // for each case and one for the clean readout, so 16 cases give 33.
    for (const auto& [kind, count] : casesByKind)
        out << KindName(kind) << " " << count << (kind == casesByKind.rbegin()->first ? "" : ", ");
    out << "), runs of vexacli " << 2 * result.Cases.size() + 1 << ", "
        << vexa::crash::Fixed(result.Seconds, 0) << " s\n";
    out << "  cases with violations " << CasesViolating(result, true) << " (without slow cancels "
        << CasesViolating(result, false) << ")\n";
    // A Breach missing from this map would still be counted but not printed here, so a new one
    // needs its line.
    const std::map<Breach, std::string> meaning{
        {Breach::FalseSuccess, "exit 0 while loggers are left"},
        {Breach::DeletedUnstored, "a logger deleted without its files"},
        {Breach::NamedMissing, "a named file of a deleted logger missing"},
        {Breach::Corrupt, "a file unlike the clean readout's"},
        {Breach::Leftover, "a hidden leftover in an output directory"},
        {Breach::RestUnread, "the healthy second run did not empty the Vexa"},
        {Breach::Duplicate, "a logger stored twice outside the unconfirmed deletion"},
        {Breach::Lost, "a file of the clean readout written by neither run"},
        {Breach::SlowCancel, "cancel over the bound"},
        {Breach::CancelUnreported, "cancel not ended as a cancel (exit 2)"},
        {Breach::Hung, "a run killed after the run limit"},
        {Breach::NotRun, "the case could not run as meant"}};
    // Breaches that did not occur are listed too: looking them up in byBreach adds them with 0.
    for (const auto& [breach, text] : meaning)
        out << "  " << static_cast<char>(breach) << " " << std::left << std::setw(58) << text << " "
            << byBreach[breach] << " case(s)\n";
    // Takes its values by copy, so sorting leaves the caller's list as it was. The median is the
    // element at size / 2, the upper middle one for an even count: the third of four. A value
    // equal to the bound is not over it.
    auto spread = [&](std::vector<double> values, const std::string& what) {
        if (values.empty()) return;
        std::sort(values.begin(), values.end());
        const size_t over = std::count_if(values.begin(), values.end(),
                                          [&](double ms) { return ms > options.Limits.CancelBoundMs; });
        out << "  " << what << ": " << values.size() << ", median "
            << vexa::crash::Fixed(values[values.size() / 2], 0) << " ms, max "
            << vexa::crash::Fixed(values.back(), 0) << " ms, ratio to the "
            << vexa::crash::Fixed(options.Limits.CancelBoundMs, 0) << " ms bound "
            << vexa::crash::Fixed(values.back() / options.Limits.CancelBoundMs, 2) << ", over it " << over
            << "\n";
    };
    spread(cancels, "cancels (SIGINT to end, less the wait for a processor)");
    spread(wallCancels, "the same on the clock (with the wait for a processor)");
    if (!processorWaits.empty())
        out << "  waits for a processor within them: max "
            << vexa::crash::Fixed(*std::max_element(processorWaits.begin(), processorWaits.end()), 0)
            << " ms\n";
    spread(deletionCancels, "cancels during the Vexa's deletion (no bound)");
}

} // namespace

// Counts cases, not violations: a case with three that count adds one. The sweep's exit code comes
// from this, with slow cancels left out for a sample.
size_t CasesViolating(const SweepResult& result, bool timingCounts) {
    return static_cast<size_t>(
        std::count_if(result.Cases.begin(), result.Cases.end(), [&](const CaseResult& one) {
            return std::any_of(one.Violations.begin(), one.Violations.end(),
                               [&](const Violation& violation) { return Counts(violation, timingCounts); });
        }));
}

void PrintReport(const SweepResult& result, const SweepOptions& options, std::ostream& out) {
    PrintPointTable(result, out);
    PrintStatusTable(result, out);
    // The heading waits for the first case that broke something, so a sweep without violations
    // prints none.
    bool header = false;
    for (const CaseResult& one : result.Cases) {
        if (one.Violations.empty()) continue;
        if (!header) out << "\nViolations:\n";
        header = true;
        out << "* " << one.Outcome.Case.Label() << " (exit " << one.Outcome.First.ExitCode << ", then "
            << one.Outcome.Second.ExitCode << ")\n    " << Reproduction(result, options, one.Outcome.Case)
            << "\n";
        // The error output comes first, as it usually tells why a run failed; standard output is
        // used only when that has no text.
        std::string said = LastLine(one.Outcome.First.Err);
        if (said.empty()) said = LastLine(one.Outcome.First.Out);
        if (!said.empty()) out << "    the faulted run said last: " << OneLine(said) << "\n";
        // Details pass through OneLine so that one with line breaks cannot spoil the list.
        for (const Violation& violation : one.Violations)
            out << "    " << static_cast<char>(violation.Kind) << " " << OneLine(violation.Detail) << "\n";
    }
    PrintFigures(result, options, out);
}

} // namespace vexa::sweep
