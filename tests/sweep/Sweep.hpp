// The sweep: a clean readout lists the points of the scenario, then every
// case (or a seeded sample of them) runs in parallel, and each outcome is
// checked against the invariants.
#pragma once

#include "SweepChecks.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vexa::sweep {

struct SweepOptions {
    std::string ScenarioPath;
    std::optional<size_t> Sample; // this many cases, chosen by the seed; nothing: every case
    uint64_t Seed = 0;
    // Every case drives a pseudo-terminal, whose bytes the kernel hands on
    // in a worker shared by all of them: on a busy two-core machine too many
    // at once hold a byte back for seconds, longer than a fault-free line
    // ever takes, and a healthy run times out. One busy case per core.
    unsigned Jobs = 2;       // parallel cases that keep the processor busy
    unsigned SilentJobs = 8; // parallel silence and live cancel cases, which mostly wait
    std::vector<FaultKind> Kinds = AllKinds();
    std::vector<std::string> Points; // only these; empty: every point
    // The Vexa's deletion is slow in the demo scenario; the sweep does not
    // need it slow to reach every point.
    std::string DeleteDelayMs = "100";
    CheckLimits Limits;
    bool Progress = false; // one line per finished case on the stream
    // Line traces, journals and messages of the cases that broke an
    // invariant go below this directory; empty: none are kept.
    std::string KeepDir;
};

struct CaseResult {
    CaseOutcome Outcome;
    std::vector<Violation> Violations;
};

struct SweepResult {
    std::string ScenarioPath;
    Reference Clean;
    std::vector<CaseResult> Cases;
    double Seconds = 0;
};

// Throws std::runtime_error when the clean readout fails.
SweepResult RunSweep(const SweepOptions& options, std::ostream& progress);

// A seeded choice of cases of every kind asked for, at most `count`.
std::vector<SweepCase> SampleCases(const std::vector<SweepCase>& every, size_t count, uint64_t seed);

} // namespace vexa::sweep
