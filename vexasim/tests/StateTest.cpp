// The Vexa's memory between two runs of the simulator (--state), the count of
// loggers left at the end, and the list of fault points a run reached.
#include "HostPort.hpp"
#include "SimulatorProcess.hpp"

#include <gtest/gtest.h>

namespace vexasim {
namespace {

using namespace vexa::testsupport;

// The host's side of one answer: every telegram up to the status answer,
// each acknowledged; returns the status answer's text.
std::string ReadAnswer(HostPort& host, char letter) {
    EXPECT_EQ(host.SendLetter(letter), static_cast<uint8_t>(letter));
    while (true) {
        const HostPort::Telegram telegram = host.ReadTelegram();
        EXPECT_TRUE(telegram.Intact()) << "telegram for " << letter;
        // The telegram is acknowledged even if the check above failed, so one bad checksum is
        // reported without stalling the rest of the exchange.
        host.Send(uint8_t{'+'});
        // 'A' and 'I' are answered by a single telegram. The other letters may bring data
        // telegrams first, and the answer ends with two bytes, 'E' and a status, such as "E0".
        if (letter == 'A' || letter == 'I' || (telegram.Data.size() == 2 && telegram.Data[0] == 'E'))
            return telegram.Text();
    }
}

// The '+' read here is the simulator's word that the deletion is done. ASSERT_EQ leaves only this
// helper, not the calling test, and needs a void function.
void DeleteFront(HostPort& host, char letter) {
    ASSERT_EQ(host.SendLetter(letter), static_cast<uint8_t>(letter));
    EXPECT_EQ(host.Read(), uint8_t{'+'});
}

TEST(SimulatorState, ANewSimulatorGoesOnWithTheLoggersTheLastOneLeft) {
    TempDir dir;
    // Only a path so far; the first simulator starts without a state file.
    const std::string state = dir.File("vexa.state");
    {
        SimulatorProcess sim(ScenarioPath("small.json"), {"--state", state});
        HostPort host(sim.LinkPath());
        ReadAnswer(host, 'A');
        DeleteFront(host, 'C');
        // The journal's last line is written at the end, so the simulator is stopped before back()
        // is read. One of the scenario's two loggers was deleted, which leaves 1.
        host.Sync();
        sim.Stop();
        EXPECT_EQ(sim.Journal().back(), "LOGGERS-LEFT 1");
    }
    // The file holds how many loggers are gone from the front, not which ones, so it fits only the
    // scenario it was written with.
    EXPECT_EQ(ReadFile(state), "DELETED=1\n");

    // The Kyto-10 is gone: the Kyto-20, logger 2 of the scenario, is in front.
    SimulatorProcess sim(ScenarioPath("small.json"), {"--state", state, "--journal-points"});
    HostPort host(sim.LinkPath());
    EXPECT_EQ(ReadAnswer(host, 'A'), "E1");
    EXPECT_EQ(ReadAnswer(host, 'K'), "E0");
    host.Sync();
    EXPECT_TRUE(JournalHas(sim.Journal(), "POINT 2:K")) << "logger numbers are the scenario's";
    sim.Stop();
    EXPECT_EQ(sim.Journal().back(), "LOGGERS-LEFT 1");
    // The second run deleted nothing, so the count stays at 1 and neither starts over nor adds up.
    EXPECT_EQ(ReadFile(state), "DELETED=1\n");
}

// DeleteFront returns once the '+' has arrived, and the kill follows at once. The count must
// therefore already be in the file when the simulator confirms a deletion.
TEST(SimulatorState, ADeletionIsKeptEvenWhenTheSimulatorEndsWithoutItsLastWords) {
    TempDir dir;
    const std::string state = dir.File("vexa.state");
    SimulatorProcess sim(ScenarioPath("small.json"), {"--state", state});
    HostPort host(sim.LinkPath());
    ReadAnswer(host, 'A');
    DeleteFront(host, 'C');
    sim.Kill(); // no end, no LOGGERS-LEFT: only what it wrote as it went
    EXPECT_FALSE(JournalHas(sim.Journal(), "LOGGERS-LEFT 1"));
    EXPECT_EQ(ReadFile(state), "DELETED=1\n");
}

// A state file that does not exist means nothing was deleted. It is still written, with a count of
// 0, by the time the simulator has stopped.
TEST(SimulatorState, WithoutAStateFileEveryLoggerIsThereAndTheEndCountsThemAll) {
    TempDir dir;
    const std::string state = dir.File("none-yet");
    SimulatorProcess sim(ScenarioPath("small.json"), {"--state", state});
    sim.Stop();
    EXPECT_EQ(sim.Journal().back(), "LOGGERS-LEFT 2");
    EXPECT_EQ(ReadFile(state), "DELETED=0\n");
}

TEST(SimulatorState, RefusesAStateFileItCannotRead) {
    TempDir dir;
    const std::string state = dir.File("vexa.state");
    // A count that is not a number must stop the start; taking it for 0 would bring deleted
    // loggers back.
    WriteTextFile(state, "DELETED=two\n");
    const ProcessResult result = RunProgram(
        "vexasim", {"--scenario", ScenarioPath("small.json"), "--link", dir.File("link"), "--state", state});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Err.find(state), std::string::npos) << result.Err;
}

TEST(SimulatorPoints, AJournalOfPointsNamesEveryPlaceOfTheReadoutInOrder) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--journal-points"});
    HostPort host(sim.LinkPath());
    ReadAnswer(host, 'A');
    ReadAnswer(host, 'I');
    EXPECT_EQ(ReadAnswer(host, 'B'), "E0");
    DeleteFront(host, 'C');
    EXPECT_EQ(ReadAnswer(host, 'K'), "E0");
    EXPECT_EQ(ReadAnswer(host, 'L'), "E0");
    EXPECT_EQ(ReadAnswer(host, 'M'), "E0");
    EXPECT_EQ(ReadAnswer(host, 'L'), "E5");
    // Without this probe the journal might be read before the simulator has handled the last
    // acknowledgement, and the final points could be absent.
    host.Sync();

    std::vector<std::string> points;
    for (const std::string& line : sim.Journal())
        if (line.starts_with("POINT ")) points.push_back(line.substr(6));
    // A point is the logger's number and the place; when a place comes up again within one answer
    // it is counted from "@2". L1 and M1 carry the archive's number. "1:between" lies between the
    // deletion and the first letter to logger 2.
    const std::vector<std::string> expected{
        "1:A",    "1:I",    "1:B",    "1:B@2", "1:B@3",  "1:B@4",  "1:delete", "1:deleted", "1:between",
        "2:K",    "2:K@2",  "2:K@3",  "2:K@4", "2:L1",   "2:L1@2", "2:L1@3",   "2:L1@4",    "2:L1@5",
        "2:L1@6", "2:L1@7", "2:L1@8", "2:M1",  "2:M1@2", "2:M1@3", "2:end"};
    EXPECT_EQ(points, expected);
}

TEST(SimulatorPoints, NoPointsWithoutTheOption) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    HostPort host(sim.LinkPath());
    ReadAnswer(host, 'A');
    // Makes sure the exchange is fully handled, so that the absence of points is not just a
    // journal read too early.
    host.Sync();
    EXPECT_FALSE(HasLineStartingWith(sim.Journal(), "POINT "));
}

} // namespace
} // namespace vexasim
