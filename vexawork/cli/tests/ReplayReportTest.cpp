// What the replay says when the program and the recording part: a trace
// edited at one byte of the program's, a trace cut as MAXSIZE cuts it (at
// a line end) or in the middle of a line, and the choice of one of several
// program runs in a file. One recorded readout serves every row.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool IsSentByteLine(const std::string& line) {
    // "<stamp>: c   (HH)\r": the character in the sent column.
    const size_t colon = line.find(':');
    if (colon == std::string::npos || line.size() != colon + 11) return false;
    const std::string message = line.substr(colon + 1, 9);
    return message[0] == ' ' && message[1] != ' ' && message[2] == ' ' && message[5] == '(';
}

bool IsReceivedByteLine(const std::string& line) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || line.size() != colon + 11) return false;
    const std::string message = line.substr(colon + 1, 9);
    return message.starts_with("   ") && message[3] != ' ' && message[5] == '(';
}

// The first byte the program sends after the Vexa has answered once, the
// trace line (1-based) and the same trace with it changed to "z".
struct EditedTrace {
    std::string Text;
    size_t LineNumber = 0;
    std::string OriginalHex;
};

EditedTrace EditFirstSentAfterAnswer(const std::string& trace) {
    std::vector<std::string> lines = SplitLines(trace);
    bool answered = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        answered = answered || IsReceivedByteLine(lines[i]);
        if (!answered || !IsSentByteLine(lines[i])) continue;
        EditedTrace edited;
        const size_t colon = lines[i].find(':');
        edited.OriginalHex = lines[i].substr(colon + 7, 2);
        lines[i] = lines[i].substr(0, colon) + ": z   (7A)\r";
        edited.LineNumber = i + 1;
        edited.Text = JoinLines(lines);
        return edited;
    }
    return {};
}

// "02 (.)", "44 (D)": a byte as the replay's report shows it.
std::string Shown(const std::string& hex) {
    const int value = std::stoi(hex, nullptr, 16);
    return hex + " (" + (value < 32 || value > 126 ? '.' : static_cast<char>(value)) + ")";
}

class ReplayReport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SettingsTree config;
        config.WritePaths();
        TempDir dir;
        const std::string tracePath = dir.File("trace.txt");
        SimulatorProcess sim(ScenarioPath("demo.json"));
        const ProcessResult result =
            RunProgram("vexacli", {"readout", "--yes", "--port", sim.LinkPath(), "--trace", tracePath},
                       config.ProgramEnvironment());
        ASSERT_EQ(result.ExitCode, 0) << result.Out << result.Err;
        trace_ = new std::string(ReadFile(tracePath));
    }
    static void TearDownTestSuite() {
        delete trace_;
        trace_ = nullptr;
    }

    struct Replayed {
        ProcessResult Sim;
        ProcessResult Cli;
        std::vector<std::string> Journal;
    };

    // Replays `trace` against a fresh readout; waits for the journal line
    // that begins with `until`.
    static Replayed Replay(const std::string& trace, const std::vector<std::string>& simArgs,
                           const std::string& until) {
        TempDir dir;
        const std::string path = dir.File("replay.txt");
        WriteTextFile(path, trace);
        SettingsTree config;
        config.WritePaths();
        SimulatorProcess sim(ReplayTrace{path}, simArgs);
        Replayed replayed;
        replayed.Cli = RunProgram("vexacli", {"readout", "--yes", "--port", sim.LinkPath()},
                                  config.ProgramEnvironment());
        replayed.Journal = sim.WaitForJournalPrefix(until);
        replayed.Sim = sim.Stop();
        return replayed;
    }

    static std::string* trace_;
};

std::string* ReplayReport::trace_ = nullptr;

TEST_F(ReplayReport, AnEditedByteStopsTheReplayWithTheTracePositionAndBothBytes) {
    ASSERT_NE(trace_, nullptr);
    const EditedTrace edited = EditFirstSentAfterAnswer(*trace_);
    ASSERT_GT(edited.LineNumber, 0u);
    const Replayed replayed = Replay(edited.Text, {}, "REPLAY-DIVERGED");
    const std::string line = std::to_string(edited.LineNumber);

    EXPECT_EQ(replayed.Sim.ExitCode, 3) << replayed.Sim.Err;
    EXPECT_TRUE(JournalHas(replayed.Journal, "REPLAY-DIVERGED line=" + line +
                                                 " expected=7A (z) received=" + Shown(edited.OriginalHex)))
        << ::testing::PrintToString(replayed.Journal);
    const std::string& report = replayed.Sim.Err;
    EXPECT_NE(report.find("trace line " + line), std::string::npos) << report;
    EXPECT_NE(report.find("expected from the program: 7A (z)"), std::string::npos) << report;
    EXPECT_NE(report.find("received from the program: " + edited.OriginalHex), std::string::npos) << report;
    // The lines around it, the edited one marked.
    EXPECT_NE(report.find("> " + line + ": "), std::string::npos) << report;
    EXPECT_NE(report.find("  " + std::to_string(edited.LineNumber - 1) + ": "), std::string::npos) << report;
    EXPECT_NE(report.find("  " + std::to_string(edited.LineNumber + 1) + ": "), std::string::npos) << report;
    // The program loses its line and says so.
    EXPECT_NE(replayed.Cli.ExitCode, 0);
    std::printf("%s", report.c_str());
}

struct CutRow {
    const char* Name;
    bool InLine; // cut in the middle of a line, as a crash or a copy leaves it
};

class ReplayCut : public ReplayReport, public ::testing::WithParamInterface<CutRow> {};

TEST_P(ReplayCut, ReplaysUpToTheCutAndReportsTheEndOfTheRecording) {
    ASSERT_NE(trace_, nullptr);
    // MAXSIZE stops at a whole line once the file has reached the limit.
    const std::vector<std::string> lines = SplitLines(*trace_);
    const size_t keep = lines.size() / 2;
    std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<long>(keep));
    std::string cut = JoinLines(kept);
    if (GetParam().InLine) cut += lines[keep].substr(0, lines[keep].size() / 2);

    const Replayed replayed = Replay(cut, {}, "REPLAY-BEYOND-END");
    EXPECT_EQ(replayed.Sim.ExitCode, 4) << replayed.Sim.Err;
    EXPECT_TRUE(JournalHas(replayed.Journal, "REPLAY-END line=" + std::to_string(keep)))
        << ::testing::PrintToString(replayed.Journal);
    EXPECT_NE(replayed.Sim.Err.find("the recording ends at trace line " + std::to_string(keep)),
              std::string::npos)
        << replayed.Sim.Err;
    EXPECT_EQ(replayed.Sim.Err.find("ends in the middle of line") != std::string::npos, GetParam().InLine)
        << replayed.Sim.Err;
    EXPECT_EQ(CountLines(replayed.Journal, "REPLAY-DIVERGED"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cuts, ReplayCut,
                         ::testing::Values(CutRow{"AtLineEnd", false}, CutRow{"InLine", true}),
                         [](const auto& param) { return std::string(param.param.Name); });

struct SessionRow {
    const char* Name;
    std::vector<std::string> SimArgs;
    const char* Until;
    int ExitCode;
};

class ReplaySession : public ReplayReport, public ::testing::WithParamInterface<SessionRow> {};

// Two program runs in one file, the second edited: the first replays whole,
// the last (the default) parts at the edit.
TEST_P(ReplaySession, PicksOneProgramRunOfTheFile) {
    ASSERT_NE(trace_, nullptr);
    const EditedTrace edited = EditFirstSentAfterAnswer(*trace_);
    const Replayed replayed = Replay(*trace_ + edited.Text, GetParam().SimArgs, GetParam().Until);
    EXPECT_EQ(replayed.Sim.ExitCode, GetParam().ExitCode) << replayed.Sim.Err;
    if (GetParam().ExitCode == 0) {
        EXPECT_EQ(replayed.Cli.ExitCode, 0) << replayed.Cli.Out << replayed.Cli.Err;
    } else {
        const size_t secondLine = SplitLines(*trace_).size() + edited.LineNumber;
        EXPECT_TRUE(
            JournalHas(replayed.Journal, "REPLAY-DIVERGED line=" + std::to_string(secondLine) +
                                             " expected=7A (z) received=" + Shown(edited.OriginalHex)))
            << ::testing::PrintToString(replayed.Journal);
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, ReplaySession,
                         ::testing::Values(SessionRow{"First", {"--session", "1"}, "REPLAY-END", 0},
                                           SessionRow{"LastByDefault", {}, "REPLAY-DIVERGED", 3}),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace vexa::cli::testing
