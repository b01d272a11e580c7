// Fault options and the line-speed throttle, seen from the host.
#include "HostPort.hpp"
#include "SimulatorProcess.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace vexasim {
namespace {

using namespace vexa::testsupport;

TEST(Faults, BadChecksumHitsTheCountedTelegramsAndTheirRepeats) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--bad-checksum", "1x3"});
    HostPort host(sim.LinkPath());
    ASSERT_EQ(host.SendLetter('D'), 'D');
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_FALSE(host.ReadTelegram().Intact()) << "attempt " << attempt;
        host.Send(uint8_t{'-'});
    }
    EXPECT_TRUE(host.ReadTelegram().Intact());
    host.Send(uint8_t{'+'});
    host.Sync();
    EXPECT_EQ(CountLines(sim.Journal(), "NAK D"), 3u);
}

TEST(Faults, GivesUpAfterTheFourthRejectedAttempt) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--bad-checksum", "1x4"});
    HostPort host(sim.LinkPath());
    ASSERT_EQ(host.SendLetter('D'), 'D');
    for (int attempt = 1; attempt <= 4; ++attempt) {
        EXPECT_FALSE(host.ReadTelegram().Intact());
        host.Send(uint8_t{'-'});
    }
    host.Sync(); // a fifth telegram would come before the probe's "+"
}

TEST(Faults, WrongEchoHitsTheCountedLetter) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--wrong-echo", "2"});
    HostPort host(sim.LinkPath());
    EXPECT_EQ(host.SendLetter('D'), 'D');
    EXPECT_TRUE(host.ReadTelegram().Intact());
    host.Send(uint8_t{'+'});
    EXPECT_NE(host.SendLetter('D'), 'D');
    host.Sync();
    EXPECT_TRUE(JournalHas(sim.Journal(), "ECHO-REJECTED D"));
}

TEST(Faults, NoEchoLeavesTheLetterUnanswered) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--no-echo", "K"});
    HostPort host(sim.LinkPath());
    host.Send(uint8_t{'K'});
    host.Sync(); // the probe's "+" is the first byte back, not an echo
    EXPECT_TRUE(JournalHas(sim.Journal(), "LETTER K"));
}

TEST(Faults, NoAckLeavesAnIntactValueTelegramUnansweredAndUntaken) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--no-ack", "1"});
    HostPort host(sim.LinkPath());
    ASSERT_EQ(host.SendLetter('G'), 'G');
    host.SendTelegram("00009999");
    // The repeat is the host's move after its wait; the first telegram is
    // only answered by silence, which the journal records.
    host.SendTelegram("00009999");
    EXPECT_EQ(host.Read(), uint8_t{'+'});
    const auto journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "WRITE-UNACKED G 00009999"));
    EXPECT_TRUE(JournalHas(journal, "WRITE G 00009999"));
}

TEST(Faults, SilenceAfterStopsSendingAtTheCount) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--silence-after", "3"});
    HostPort host(sim.LinkPath());
    for (int i = 0; i < 3; ++i)
        host.Sync();
    host.Send(uint8_t{0x02});
    host.Send(uint8_t{0x03});
    // The END line is written after the fourth probe was handled: its "+" would
    // be waiting by then.
    const auto journal = sim.WaitForJournal("END rx=5 tx=3 wait_ms=0");
    EXPECT_EQ(host.Read(std::chrono::milliseconds(0)), std::nullopt);
    EXPECT_TRUE(JournalHas(journal, "SILENT"));
}

TEST(Faults, UnconfirmedDeletionKeepsTheLogger) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--unconfirmed-delete", "1"});
    HostPort host(sim.LinkPath());
    ASSERT_EQ(host.SendLetter('C'), 'C');
    host.Sync(); // no "+" for the deletion: the probe's is first
    ASSERT_EQ(host.SendLetter('A'), 'A');
    const HostPort::Telegram block = host.ReadTelegram();
    host.Send(uint8_t{'+'});
    EXPECT_EQ(std::string(block.Data.begin(), block.Data.begin() + 12), "000000004711");
    EXPECT_TRUE(JournalHas(sim.Journal(), "DELETE-UNCONFIRMED C 000000004711"));
}

TEST(Faults, DeleteDelayIsCountedAsTheVexasOwnWait) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--delete-delay", "200"});
    HostPort host(sim.LinkPath());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(host.SendLetter('C'), 'C');
    EXPECT_EQ(host.Read(), uint8_t{'+'});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    host.Send(uint8_t{0x03});
    host.Sync();
    EXPECT_TRUE(JournalHas(sim.Journal(), "END rx=3 tx=2 wait_ms=200"));
}

TEST(Throttle, PacesTheAnswerAtTheHostsLineSpeed) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--throttle"});
    HostPort host(sim.LinkPath());
    // Letter, echo, "+", and the 63 bytes of the "D" telegram: 66 bytes at
    // 10 bits each and 4800 baud take at least 137.5 ms; a slower machine only
    // takes longer.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(host.SendLetter('D'), 'D');
    EXPECT_TRUE(host.ReadTelegram().Intact());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(137'500));
    host.Send(uint8_t{'+'});
}

TEST(Throttle, FollowsAFixedBaudWhenOneIsGiven) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--throttle", "--baud", "1200"});
    HostPort host(sim.LinkPath());
    const auto start = std::chrono::steady_clock::now();
    host.Sync(); // probe and "+": 2 bytes at 1200 baud, 16.7 ms
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(16'600));
}

} // namespace
} // namespace vexasim
