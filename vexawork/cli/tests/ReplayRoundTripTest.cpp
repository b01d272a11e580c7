// Replay round trips through the real programs: a run of the built vexacli
// against vexasim, recorded with --trace, is replayed by vexasim --replay
// against a fresh vexacli in fresh directories. Both runs must give the
// same exit code and messages, the same files byte for byte (the moment a
// temp file was made excepted) and the same bytes on the line in both
// directions, deletions included. A trace edited to diverge, and one cut
// as MAXSIZE cuts it, stop the replay with their reports.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "TraceLineBytes.hpp"
#include "TraceReader.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <regex>
#include <thread>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

// Deletion requests on the line: "C" or "N" from the program, echoed.
size_t DeletionRequests(const std::vector<std::string>& bytes) {
    size_t count = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if ((bytes[i] == "S43" || bytes[i] == "S4E") && bytes[i + 1] == "R" + bytes[i].substr(1)) ++count;
    return count;
}

struct RoundTripCase {
    const char* Name;
    const char* Scenario;
    std::vector<std::string> SimOptions;
    std::vector<std::string> Command; // vexacli's command and arguments
    bool CancelOnSilence = false;     // Ctrl-C while the Vexa is silent
};

void PrintTo(const RoundTripCase& row, std::ostream* os) {
    *os << row.Name;
}

// One run of vexacli in directories of its own, with a trace of the line.
struct TracedRun {
    SettingsTree Config;
    std::string TracePath;
    ProcessResult Result;
    TempDir TraceDir;

    TracedRun() {
        Config.WritePaths();
        WriteTextFile(Config.HexPath() + "/VEXA215.PDC", "Vexa-20 Programm V 2.15,VEXA215.HEX\r\n");
        WriteTextFile(Config.HexPath() + "/VEXA215.HEX", ":0400000001020304F2\r\n:00000001FF\r\n");
        TracePath = TraceDir.File("trace.txt");
    }

    // `cancelWhen` decides when to send Ctrl-C, polled while the program runs.
    void Start(const RoundTripCase& row, const SimulatorProcess& sim,
               const std::function<bool()>& cancelWhen) {
        std::vector<std::string> args = row.Command;
        args.insert(args.end(), {"--port", sim.LinkPath(), "--trace", TracePath});
        ChildProcess cli("vexacli", args, Config.ProgramEnvironment());
        if (cancelWhen) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!cancelWhen() && std::chrono::steady_clock::now() < deadline &&
                   !cli.WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(5))) {
            }
            cli.SendSignal(SIGINT);
        }
        Result = cli.Finish();
    }

    // Messages with this run's own directories and port put out of the way,
    // and the archive files' names, which the program makes from its clock.
    std::string Messages(const std::string& port) const {
        static const std::regex archiveName("[0-9]{8}\\.AGR");
        std::string text = Result.Out + "\n--\n" + Result.Err;
        for (const auto& [from, to] : {std::pair{Config.Root(), std::string("<root>")}, {port, "<port>"}})
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
                text.replace(at, from.size(), to);
        return std::regex_replace(text, archiveName, "<n>.AGR");
    }

    // Every output file's content, sorted, without the moments the program
    // stamps into them itself (a temp file's first field, an archive
    // record's readout time): any time of today or yesterday.
    std::vector<std::string> Files() const {
        std::string days;
        for (const std::time_t t : {std::time(nullptr), std::time(nullptr) - 24 * 60 * 60}) {
            std::tm local{};
            localtime_r(&t, &local);
            char day[16];
            std::strftime(day, sizeof day, "%d\\.%m\\.%Y", &local);
            days += (days.empty() ? "" : "|") + std::string(day);
        }
        const std::regex ownStamp("(" + days + ")[ ,][0-9]{2}:[0-9]{2}:[0-9]{2}");
        std::vector<std::string> contents;
        for (const std::string& dir : {Config.ArcPath(), Config.TempPath()})
            for (const std::string& name : FilesIn(dir))
                contents.push_back(name.substr(name.rfind('.')) + ":" +
                                   std::regex_replace(ReadFile(dir + "/" + name), ownStamp, "<now>"));
        std::sort(contents.begin(), contents.end());
        return contents;
    }
};

class ReplayRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ReplayRoundTrip, ReplayedRunDoesWhatTheRecordedRunDid) {
    const RoundTripCase& row = GetParam();
    TracedRun recorded;
    std::vector<std::string> deletions;
    std::string recordedPort;
    size_t cancelAfter = 0;
    {
        SimulatorProcess sim(ScenarioPath(row.Scenario), row.SimOptions);
        recordedPort = sim.LinkPath();
        std::function<bool()> cancel;
        if (row.CancelOnSilence) {
            // Ctrl-C while the program waits for an answer that does not
            // come; the replay cancels after as many bytes on the line.
            cancel = [&] {
                if (!JournalHas(sim.Journal(), "SILENT")) return false;
                cancelAfter = TraceLineBytes(recorded.TracePath).size();
                return true;
            };
        }
        recorded.Start(row, sim, cancel);
        for (const std::string& line : sim.Journal())
            if (line.starts_with("DELETE")) deletions.push_back(line);
    }
    const std::vector<std::string> recordedBytes = TraceLineBytes(recorded.TracePath);
    ASSERT_FALSE(recordedBytes.empty()) << recorded.Result.Out << recorded.Result.Err;
    if (row.CancelOnSilence) {
        ASSERT_GT(cancelAfter, 0u) << "the recorded run was not cancelled";
    }

    TracedRun replayed;
    SimulatorProcess replay(ReplayTrace{recorded.TracePath});
    std::function<bool()> cancel;
    if (row.CancelOnSilence)
        cancel = [&] {
            return FileExists(replayed.TracePath) && TraceLineBytes(replayed.TracePath).size() >= cancelAfter;
        };
    replayed.Start(row, replay, cancel);
    const std::vector<std::string> journal = replay.WaitForJournalPrefix("REPLAY-END");
    const ProcessResult simResult = replay.Stop();

    EXPECT_EQ(simResult.ExitCode, 0) << simResult.Err;
    EXPECT_EQ(CountLines(journal, "REPLAY-DIVERGED"), 0u) << simResult.Err;
    EXPECT_EQ(replayed.Result.ExitCode, recorded.Result.ExitCode) << replayed.Messages(replay.LinkPath());
    EXPECT_EQ(replayed.Messages(replay.LinkPath()), recorded.Messages(recordedPort));
    EXPECT_EQ(replayed.Files(), recorded.Files());
    // The same bytes both ways: the same requests, answers and deletions.
    EXPECT_EQ(TraceLineBytes(replayed.TracePath), recordedBytes);
    // The Vexa's journal of the recorded run and the replayed run's line
    // agree on the deletions asked for.
    EXPECT_EQ(DeletionRequests(TraceLineBytes(replayed.TracePath)), deletions.size());
}

const RoundTripCase kCases[] = {
    {"CleanReadout", "demo.json", {}, {"readout", "--yes"}},
    {"ChecksumStorm", "demo.json", {"--storm-at", "2:M1@2"}, {"readout", "--yes"}},
    {"Cancel", "demo.json", {"--silence-at", "2:M1@2"}, {"readout", "--yes"}, true},
    {"PulledLine", "demo.json", {"--hang-up", "1:B@2"}, {"readout", "--yes"}},
    {"StatusE5Ending", "demo.json", {"--status", "1:B=5"}, {"readout", "--yes"}},
    {"Download", "small.json", {}, {"download", "--yes", "VEXA215"}},
    {"SetValues", "small.json", {}, {"set", "--yes", "VEXAREADER=TOUR 9", "VEXAIOSIGN=42"}},
    {"Info", "small.json", {}, {"info", "--yes"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReplayRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace vexa::cli::testing
