#include "SweepRun.hpp"

#include "ReadoutHarness.hpp"
#include "SimulatorProcess.hpp"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace vexa::sweep {

namespace {

using Clock = std::chrono::steady_clock;
using vexa::testsupport::ChildProcess;
using vexa::testsupport::SettingsTree;
using vexa::testsupport::SimulatorProcess;

constexpr std::chrono::milliseconds kPoll{2};

std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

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
// run has ended without reaching it.
bool WaitForPoint(const SimulatorProcess& sim, ChildProcess& child, const std::string& point,
                  Clock::time_point deadline) {
    const std::string line = "POINT " + point;
    while (Clock::now() < deadline) {
        if (vexa::testsupport::JournalHas(sim.Journal(), line)) return true;
        if (child.WaitUntil(Clock::now() + kPoll)) return false;
    }
    return false;
}

// Every '/…' a text quotes.
std::vector<std::string> QuotedPaths(const std::string& text) {
    std::vector<std::string> paths;
    for (size_t open = text.find("'/"); open != std::string::npos; open = text.find("'/", open + 1)) {
        const size_t close = text.find_first_of("'\n", open + 1);
        if (close == std::string::npos) break;
        if (text[close] == '\'') paths.push_back(text.substr(open + 1, close - open - 1));
        open = close;
    }
    return paths;
}

// Hidden names (a dot in front) in the directories the program writes to.
Leftovers FindLeftovers(const SettingsTree& settings) {
    Leftovers leftovers;
    for (const std::string& dir : {settings.ArcPath(), settings.TempPath(), settings.LogPath()})
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("."))
                leftovers.Names.push_back(entry.path().string());
    return leftovers;
}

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
RunRecord ReadOut(const SweepConfig& config, const SettingsTree& settings,
                  const std::vector<std::string>& simulatorArgs, const SweepCase* cancelAt,
                  CaseOutcome* outcome) {
    RunRecord record;
    SimulatorProcess sim(config.ScenarioPath, Concat(config.SimulatorArgs, simulatorArgs));
    ChildProcess child = vexa::crash::StartReadout(settings, sim.LinkPath());
    const auto deadline = Clock::now() + config.RunLimit;
    // A run that has ended already cannot be cancelled: the case did not run as meant.
    if (cancelAt != nullptr && WaitForPoint(sim, child, cancelAt->Point, deadline) &&
        !child.WaitUntil(Clock::now())) {
        outcome->CancelSent = true;
        const auto signalled = Clock::now();
        child.SendSignal(SIGINT);
        Finish(child, deadline, record);
        if (!record.Hung)
            outcome->CancelMs = std::chrono::duration<double, std::milli>(Clock::now() - signalled).count();
    } else {
        Finish(child, deadline, record);
    }
    sim.Stop();
    record.Journal = sim.Journal();
    return record;
}

} // namespace

Reference ReadReference(const SweepConfig& config) {
    const SettingsTree settings = vexa::crash::ReadoutSettings();
    const auto start = Clock::now();
    const RunRecord run = ReadOut(config, settings, {"--journal-points"}, nullptr, nullptr);
    Reference reference;
    reference.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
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
        if (reference.MaskedByKey.contains(file.Key))
            throw std::runtime_error("two files of the readout without a fault are both " + file.Key);
        reference.MaskedByKey[file.Key] = file.Masked;
        reference.DeviceByKey[file.Key] = JournalDeviceOf(file, config.Loggers);
    }
    return reference;
}

CaseOutcome RunCase(const SweepConfig& config, const SweepCase& sweepCase) {
    CaseOutcome outcome;
    outcome.Case = sweepCase;
    try {
        const SettingsTree settings = vexa::crash::ReadoutSettings();
        const vexa::testsupport::TempDir stateDir;
        const std::vector<std::string> state{"--state", stateDir.File("vexa.state")};

        const std::vector<std::string> faulted =
            Concat(Concat(sweepCase.SimulatorArgs(), state), {"--journal-points"});
        outcome.First =
            ReadOut(config, settings, faulted, sweepCase.Cancels() ? &sweepCase : nullptr, &outcome);
        outcome.AfterFirst = vexa::crash::ScanOutputs(settings.ArcPath(), settings.TempPath(), config.Since);
        outcome.LeftAfterFirst = FindLeftovers(settings);

        outcome.Second = ReadOut(config, settings, state, nullptr, nullptr);
        outcome.AfterSecond = vexa::crash::ScanOutputs(settings.ArcPath(), settings.TempPath(), config.Since);
        outcome.LeftAfterSecond = FindLeftovers(settings);
        outcome.RunLog = RunLogLines(settings);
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

} // namespace vexa::sweep
