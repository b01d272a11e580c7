/*
 * Runs the clean readout, makes the fault cases from its points and runs them in two thread pools,
 * one for cases that wait and one for cases that compute. RunSweep creates a result slot for each
 * case before a thread starts, and the pools then fill the slots in place. So the results keep the
 * order of the cases, whichever ends first. The pools share the output lock and the count of
 * finished cases.
 */
#include "Sweep.hpp"

#include "ReadoutHarness.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace vexa::sweep {

namespace {

using Clock = std::chrono::steady_clock;

// Silence waits out the program's time-outs, a live cancel the paced line
// up to its point: neither keeps a processor busy.
bool MostlyWaits(FaultKind kind) {
    return kind == FaultKind::Silence || kind == FaultKind::LiveCancel;
}

bool Wanted(const SweepOptions& options, FaultKind kind) {
    return std::find(options.Kinds.begin(), options.Kinds.end(), kind) != options.Kinds.end();
}

// Runs the cases of `indexes` on `workers` threads; each result lands in
// its own slot, so the threads share nothing but the counter.
void RunPool(const SweepConfig& config, const std::vector<size_t>& indexes, unsigned workers,
             const Reference& reference, const SweepOptions& options, std::vector<CaseResult>& results,
             std::mutex& outputLock, std::ostream& progress, std::atomic<size_t>& done) {
    // Each pool has its own `next`, while `done` comes from the caller and counts across both
    // pools.
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic step gives each position to one thread. With three indexes and two threads,
        // 0, 1 and 2 are run, and the values 3 and 4 end the loops.
        for (size_t i = next++; i < indexes.size(); i = next++) {
            CaseResult& result = results[indexes[i]];
            // The returned outcome replaces the whole slot, so it has to carry the case again for
            // the label printed below.
            result.Outcome = RunCase(config, result.Outcome.Case);
            result.Violations = CheckCase(result.Outcome, reference, config.Loggers, options.Limits);
            KeepEvidence(config, result.Outcome, !result.Violations.empty());
            const size_t finished = ++done;
            if (!options.Progress) continue;
            std::string letters;
            // Each letter appears once: two Corrupt and one Lost give "CM".
            for (const Violation& violation : result.Violations)
                if (letters.find(static_cast<char>(violation.Kind)) == std::string::npos)
                    letters += static_cast<char>(violation.Kind);
            // Keeps lines of different threads from mixing. The count is taken before the lock, so
            // the numbers may appear out of order.
            const std::lock_guard lock(outputLock);
            progress << "sweep: " << finished << "/" << results.size() << " " << result.Outcome.Case.Label()
                     << ": exit " << result.Outcome.First.ExitCode << (letters.empty() ? "" : " violated ")
                     << letters << std::endl;
        }
    };
    std::vector<std::thread> threads;
    // Zero workers still give one thread; otherwise the cases would keep empty results that look
    // like passed ones.
    for (unsigned i = 0; i < std::max(1u, workers); ++i)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace

std::vector<SweepCase> SampleCases(const std::vector<SweepCase>& every, size_t count, uint64_t seed) {
    // One generator serves the kinds in turn, so the same list, count and seed repeat the sample
    // with the same standard library.
    std::mt19937_64 random(seed);
    std::map<FaultKind, std::vector<SweepCase>> byKind;
    for (const SweepCase& sweepCase : every)
        byKind[sweepCase.Kind].push_back(sweepCase);
    for (auto& [kind, cases] : byKind)
        std::shuffle(cases.begin(), cases.end(), random);
    // Silence costs the program's whole time-out: one in eight of the sample.
    const size_t silentQuota = std::max<size_t>(1, count / 8);
    std::vector<SweepCase> chosen;
    std::map<FaultKind, size_t> taken;
    // Each round takes one case of every kind that has some left. For a count of 8 with all six
    // kinds well filled, the first round takes six and the second a hang-up and a storm, as
    // silence has used its quota of one. `more` ends the loop when a round adds nothing, as when
    // the count exceeds the supply.
    for (bool more = true; more && chosen.size() < count;) {
        more = false;
        for (auto& [kind, cases] : byKind) {
            if (chosen.size() >= count) break;
            size_t& used = taken[kind];
            if (used >= cases.size() || (kind == FaultKind::Silence && used >= silentQuota)) continue;
            chosen.push_back(cases[used++]);
            more = true;
        }
    }
    return chosen;
}

SweepResult RunSweep(const SweepOptions& options, std::ostream& progress) {
    const auto start = Clock::now();
    SweepConfig config;
    config.ScenarioPath = options.ScenarioPath;
    config.Loggers = LoggersOf(options.ScenarioPath);
    config.SimulatorArgs = {"--delete-delay", options.DeleteDelayMs};
    config.Since = std::time(nullptr);
    config.KeepDir = options.KeepDir;

    SweepResult result;
    result.ScenarioPath = options.ScenarioPath;
    result.Clean = ReadReference(config);

    std::vector<SweepCase> cases;
    // Points are compared as whole texts. A status case carries its point without "@T", so asking
    // for "2:K@2" selects no status case, while "2:K" does.
    for (const SweepCase& sweepCase : EveryCase(result.Clean.Points))
        if (Wanted(options, sweepCase.Kind) &&
            (options.Points.empty() || std::find(options.Points.begin(), options.Points.end(),
                                                 sweepCase.Point) != options.Points.end()))
            cases.push_back(sweepCase);
    if (options.Sample) cases = SampleCases(cases, *options.Sample, options.Seed);
    // The list must not grow once the pools run, because their threads hold references into it.
    for (const SweepCase& sweepCase : cases) {
        CaseResult one;
        one.Outcome.Case = sweepCase;
        result.Cases.push_back(std::move(one));
    }

    std::vector<size_t> silent, busy;
    for (size_t i = 0; i < result.Cases.size(); ++i)
        (MostlyWaits(result.Cases[i].Outcome.Case.Kind) ? silent : busy).push_back(i);
    std::mutex outputLock;
    std::atomic<size_t> done{0};
    // The waiting cases run beside the others.
    std::thread silentPool([&] {
        RunPool(config, silent, options.SilentJobs, result.Clean, options, result.Cases, outputLock, progress,
                done);
    });
    RunPool(config, busy, options.Jobs, result.Clean, options, result.Cases, outputLock, progress, done);
    // The silent threads use locals of this function by reference, so they must end before the
    // result is returned.
    silentPool.join();
    result.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

} // namespace vexa::sweep
