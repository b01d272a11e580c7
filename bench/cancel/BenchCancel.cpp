// Sends SIGINT (the console's "Abbruch") to `vexacli readout --yes` in each
// phase of a readout of the demo Vexa, paced at 4800 baud, and prints the time
// from the signal to the end of the program against the 200 ms bound. The
// phase is found in the simulator's journal (the request letter arrived), and
// the signal follows after a delay that puts it in the middle of the step.
// A deletion cannot be cut short: the Vexa finishes it whatever the host
// does, and the figures say how much of it was still to come. Nor can the
// Kyto-10's device data: the driver's block read calls no progress callback,
// so the cancel is seen once both blocks have arrived.
#include "ReadoutHarness.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <algorithm>
#include <array>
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
// Runs per phase, the signal at these moments after the step's request: a
// cancel is seen between telegrams, so its delay depends on where in a
// telegram it lands.
constexpr int kRepeats = 4;
using Delays = std::array<std::chrono::milliseconds, kRepeats>;
// The demo's deletion time (scenario "delete_delay_ms").
constexpr double kDeletionMs = 800.0;
// Reaching the Kyto-20 phases takes two Kyto-10 loggers first.
constexpr std::chrono::seconds kPhaseWait{60};
constexpr std::chrono::milliseconds kJournalPoll{2};
// The simulator takes the abort mark after the program has ended.
constexpr std::chrono::milliseconds kAbortMarkWait{1000};

struct Phase {
    const char* Name;
    const char* Marker; // journal line: the step has begun
    Delays Delay;       // after the marker, into the step
    bool Deletion;
    const char* Uncuttable; // why the step runs to its end, or nullptr
};

const Phase kPhases[] = {
    {"device data, Kyto-10 (A/I blocks)", "LETTER A", Delays{20ms, 150ms, 300ms, 500ms}, false,
     "the protocol driver's block read (selector 1, letters A and I) calls no progress callback: the "
     "cancel is seen when both blocks (about 700 ms at 4800 baud) have arrived"},
    {"device data, Kyto-20 (K list)", "LETTER K", Delays{5ms, 20ms, 40ms, 60ms}, false, nullptr},
    {"archive information (L list)", "LETTER L", Delays{5ms, 20ms, 40ms, 60ms}, false, nullptr},
    {"archive records, Kyto-10 (B)", "LETTER B", Delays{20ms, 100ms, 200ms, 300ms}, false, nullptr},
    {"archive records, Kyto-20 (M)", "LETTER M", Delays{20ms, 100ms, 200ms, 300ms}, false, nullptr},
    {"deletion (C, 800 ms in the Vexa)", "LETTER C", Delays{50ms, 250ms, 450ms, 650ms}, true,
     "the Vexa finishes a deletion it has begun; the host waits for its \"+\""},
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
    vexa::testsupport::SimulatorProcess sim(vexa::testsupport::ScenarioPath("demo.json"),
                                            {"--throttle", "--baud", "4800"});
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

int Run() {
    ::setenv("VEXA_BIN_DIR", OwnDirectory().c_str(), 0);
    std::printf("bench_cancel: SIGINT to vexacli readout --yes of the demo scenario, vexasim throttled at "
                "4800 baud;\n  time from the signal to the end of the program, %d runs per phase, bound %s "
                "ms\n\n",
                kRepeats, Fixed(kBoundMs, 0).c_str());
    bool allWithin = true;
    for (const Phase& phase : kPhases) {
        std::vector<Sample> samples;
        for (const std::chrono::milliseconds delay : phase.Delay)
            samples.push_back(Measure(phase, delay));
        std::vector<double> times;
        for (const Sample& sample : samples)
            times.push_back(sample.SignalToEndMs);
        std::sort(times.begin(), times.end());
        const double worst = times.back();
        std::printf("  %-36s median %7s ms, worst %7s ms, ratio to the bound %s (%s)\n", phase.Name,
                    Fixed(times[times.size() / 2], 1).c_str(), Fixed(worst, 1).c_str(),
                    Fixed(worst / kBoundMs, 2).c_str(), worst < kBoundMs ? "met" : "NOT met");
        for (const Sample& sample : samples) {
            std::printf(
                "      signal %s ms into the step: %s ms, exit code %d, abort mark %s, %zu deletion(s) "
                "after the signal\n",
                Fixed(sample.MarkerToSignalMs, 0).c_str(), Fixed(sample.SignalToEndMs, 1).c_str(),
                sample.ExitCode, sample.AbortMark ? "sent" : "not sent", sample.DeletedAfterSignal);
            if (phase.Deletion) {
                // The Vexa's pause starts once the request is through; the
                // marker is its arrival, so this is an upper bound.
                const double stillToCome = std::max(0.0, kDeletionMs - sample.MarkerToSignalMs);
                std::printf("      the deletion cannot be cut short: up to %s ms of it were still to come; "
                            "the program's own share is at least %s ms\n",
                            Fixed(stillToCome, 0).c_str(),
                            Fixed(std::max(0.0, sample.SignalToEndMs - stillToCome), 1).c_str());
            }
        }
        if (phase.Uncuttable != nullptr)
            std::printf("      cannot be cut short: %s\n", phase.Uncuttable);
        else
            allWithin = allWithin && worst < kBoundMs;
    }
    std::printf("\n  every phase that can be cut short ended within %s ms: %s\n", Fixed(kBoundMs, 0).c_str(),
                allWithin ? "yes" : "NO");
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
