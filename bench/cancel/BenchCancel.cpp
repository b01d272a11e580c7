// Sends SIGINT (the console's "Abbruch") to `vexacli readout --yes` in each
// phase of a readout of the demo Vexa, paced at 4800 baud, and prints the time
// from the signal to the end of the program against the 200 ms bound. The
// phase is found in the simulator's journal (the request letter arrived, or
// the Vexa fell silent where it was told to), and the signal follows after a
// delay that puts it in the middle of the step.
// Phases with a silent Vexa show that a cancel does not wait for a receive
// time-out: the serial driver's idle function looks at the person between
// any two bytes and in short slices of a silent line.
// A deletion cannot be cut short: the Vexa finishes it whatever the host
// does, and the figures say how much of it was still to come.
#include "ReadoutHarness.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;
using vexa::crash::Fixed;

constexpr double kBoundMs = 200.0;
// The signal at these moments after the step's marker: a cancel is seen
// between bytes, so its delay may depend on where in a telegram it lands.
using Delays = std::vector<std::chrono::milliseconds>;
// The demo's deletion time (scenario "delete_delay_ms").
constexpr double kDeletionMs = 800.0;
// The host's wait for the Vexa's "+" after a deletion request.
constexpr double kDeletionTimeoutMs = 15000.0;
// Reaching the second logger's phases takes the first logger and its deletion.
constexpr std::chrono::seconds kPhaseWait{60};
constexpr std::chrono::milliseconds kJournalPoll{2};
// The simulator takes the abort mark after the program has ended.
constexpr std::chrono::milliseconds kAbortMarkWait{1000};
// The exit code of a cancelled vexacli readout.
constexpr int kCancelledExit = 2;

enum class Waiting {
    Cuttable,       // the program can leave the wait: bound 200 ms
    Deletion,       // the Vexa's own deletion (the demo's 800 ms)
    SilentDeletion, // a deletion request the Vexa never answers (15 s time-out)
};

struct Phase {
    const char* Name;
    std::vector<std::string> Faults; // vexasim options
    const char* Marker;              // journal line: the step has begun
    Delays Delay;                    // after the marker, into the step
    Waiting Kind;
};

const Phase kPhases[] = {
    {"device data, Kyto-10 (A/I blocks)",
     {},
     "LETTER A",
     Delays{20ms, 150ms, 300ms, 500ms},
     Waiting::Cuttable},
    {"device data, Kyto-20 (K list)", {}, "LETTER K", Delays{5ms, 20ms, 40ms, 60ms}, Waiting::Cuttable},
    {"archive information (L list)", {}, "LETTER L", Delays{5ms, 20ms, 40ms, 60ms}, Waiting::Cuttable},
    {"archive records, Kyto-10 (B)", {}, "LETTER B", Delays{20ms, 100ms, 200ms, 300ms}, Waiting::Cuttable},
    {"archive records, Kyto-20 (M)", {}, "LETTER M", Delays{20ms, 100ms, 200ms, 300ms}, Waiting::Cuttable},
    {"silent Vexa at the A block",
     {"--silence-at", "1:A"},
     "SILENT",
     Delays{5ms, 200ms, 1000ms, 3000ms},
     Waiting::Cuttable},
    {"silent Vexa inside the K list",
     {"--silence-at", "2:K@2"},
     "SILENT",
     Delays{5ms, 200ms, 1000ms, 3000ms},
     Waiting::Cuttable},
    {"silent Vexa inside the L list",
     {"--silence-at", "2:L2@2"},
     "SILENT",
     Delays{5ms, 200ms, 1000ms, 3000ms},
     Waiting::Cuttable},
    {"silent Vexa inside the M records",
     {"--silence-at", "2:M1@3"},
     "SILENT",
     Delays{5ms, 200ms, 1000ms, 3000ms},
     Waiting::Cuttable},
    {"deletion (C, 800 ms in the Vexa)",
     {},
     "LETTER C",
     Delays{50ms, 250ms, 450ms, 650ms},
     Waiting::Deletion},
    {"silent Vexa at the deletion (N)",
     {"--silence-at", "2:delete"},
     "LETTER N",
     Delays{50ms, 5000ms},
     Waiting::SilentDeletion},
};

struct Sample {
    double SignalToEndMs = 0;
    double MarkerToSignalMs = 0;
    int ExitCode = -1;
    bool AbortMark = false;
    size_t DeletedAfterSignal = 0;
};

std::string OwnDirectory() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) throw std::runtime_error("cannot find the benchmark's own directory");
    std::string text(path, static_cast<size_t>(n));
    return text.substr(0, text.find_last_of('/'));
}

size_t CountPrefix(const std::vector<std::string>& journal, const std::string& prefix) {
    return static_cast<size_t>(std::count_if(
        journal.begin(), journal.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

// The moment the journal first holds `line`; throws when the readout never gets there.
Clock::time_point WaitForLine(const vexa::testsupport::SimulatorProcess& sim, const std::string& line,
                              vexa::testsupport::ChildProcess& child) {
    const auto deadline = Clock::now() + kPhaseWait;
    while (true) {
        const std::vector<std::string> journal = sim.Journal();
        if (std::find(journal.begin(), journal.end(), line) != journal.end()) return Clock::now();
        if (child.WaitUntil(Clock::now()) || Clock::now() > deadline)
            throw std::runtime_error("the readout never reached '" + line + "': " + child.Err());
        std::this_thread::sleep_for(kJournalPoll);
    }
}

Sample Measure(const Phase& phase, std::chrono::milliseconds delay) {
    std::vector<std::string> options = {"--throttle", "--baud", "4800"};
    options.insert(options.end(), phase.Faults.begin(), phase.Faults.end());
    vexa::testsupport::SimulatorProcess sim(vexa::testsupport::ScenarioPath("demo.json"), options);
    const vexa::testsupport::SettingsTree setup = vexa::crash::ReadoutSettings();
    vexa::testsupport::ChildProcess child = vexa::crash::StartReadout(setup, sim.LinkPath());
    const Clock::time_point marker = WaitForLine(sim, phase.Marker, child);
    std::this_thread::sleep_until(marker + delay);
    const size_t deletedBefore = CountPrefix(sim.Journal(), "DELETE ");
    const Clock::time_point signal = Clock::now();
    child.SendSignal(SIGINT);
    child.Finish();
    const Clock::time_point end = Clock::now();

    std::vector<std::string> journal = sim.Journal();
    for (const auto until = Clock::now() + kAbortMarkWait;
         CountPrefix(journal, "ABORT") == 0 && Clock::now() < until; journal = sim.Journal())
        std::this_thread::sleep_for(kJournalPoll);
    Sample sample;
    sample.SignalToEndMs = Milliseconds(end - signal).count();
    sample.MarkerToSignalMs = Milliseconds(signal - marker).count();
    sample.ExitCode = child.ExitCode();
    sample.AbortMark = CountPrefix(journal, "ABORT") > 0;
    sample.DeletedAfterSignal = CountPrefix(journal, "DELETE ") - deletedBefore;
    return sample;
}

void PrintDeletionShare(const Phase& phase, const Sample& sample) {
    // The Vexa's pause starts once the request is through; the marker is
    // its arrival, so this is an upper bound.
    const double waitMs = phase.Kind == Waiting::Deletion ? kDeletionMs : kDeletionTimeoutMs;
    const double stillToCome = std::max(0.0, waitMs - sample.MarkerToSignalMs);
    std::printf("      the deletion cannot be cut short: up to %s ms of the wait for the Vexa's \"+\" were "
                "still to come; the program's own share is at least %s ms\n",
                Fixed(stillToCome, 0).c_str(),
                Fixed(std::max(0.0, sample.SignalToEndMs - stillToCome), 1).c_str());
}

int Run() {
    ::setenv("VEXA_BIN_DIR", OwnDirectory().c_str(), 0);
    std::printf("bench_cancel: SIGINT to vexacli readout --yes of the demo scenario, vexasim throttled at "
                "4800 baud;\n  time from the signal to the end of the program, bound %s ms\n\n",
                Fixed(kBoundMs, 0).c_str());
    bool allWithin = true;
    bool allCancelled = true;
    for (const Phase& phase : kPhases) {
        std::vector<Sample> samples;
        for (const std::chrono::milliseconds delay : phase.Delay)
            samples.push_back(Measure(phase, delay));
        std::vector<double> times;
        for (const Sample& sample : samples)
            times.push_back(sample.SignalToEndMs);
        std::sort(times.begin(), times.end());
        const double worst = times.back();
        const bool cuttable = phase.Kind == Waiting::Cuttable;
        std::printf("  %-36s median %7s ms, worst %7s ms", phase.Name,
                    Fixed(times[times.size() / 2], 1).c_str(), Fixed(worst, 1).c_str());
        if (cuttable)
            std::printf(", ratio to the bound %s (%s)\n", Fixed(worst / kBoundMs, 2).c_str(),
                        worst <= kBoundMs ? "met" : "NOT met");
        else
            std::printf(" (the Vexa's deletion: no bound)\n");
        for (const Sample& sample : samples) {
            std::printf(
                "      signal %s ms into the step: %s ms, exit code %d, abort mark %s, %zu deletion(s) "
                "after the signal\n",
                Fixed(sample.MarkerToSignalMs, 0).c_str(), Fixed(sample.SignalToEndMs, 1).c_str(),
                sample.ExitCode, sample.AbortMark ? "sent" : "not sent", sample.DeletedAfterSignal);
            if (!cuttable) PrintDeletionShare(phase, sample);
            // A deletion the Vexa never confirms ends as that error, whatever
            // the person asked for; every other cancel ends as a cancel.
            if (phase.Kind != Waiting::SilentDeletion)
                allCancelled = allCancelled && sample.ExitCode == kCancelledExit;
        }
        if (cuttable) allWithin = allWithin && worst <= kBoundMs;
    }
    std::printf("\n  every phase that can be cut short ended within %s ms: %s\n", Fixed(kBoundMs, 0).c_str(),
                allWithin ? "yes" : "NO");
    std::printf("  every cancel outside an unanswered deletion ended with exit code %d: %s\n", kCancelledExit,
                allCancelled ? "yes" : "NO");
    return 0;
}

} // namespace

int main() {
    try {
        return Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_cancel: %s\n", e.what());
        return 1;
    }
}
