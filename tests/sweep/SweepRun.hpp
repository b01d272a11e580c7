// Runs the built vexacli readout against vexasim for one case of the sweep:
// the faulted run, then a second, healthy run against a fresh simulator that
// goes on from the state the first one left, each with what it left behind.
#pragma once

#include "OutputFiles.hpp"
#include "ScenarioFacts.hpp"
#include "SweepCase.hpp"

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vexa::sweep {

struct SweepConfig {
    std::string ScenarioPath;
    std::vector<LoggerFacts> Loggers; // of that scenario
    // Options every simulator of the sweep gets (a shorter deletion, say).
    std::vector<std::string> SimulatorArgs;
    // A run that takes longer is killed and counted as hung; far above the
    // program's longest time-out.
    std::chrono::seconds RunLimit{180};
    std::time_t Since = 0; // when the sweep began: the program's own stamps are masked from then on
    // When set, every run traces its line into a directory of its case below
    // this one (see KeepEvidence).
    std::string KeepDir;
};

// One vexacli readout as it ended.
struct RunRecord {
    int ExitCode = -1;
    int Signal = 0;
    double Seconds = 0;
    bool Hung = false; // killed after the run limit
    std::string Out;
    std::string Err;
    std::vector<std::string> Journal; // the simulator's, up to its LOGGERS-LEFT line
    int SimulatorExitCode = 0;        // how the simulator ended when it was stopped
    std::string SimulatorErr;
};

// Names in the output directories that no finished write should leave.
struct Leftovers {
    std::vector<std::string> Names;
};

struct CaseOutcome {
    SweepCase Case;
    RunRecord First;
    RunRecord Second;
    bool CancelSent = false;
    std::optional<double> CancelMs; // from SIGINT to the end of the run
    // Of CancelMs, how long the run and the sweep's thread that waits for it
    // were ready to run but waited for a processor: the machine's share, not
    // the program's. Nothing where the system does not count it.
    std::optional<double> CancelWaitMs;
    vexa::crash::OutputScan AfterFirst;
    vexa::crash::OutputScan AfterSecond;
    Leftovers LeftAfterFirst;
    Leftovers LeftAfterSecond;
    std::vector<std::string> RunLog; // every line of the run log directory after both runs
    // The absolute paths the messages and the run log quote that were there
    // after both runs (the case's directories go with it).
    std::set<std::string> QuotedPresent;
    std::string Problem; // the sweep itself could not run the case
};

// A complete readout without a fault: the points it passed and its files.
struct Reference {
    std::vector<std::string> Points;
    std::map<std::string, std::string> MaskedByKey;
    std::map<std::string, std::string> DeviceByKey; // the journal's device number
    double Seconds = 0;
};

// CancelMs less the wait for a processor: how long the program itself took.
std::optional<double> OwnCancelMs(const CaseOutcome& outcome);

// Throws std::runtime_error when the clean readout fails or passes no point.
Reference ReadReference(const SweepConfig& config);

CaseOutcome RunCase(const SweepConfig& config, const SweepCase& sweepCase);

// The directory below KeepDir that holds the evidence of this case.
std::string EvidenceDir(const SweepConfig& config, const SweepCase& sweepCase);

// With KeepDir set: writes what both runs said and the simulator's journals
// beside their line traces when the case broke an invariant, else removes
// the traces.
void KeepEvidence(const SweepConfig& config, const CaseOutcome& outcome, bool violated);

} // namespace vexa::sweep
