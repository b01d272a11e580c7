/*
 * Runs the simulator and vexacli against each other and records what happened, leaving the verdict
 * on the invariants to others. ReadReference makes one readout without a fault, whose points and
 * files are the measure for the cases. RunCase makes a faulted readout and then a healthy one on
 * the same settings and simulator state, and scans the output directories after each. Both go
 * through ReadOut, which starts, cancels and times a run. KeepEvidence comes last, once it is
 * known whether the case broke anything.
 */
#include "SweepRun.hpp"

#include "FileChangeWatch.hpp"
#include "ReadoutHarness.hpp"
#include "SimulatorProcess.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>

namespace vexa::sweep {

namespace {

using Clock = std::chrono::steady_clock;
using vexa::testsupport::ChildProcess;
using vexa::testsupport::SettingsTree;
using vexa::testsupport::SimulatorProcess;

std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A run still going at the deadline is marked Hung and killed, and only then is Finish called on
// the child. The exit code and signal of a hung run therefore come from the kill, so readers
// should look at Hung first.
void Finish(ChildProcess& child, Clock::time_point deadline, RunRecord& record) {
    if (!child.WaitUntil(deadline)) {
        record.Hung = true;
        child.Kill();
    }
    const vexa::testsupport::ProcessResult result = child.Finish();
    record.ExitCode = result.ExitCode;
    record.Signal = result.Signal;
    record.Out = result.Out;
    record.Err = result.Err;
}

// Waits until the simulator has reached the point (it holds there) or the
// run has ended without reaching it. Woken by the journal's growth and by
// the run's end; reads only what was added since the last look.
bool WaitForPoint(const SimulatorProcess& sim, ChildProcess& child, const std::string& point,
                  Clock::time_point deadline) {
    // Compared with whole journal lines, so that waiting for 2:K is not satisfied by "POINT
    // 2:K@2".
    const std::string line = "POINT " + point;
    // The watch is set up before the first read. A line written between reading and waiting then
    // still wakes the wait.
    vexa::testsupport::FileChangeWatch watch(sim.JournalPath());
    std::ifstream journal(sim.JournalPath(), std::ios::binary);
    // Holds what has been read but not yet ended by a line break. A line caught half written stays
    // here until its rest arrives.
    std::string pending;
    while (true) {
        journal.clear(); // past the end before: read on from there
        char piece[4096];
        // The last piece is mostly shorter than the buffer, which makes read fail although it
        // delivered bytes; gcount keeps them from being lost.
        while (journal.read(piece, sizeof piece) || journal.gcount() > 0) {
            pending.append(piece, static_cast<size_t>(journal.gcount()));
            if (journal.eof()) break;
        }
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            if (pending.compare(0, end, line) == 0 && end == line.size()) return true;
            pending.erase(0, end + 1);
        }
        // Checked only after the journal has been read, so a point already written counts even if
        // the run has ended since. ReadOut therefore tests once more that the child is alive
        // before it sends the signal.
        if (child.WaitUntil(Clock::now()) || Clock::now() >= deadline) return false;
        // Passing the child's end descriptor lets a run that ends early wake the wait, instead of
        // holding the sweep until the deadline.
        watch.WaitUntil(deadline, child.EndFd());
    }
}

// A thread's figures: the sweep's own, for the wake-up after the run's end.
constexpr const char* kOwnFigures = "/proc/thread-self/schedstat";

// How long the thread (or the process's main thread) of these figures has
// waited for a processor while it could run: the second number of its
// schedstat, in nanoseconds. Nothing when the system does not keep it.
std::optional<double> ProcessorWaitMs(const std::string& figures) {
    std::ifstream in(figures);
    unsigned long long running = 0, waiting = 0;
    if (!(in >> running >> waiting)) return std::nullopt;
    // Nanoseconds to milliseconds: 2500000 becomes 2.5.
    return static_cast<double>(waiting) / 1e6;
}

// Waits until the child has ended without reaping it; false at the deadline.
bool WaitForEnd(const ChildProcess& child, Clock::time_point deadline) {
    while (!child.HasEnded()) {
        // Rounded up, so that with 0.4 ms left it still waits 1 ms; rounding down would give 0 and
        // report the deadline too early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // One poll lasts a minute at most, which keeps the value within an int. An early return
        // does no harm, since the loop asks again whether the child has ended.
        pollfd end{child.EndFd(), POLLIN, 0};
        ::poll(&end, 1, static_cast<int>(std::min<int64_t>(left, 60'000)));
    }
    return true;
}

// Every '/…' a text quotes.
std::vector<std::string> QuotedPaths(const std::string& text) {
    std::vector<std::string> paths;
    for (size_t open = text.find("'/"); open != std::string::npos; open = text.find("'/", open + 1)) {
        // A line break ends the search as well, so a quote that is never closed cannot swallow the
        // following lines. From "'/arc/x' bleibt" comes /arc/x without its quotes.
        const size_t close = text.find_first_of("'\n", open + 1);
        if (close == std::string::npos) break;
        if (text[close] == '\'') paths.push_back(text.substr(open + 1, close - open - 1));
        // Going on behind the closing quote keeps it from being read as the opening of another
        // path.
        open = close;
    }
    return paths;
}

// Hidden names (a dot in front) in the directories the program writes to.
Leftovers FindLeftovers(const SettingsTree& settings) {
    // Looks at the top level of the three directories only. One that is missing makes the iterator
    // throw, which RunCase records as the case's problem.
    Leftovers leftovers;
    for (const std::string& dir : {settings.ArcPath(), settings.TempPath(), settings.LogPath()})
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("."))
                leftovers.Names.push_back(entry.path().string());
    return leftovers;
}

// Reads whatever files the log directory holds. RunCase calls it after the second readout, so the
// lines cover both runs.
std::vector<std::string> RunLogLines(const SettingsTree& settings) {
    std::vector<std::string> lines;
    for (const std::string& name : vexa::testsupport::FilesIn(settings.LogPath())) {
        const std::vector<std::string> file = vexa::testsupport::ReadLines(settings.LogPath() + "/" + name);
        lines.insert(lines.end(), file.begin(), file.end());
    }
    return lines;
}

// One readout against a simulator with these options; the simulator is
// stopped afterwards, so its journal ends with the loggers it still holds.
ChildProcess StartReadout(const SettingsTree& settings, const std::string& port,
                          const std::string& tracePath) {
    // An empty trace path means no trace and the start shared with the other readout tests.
    // Otherwise the arguments are spelled out here, with --trace ahead of the readout command.
    if (tracePath.empty()) return vexa::crash::StartReadout(settings, port);
    return ChildProcess("vexacli", {"--trace", tracePath, "readout", "--yes", "--port", port},
                        settings.ProgramEnvironment());
}

// Without cancelAt the run is left alone and outcome may be null, as for the reference and the
// second run. With cancelAt, outcome must point to the case, since the cancel's figures are
// written there.
RunRecord ReadOut(const SweepConfig& config, const SettingsTree& settings,
                  const std::vector<std::string>& simulatorArgs, const SweepCase* cancelAt,
                  CaseOutcome* outcome, const std::string& tracePath = {}) {
    RunRecord record;
    // The simulator has to be up before the readout starts, because vexacli is given its link as
    // the port.
    SimulatorProcess sim(config.ScenarioPath, Concat(config.SimulatorArgs, simulatorArgs));
    const auto start = Clock::now();
    ChildProcess child = StartReadout(settings, sim.LinkPath(), tracePath);
    const auto deadline = Clock::now() + config.RunLimit;
    // A run that has ended already cannot be cancelled: the case did not run as meant.
    if (cancelAt != nullptr && WaitForPoint(sim, child, cancelAt->Point, deadline) &&
        !child.WaitUntil(Clock::now())) {
        // Stays unset when the run ended or the deadline passed before the signal could be sent,
        // which tells a cancel that never happened from one that was not measured.
        outcome->CancelSent = true;
        const std::string childFigures = "/proc/" + std::to_string(child.Pid()) + "/schedstat";
        // Both waits are read before the signal and again after the end, so that their differences
        // cover the cancel and not the whole run.
        const std::optional<double> childBefore = ProcessorWaitMs(childFigures);
        const std::optional<double> ownBefore = ProcessorWaitMs(kOwnFigures);
        const auto signalled = Clock::now();
        child.SendSignal(SIGINT);
        // Ended but not reaped yet, so that its figures can still be read.
        const bool ended = WaitForEnd(child, deadline);
        // Taken before the figures are read again, so that reading them does not lengthen the
        // cancel. Finish must come after those reads: once the child is reaped, its /proc entry is
        // gone.
        const auto end = Clock::now();
        const std::optional<double> childAfter = ProcessorWaitMs(childFigures);
        const std::optional<double> ownAfter = ProcessorWaitMs(kOwnFigures);
        Finish(child, deadline, record);
        // A run that had to be stopped at the deadline gets no cancel time; the figure would only
        // measure the limit. If any of the four waits is unknown, CancelWaitMs stays empty. Waits
        // of 28 ms in the child and 4 ms here give 32.
        if (ended && !record.Hung) {
            outcome->CancelMs = std::chrono::duration<double, std::milli>(end - signalled).count();
            if (childBefore && childAfter && ownBefore && ownAfter)
                outcome->CancelWaitMs = (*childAfter - *childBefore) + (*ownAfter - *ownBefore);
        }
    } else {
        Finish(child, deadline, record);
    }
    // Taken before the simulator is stopped, so its shutdown is not part of the readout's time.
    record.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const vexa::testsupport::ProcessResult simulator = sim.Stop();
    record.SimulatorExitCode = simulator.ExitCode;
    record.SimulatorErr = simulator.Err;
    record.Journal = sim.Journal();
    return record;
}

} // namespace

Reference ReadReference(const SweepConfig& config) {
    const SettingsTree settings = vexa::crash::ReadoutSettings();
    const auto start = Clock::now();
    // The option makes the journal name each point passed, from which the cases are built.
    const RunRecord run = ReadOut(config, settings, {"--journal-points"}, nullptr, nullptr);
    Reference reference;
    reference.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Throws instead of returning a partial reference: without a sound one no case could be
    // judged, and the program ends with 2.
    if (run.ExitCode != 0)
        throw std::runtime_error("the readout without a fault ended with " + std::to_string(run.ExitCode) +
                                 ":\n" + run.Out + run.Err);
    reference.Points = PointsOfJournal(run.Journal);
    if (reference.Points.empty()) throw std::runtime_error("the readout without a fault passed no point");
    const vexa::crash::OutputScan scan =
        vexa::crash::ScanOutputs(settings.ArcPath(), settings.TempPath(), config.Since);
    if (!scan.Problems.empty())
        throw std::runtime_error("the readout without a fault: " + scan.Problems.front());
    for (const vexa::crash::WrittenFile& file : scan.Files) {
        // Files of later runs are matched by key, so a second file under the same key would
        // silently replace the first in the maps.
        if (reference.MaskedByKey.contains(file.Key))
            throw std::runtime_error("two files of the readout without a fault are both " + file.Key);
        reference.MaskedByKey[file.Key] = file.Masked;
        reference.DeviceByKey[file.Key] = JournalDeviceOf(file, config.Loggers);
    }
    return reference;
}

// Does not throw for a failure within the case: it ends up in Problem, and whatever was recorded
// before it stays in the outcome. One broken case thus does not stop the sweep.
CaseOutcome RunCase(const SweepConfig& config, const SweepCase& sweepCase) {
    CaseOutcome outcome;
    outcome.Case = sweepCase;
    try {
        const SettingsTree settings = vexa::crash::ReadoutSettings();
        const vexa::testsupport::TempDir stateDir;
        // Both simulators get the same state file, so the second run meets the Vexa as the faulted
        // one left it.
        const std::vector<std::string> state{"--state", stateDir.File("vexa.state")};

        const std::string evidence = config.KeepDir.empty() ? std::string() : EvidenceDir(config, sweepCase);
        // The directory must exist before the runs, because vexacli writes its traces straight
        // into it.
        if (!evidence.empty()) std::filesystem::create_directories(evidence);
        auto trace = [&](const char* name) { return evidence.empty() ? evidence : evidence + "/" + name; };

        // For a cancel at 2:K@2 this gives --silence-at 2:K@2, then --state with its file, then
        // --journal-points.
        const std::vector<std::string> faulted =
            Concat(Concat(sweepCase.SimulatorArgs(), state), {"--journal-points"});
        outcome.First = ReadOut(config, settings, faulted, sweepCase.Cancels() ? &sweepCase : nullptr,
                                &outcome, trace("first.trace"));
        // Has to happen before the second readout, which writes into the same directories and
        // would blur what the faulted run left.
        outcome.AfterFirst = vexa::crash::ScanOutputs(settings.ArcPath(), settings.TempPath(), config.Since);
        outcome.LeftAfterFirst = FindLeftovers(settings);

        // No fault, no cancel and no journalled points: this run shows whether an ordinary readout
        // recovers.
        outcome.Second = ReadOut(config, settings, state, nullptr, nullptr, trace("second.trace"));
        outcome.AfterSecond = vexa::crash::ScanOutputs(settings.ArcPath(), settings.TempPath(), config.Since);
        outcome.LeftAfterSecond = FindLeftovers(settings);
        outcome.RunLog = RunLogLines(settings);
        // Whether the quoted files exist is settled here, while the settings tree is still in
        // scope; later only the collected set is left to ask.
        for (const std::string& text :
             {outcome.First.Out, outcome.First.Err, outcome.Second.Out, outcome.Second.Err})
            for (const std::string& path : QuotedPaths(text))
                if (std::filesystem::exists(path)) outcome.QuotedPresent.insert(path);
        for (const std::string& line : outcome.RunLog)
            for (const std::string& path : QuotedPaths(line))
                if (std::filesystem::exists(path)) outcome.QuotedPresent.insert(path);
    } catch (const std::exception& e) {
        outcome.Problem = e.what();
    }
    return outcome;
}

// A cancel of 180 ms with 32 ms of waiting counts as 148 ms. Without a known wait the full time
// counts. The waits are sampled just outside the timed span and two are added, so their sum can
// exceed it; hence the floor at 0.
std::optional<double> OwnCancelMs(const CaseOutcome& outcome) {
    if (!outcome.CancelMs) return std::nullopt;
    return std::max(0.0, *outcome.CancelMs - outcome.CancelWaitMs.value_or(0.0));
}

// RunCase and KeepEvidence both find the directory through this name, so it must depend on nothing
// but the configuration and the case. A point 2:K@2 appears in it as 2_K_2.
std::string EvidenceDir(const SweepConfig& config, const SweepCase& sweepCase) {
    std::string name = sweepCase.Label();
    for (char& c : name)
        if (c == ' ' || c == ':' || c == '@' || c == '=' || c == '/') c = '_';
    return config.KeepDir + "/" + name;
}

void KeepEvidence(const SweepConfig& config, const CaseOutcome& outcome, bool violated) {
    if (config.KeepDir.empty()) return;
    const std::string dir = EvidenceDir(config, outcome.Case);
    // RunCase has already written traces for the case, so one that broke nothing has its directory
    // removed again. Failing to remove it is ignored, as it does not affect the result.
    if (!violated) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        return;
    }
    auto lines = [](const std::vector<std::string>& all) {
        std::string text;
        for (const std::string& line : all)
            text += line + "\n";
        return text;
    };
    // Pairs each name with a pointer, which spares copying the records with their journals and
    // output. The files join the first.trace and second.trace already there.
    for (const auto& [name, run] :
         {std::pair{"first", &outcome.First}, std::pair{"second", &outcome.Second}}) {
        vexa::testsupport::WriteTextFile(dir + "/" + name + ".journal", lines(run->Journal));
        vexa::testsupport::WriteTextFile(
            dir + "/" + name + ".out", "exit " + std::to_string(run->ExitCode) + " after " +
                                           vexa::crash::Fixed(run->Seconds, 3) + " s\n" + run->Out +
                                           "--- stderr\n" + run->Err + "--- the simulator ended with " +
                                           std::to_string(run->SimulatorExitCode) + "\n" + run->SimulatorErr);
    }
    vexa::testsupport::WriteTextFile(dir + "/runlog", lines(outcome.RunLog));
}

} // namespace vexa::sweep
