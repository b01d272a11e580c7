// vexacli readout killed with SIGKILL at random moments of a readout of the
// demo Vexa, then run again until the Vexa is empty: every logger must end up
// in the files at least once, a second copy only where a run died before the
// Vexa confirmed the deletion, and no file under a final name may be partial.
//
// VEXA_CRASH_SEED repeats a run; VEXA_CRASH_KILLS sets the number of kill points.
#include "OutputFiles.hpp"
#include "ReadoutHarness.hpp"
#include "Scenario.hpp"
#include "SimulatorProcess.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vexa::crash {
namespace {

using Clock = std::chrono::steady_clock;
using vexa::testsupport::ChildProcess;
using vexa::testsupport::SettingsTree;
using vexa::testsupport::SimulatorProcess;

#ifdef VEXA_CRASH_SANITIZED
constexpr unsigned kDefaultKillPoints = 8;
#else
constexpr unsigned kDefaultKillPoints = 30;
#endif
// Paced, so the kill moments spread over the transfers and not only over the
// Vexa's 800 ms deletions; faster than 4800 baud to keep the test short.
const std::vector<std::string> kSimulatorArgs{"--throttle", "--baud", "38400"};
// A round that needs more runs than this is stuck, not unlucky.
constexpr int kMaxRunsPerRound = 40;
// Kills per emptied Vexa; the run after the last one reads to the end.
constexpr unsigned kMaxKillsPerRound = 4;
// Start-up and the handshake's silence: a kill before this end moves the readout no further.
constexpr std::chrono::milliseconds kStartUp{600};

uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    uint64_t value = 0;
    const std::string_view view(text);
    const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
    return ec == std::errc() && end == view.data() + view.size() ? value : fallback;
}

std::string WithoutLeadingZeros(const std::string& number) {
    const size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? "0" : number.substr(first);
}

// The device number a file names, as the scenario's logger states it.
std::string ScenarioDevice(const WrittenFile& file, const vexasim::Scenario& scenario) {
    for (const vexasim::Logger& logger : scenario.Loggers) {
        const std::string device = logger.DeviceNumber();
        if (logger.IsKyto20() ? file.Key.starts_with("AGR ") && file.Device == device
                              : file.Key.starts_with("TEMP ") && file.Device == WithoutLeadingZeros(device))
            return device;
    }
    return {};
}

// The first logger of the scenario that the journal does not show deleted.
std::string FrontLogger(const vexasim::Scenario& scenario, const std::vector<std::string>& deleted) {
    for (const vexasim::Logger& logger : scenario.Loggers) {
        const std::string device = logger.DeviceNumber();
        if (std::find(deleted.begin(), deleted.end(), device) == deleted.end()) return device;
    }
    return {};
}

std::string Describe(const ChildProcess& child) {
    return "exit code " + std::to_string(child.ExitCode()) + "\nstdout:\n" + child.Out() + "\nstderr:\n" +
           child.Err();
}

// A complete readout without kills: the files every later round must match.
struct Reference {
    std::map<std::string, std::string> MaskedByKey;
    std::map<std::string, std::string> DeviceByKey; // scenario device number
    Clock::duration RunTime{};
};

class CrashReadoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenarioPath_ = vexa::testsupport::ScenarioPath("demo.json");
        scenario_ = vexasim::LoadScenarioFile(scenarioPath_);
        since_ = std::time(nullptr);
    }

    Reference ReadReference() {
        SimulatorProcess sim(scenarioPath_, kSimulatorArgs);
        const SettingsTree setup = ReadoutSettings();
        const auto start = Clock::now();
        ChildProcess child = StartReadout(setup, sim.LinkPath());
        child.Finish();
        Reference reference;
        reference.RunTime = Clock::now() - start;
        EXPECT_EQ(child.ExitCode(), 0) << Describe(child);
        EXPECT_EQ(DeletedDevices(sim.Journal()).size(), scenario_.Loggers.size());

        const OutputScan scan = ScanOutputs(setup.ArcPath(), setup.TempPath(), since_);
        EXPECT_TRUE(scan.Problems.empty()) << ::testing::PrintToString(scan.Problems);
        EXPECT_EQ(scan.HiddenLeftovers, 0u);
        for (const WrittenFile& file : scan.Files) {
            EXPECT_FALSE(reference.MaskedByKey.contains(file.Key)) << "two files for " << file.Key;
            reference.MaskedByKey[file.Key] = file.Masked;
            reference.DeviceByKey[file.Key] = ScenarioDevice(file, scenario_);
            EXPECT_FALSE(reference.DeviceByKey[file.Key].empty())
                << file.Key << " is no logger of the scenario";
        }
        // Every logger of the scenario: one temp file, or one archive file per archive.
        for (const vexasim::Logger& logger : scenario_.Loggers) {
            const size_t expected =
                logger.IsKyto20() ? std::get<vexasim::Kyto20Logger>(logger.Kind).Archives.size() : 1;
            const auto files =
                std::count_if(reference.DeviceByKey.begin(), reference.DeviceByKey.end(),
                              [&](const auto& entry) { return entry.second == logger.DeviceNumber(); });
            EXPECT_EQ(static_cast<size_t>(files), expected) << "files of logger " << logger.DeviceNumber();
        }
        return reference;
    }

    struct RoundFigures {
        unsigned Kills = 0;
        int Runs = 0;
        size_t Duplicates = 0;
        size_t HiddenLeftovers = 0;
        std::vector<std::string> FailedAfterKill; // their error output
    };

    // One Vexa emptied by runs that are killed at random moments; checks what
    // the runs left behind.
    RoundFigures KillRound(const Reference& reference, std::mt19937_64& random, unsigned killsLeft) {
        SimulatorProcess sim(scenarioPath_, kSimulatorArgs);
        const SettingsTree setup = ReadoutSettings();
        // The kill moments spread over what is left of the readout: each
        // killed run has moved it on by about its time after start-up.
        auto remaining = std::chrono::duration_cast<std::chrono::microseconds>(reference.RunTime);
        std::map<std::string, unsigned> endedWhileFront; // runs killed or failed
        bool lastRunKilled = false;
        RoundFigures figures;
        while (figures.Runs < kMaxRunsPerRound) {
            ++figures.Runs;
            ChildProcess child = StartReadout(setup, sim.LinkPath());
            const std::chrono::microseconds delay{
                std::uniform_int_distribution<int64_t>(0, remaining.count())(random)};
            const auto deadline = Clock::now() + delay;
            remaining = std::max(remaining - std::max(delay - kStartUp, std::chrono::microseconds::zero()),
                                 std::chrono::duration_cast<std::chrono::microseconds>(2 * kStartUp));
            const bool mayKill = figures.Kills < std::min(killsLeft, kMaxKillsPerRound);
            if (mayKill ? child.WaitUntil(deadline) : (child.Finish(), true)) {
                if (child.ExitCode() == 0) break;
                // The Vexa may still be busy with the dead run's exchange: the
                // first run after a kill may fail, as it would for a user, but
                // only once, and it ends a logger's reading like a kill does.
                if (!lastRunKilled)
                    ADD_FAILURE() << "run " << figures.Runs << " failed twice in a row: " << Describe(child);
                figures.FailedAfterKill.push_back(child.Err());
                lastRunKilled = false;
            } else {
                child.Kill();
                ++figures.Kills;
                lastRunKilled = true;
            }
            ++endedWhileFront[FrontLogger(scenario_, DeletedDevices(sim.Journal()))];
        }

        // A run that ended by itself found no logger left: every deletion is in the journal.
        std::vector<std::string> deleted = DeletedDevices(sim.Journal());
        for (const vexasim::Logger& logger : scenario_.Loggers)
            EXPECT_EQ(std::count(deleted.begin(), deleted.end(), logger.DeviceNumber()), 1)
                << "deletions of logger " << logger.DeviceNumber();

        const OutputScan scan = ScanOutputs(setup.ArcPath(), setup.TempPath(), since_);
        EXPECT_TRUE(scan.Problems.empty()) << ::testing::PrintToString(scan.Problems);
        figures.HiddenLeftovers = scan.HiddenLeftovers;
        // The run that read to the end removed what the killed ones left.
        EXPECT_EQ(scan.HiddenLeftovers, 0u);
        std::map<std::string, unsigned> copies;
        for (const WrittenFile& file : scan.Files) {
            const auto expected = reference.MaskedByKey.find(file.Key);
            if (expected == reference.MaskedByKey.end()) {
                ADD_FAILURE() << file.Path << " (" << file.Key << ") matches no file of the complete readout";
                continue;
            }
            EXPECT_EQ(file.Masked, expected->second) << file.Path << " differs from the complete readout";
            ++copies[file.Key];
        }
        for (const auto& [key, device] : reference.DeviceByKey) {
            const unsigned found = copies[key];
            const unsigned allowed = 1 + endedWhileFront[device];
            EXPECT_GE(found, 1u) << key << " is missing";
            EXPECT_LE(found, allowed) << key << ": " << found << " copies, but only "
                                      << endedWhileFront[device] << " run(s) died while it was being read";
            figures.Duplicates += found > 1 ? found - 1 : 0;
        }
        return figures;
    }

    std::string scenarioPath_;
    vexasim::Scenario scenario_;
    std::time_t since_ = 0;
};

TEST_F(CrashReadoutTest, KilledReadoutsLoseNothingAndLeaveNoPartialFile) {
    const uint64_t seed = EnvNumber("VEXA_CRASH_SEED", std::random_device{}());
    const auto killPoints = static_cast<unsigned>(EnvNumber("VEXA_CRASH_KILLS", kDefaultKillPoints));
    std::printf("crash test: seed %llu (VEXA_CRASH_SEED repeats it), %u kill points\n",
                static_cast<unsigned long long>(seed), killPoints);
    std::mt19937_64 random(seed);

    const Reference reference = ReadReference();
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the complete readout without kills failed";
    std::printf("crash test: complete readout in %s s, %zu files\n",
                Fixed(std::chrono::duration<double>(reference.RunTime).count(), 2).c_str(),
                reference.MaskedByKey.size());

    unsigned kills = 0, rounds = 0;
    size_t duplicates = 0, leftovers = 0, failedRuns = 0;
    while (kills < killPoints && !::testing::Test::HasFailure()) {
        const RoundFigures round = KillRound(reference, random, killPoints - kills);
        ++rounds;
        kills += round.Kills;
        duplicates += round.Duplicates;
        leftovers += round.HiddenLeftovers;
        std::printf(
            "crash test: round %u: %u kill(s) in %d run(s), %zu second copies, %zu hidden leftovers\n",
            rounds, round.Kills, round.Runs, round.Duplicates, round.HiddenLeftovers);
        for (const std::string& errors : round.FailedAfterKill)
            std::printf("crash test:   a run after a kill failed: %s", errors.c_str());
        failedRuns += round.FailedAfterKill.size();
        std::fflush(stdout);
    }
    std::printf("crash test: %u kill points tried in %u rounds (seed %llu); %zu second copies from "
                "unconfirmed deletions, %zu hidden leftovers of interrupted writes, %zu failed restarts\n",
                kills, rounds, static_cast<unsigned long long>(seed), duplicates, leftovers, failedRuns);
}

} // namespace
} // namespace vexa::crash
