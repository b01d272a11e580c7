// Runs the demo readout the way a user does, `vexacli readout --yes`, against
// the simulated Vexa paced at 4800 baud, and prints the wall time against the
// wire time: every byte both ways at 480 bytes per second plus the waits the
// scenario asks of the Vexa. Target: the whole program adds less than 3 %.
#include "ReadoutHarness.hpp"
#include "Scenario.hpp"
#include "SimulatorProcess.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using vexa::crash::Fixed;

constexpr double kBytesPerSecond = 480.0; // 4800 baud, 10 bits per byte
constexpr double kTargetOverhead = 0.03;
// The drivers keep the line silent this long before the first probe: part
// of the protocol, not of the program's work.
constexpr double kHandshakeSilence = 0.5;

std::string Percent(double share) {
    return Fixed(share * 100.0, 2) + " %";
}

int Run() {
    const std::string scenarioPath = vexa::testsupport::ScenarioPath("demo.json");
    const vexasim::Scenario scenario = vexasim::LoadScenarioFile(scenarioPath);

    vexa::testsupport::SimulatorProcess sim(scenarioPath, {"--throttle", "--baud", "4800"});
    const vexa::testsupport::SettingsTree setup = vexa::crash::ReadoutSettings();
    const auto start = std::chrono::steady_clock::now();
    vexa::testsupport::ChildProcess child = vexa::crash::StartReadout(setup, sim.LinkPath());
    child.Finish();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const std::vector<std::string> journal = sim.WaitForJournalPrefix("END ");
    sim.Stop();
    const vexa::crash::LineTotals line = vexa::crash::SumLineTotals(journal);
    const size_t deleted = vexa::crash::DeletedDevices(journal).size();
    const double wire =
        static_cast<double>(line.Bytes) / kBytesPerSecond + static_cast<double>(line.WaitedMs) / 1000.0;
    const double late = static_cast<double>(line.LateUs) / 1e6;
    const double added = wall / wire - 1.0;
    const double addedWithoutSilence = (wall - kHandshakeSilence) / wire - 1.0;

    std::printf("bench_demo: vexacli readout --yes of the demo scenario, vexasim throttled at 4800 baud\n");
    std::printf("  readout:     exit code %d, %zu of %zu loggers deleted from the Vexa\n", child.ExitCode(),
                deleted, scenario.Loggers.size());
    std::printf("  line:        %llu bytes both ways, %llu ms of the Vexa's own waits\n",
                static_cast<unsigned long long>(line.Bytes), static_cast<unsigned long long>(line.WaitedMs));
    std::printf("  wire time:   %s s\n", Fixed(wire, 3).c_str());
    std::printf("  wall time:   %s s (program start to exit)\n", Fixed(wall, 3).c_str());
    std::printf("  ratio:       %s (added %s, target below %s: %s)\n", Fixed(wall / wire, 4).c_str(),
                Percent(added).c_str(), Percent(kTargetOverhead).c_str(),
                added < kTargetOverhead ? "met" : "NOT met");
    std::printf("  The handshake's 500 ms of silence before the first probe is part of the protocol\n"
                "  (%s of the wire time); without it the program adds %s (%s).\n",
                Percent(kHandshakeSilence / wire).c_str(), Percent(addedWithoutSilence).c_str(),
                addedWithoutSilence < kTargetOverhead ? "met" : "NOT met");
    std::printf("  The simulator's own lateness in pacing its bytes: %s s (%s of the wire time).\n",
                Fixed(late, 3).c_str(), Percent(late / wire).c_str());

    const bool complete = child.ExitCode() == 0 && deleted == scenario.Loggers.size();
    if (!complete) {
        std::printf("  the readout did NOT complete: the figures do not describe a full readout\n");
        std::fprintf(stderr, "%s%s", child.Out().c_str(), child.Err().c_str());
    }
    return complete ? 0 : 1;
}

} // namespace

int main() {
    try {
        return Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_demo: %s\n", e.what());
        return 1;
    }
}
