// Fault options and the line-speed throttle, seen from the host.
#include "HostPort.hpp"
#include "SimulatorProcess.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>

namespace vexasim {
namespace {

using namespace vexa::testsupport;

// "1x3" spoils the first telegram in three sendings: the original and two repeats. Each "-" asks
// for another sending, so the fourth one comes intact and the journal holds exactly three
// rejections.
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
    // The simulator answers the probe only after it has handled the bytes before it, so this round
    // trip comes before the journal is read.
    host.Sync();
    EXPECT_EQ(CountLines(sim.Journal(), "NAK D"), 3u);
}

// With "1x4" all four sendings are spoiled. The fourth "-" must end the command instead of asking
// for one more repeat.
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

// The option counts letters, not telegrams: the first "D" gets its true echo and a whole answer,
// the second gets another byte back.
TEST(Faults, WrongEchoHitsTheCountedLetter) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--wrong-echo", "2"});
    HostPort host(sim.LinkPath());
    EXPECT_EQ(host.SendLetter('D'), 'D');
    EXPECT_TRUE(host.ReadTelegram().Intact());
    host.Send(uint8_t{'+'});
    EXPECT_NE(host.SendLetter('D'), 'D');
    // Had the simulator gone on to the "D" telegram after the bad echo, its bytes would arrive
    // here before the probe's "+".
    host.Sync();
    EXPECT_TRUE(JournalHas(sim.Journal(), "ECHO-REJECTED D"));
}

TEST(Faults, NoEchoLeavesTheLetterUnanswered) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--no-echo", "K"});
    HostPort host(sim.LinkPath());
    // Sent as a bare byte, because SendLetter is the exchange that expects an echo and here none
    // comes.
    host.Send(uint8_t{'K'});
    host.Sync(); // the probe's "+" is the first byte back, not an echo
    EXPECT_TRUE(JournalHas(sim.Journal(), "LETTER K"));
}

// Only the first intact value telegram meets silence. The letter is not sent again before the
// repeat, so this also shows that the simulator still waits for a value for "G" after staying
// silent.
TEST(Faults, NoAckLeavesAnIntactValueTelegramUnansweredAndUntaken) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--no-ack", "1"});
    HostPort host(sim.LinkPath());
    ASSERT_EQ(host.SendLetter('G'), 'G');
    host.SendTelegram("00009999");
    // The repeat is the host's move after its wait; the first telegram is
    // only answered by silence, which the journal records.
    host.SendTelegram("00009999");
    // Two telegrams went out but a single "+" is read. The journal tells which was which: the
    // first as WRITE-UNACKED, the second as the WRITE that took effect.
    EXPECT_EQ(host.Read(), uint8_t{'+'});
    const auto journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "WRITE-UNACKED G 00009999"));
    EXPECT_TRUE(JournalHas(journal, "WRITE G 00009999"));
}

// Sending stops after three bytes, but receiving and counting go on. Three probes answered, a
// fourth swallowed and the end mark make five bytes received and three sent, hence "rx=5 tx=3".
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
    // A zero wait is enough because the END line has already appeared; a longer one would only
    // slow the test.
    EXPECT_EQ(host.Read(std::chrono::milliseconds(0)), std::nullopt);
    EXPECT_TRUE(JournalHas(journal, "SILENT"));
}

// The simulator takes the deletion command but neither deletes nor confirms. "A" must therefore
// still bring the first logger's block; after a real deletion the next logger, a Kyto-20, would
// answer "E1".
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

// The delay must show twice: as real time before the "+", and as wait_ms in the journal. The bytes
// add up to rx=3 (letter, the "+" for its echo, end mark) and tx=2 (echo, confirmation).
TEST(Faults, DeleteDelayIsCountedAsTheVexasOwnWait) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--delete-delay", "200"});
    HostPort host(sim.LinkPath());
    // Taken before the letter goes out, so the measured span includes the whole delay. Only a
    // lower bound is checked, since a busy machine can only add time.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(host.SendLetter('C'), 'C');
    EXPECT_EQ(host.Read(), uint8_t{'+'});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    host.Send(uint8_t{0x03});
    host.Sync();
    EXPECT_TRUE(JournalHas(sim.Journal(), "END rx=3 tx=2 wait_ms=200"));
}

// Plays the host through one request of the readout: the letter, then every
// telegram of the answer acknowledged, up to the status answer (a block is one
// telegram, a deletion its "+"). Returns the telegrams' texts.
std::vector<std::string> Request(HostPort& host, char letter, size_t stopAfter = SIZE_MAX) {
    EXPECT_EQ(host.SendLetter(letter), static_cast<uint8_t>(letter));
    std::vector<std::string> texts;
    if (letter == 'C' || letter == 'N') {
        // With stopAfter 0 the function returns right after the echo, leaving the missing "+" for
        // the caller to notice as a hang-up.
        if (stopAfter > 0) {
            EXPECT_EQ(host.Read(), uint8_t{'+'});
        }
        return texts;
    }
    // At the default SIZE_MAX the answer itself ends the loop. A smaller stopAfter leaves before
    // the next read, which would otherwise wait on a line that is already dead.
    while (texts.size() < stopAfter) {
        const HostPort::Telegram telegram = host.ReadTelegram();
        EXPECT_TRUE(telegram.Intact());
        host.Send(uint8_t{'+'});
        texts.push_back(telegram.Text());
        // The status answer is two bytes starting with "E", such as "E0". It is acknowledged and
        // kept as the last text, so a full list returns one text more than it has lines.
        const bool status = telegram.Data.size() == 2 && telegram.Data[0] == 'E';
        if (status || letter == 'A' || letter == 'I' || letter == 'D') break;
    }
    return texts;
}

// small.json: logger 1 a Kyto-10 (5 values, 2 a telegram: 3 telegrams and the
// status), logger 2 a Kyto-20 (3 data sets, one archive of 3 information
// lines, the 4 column records and 2 records).
struct HangUpCase {
    const char* Name;
    const char* When;
    const char* Before;     // requests answered in full first
    char Letter;            // the request the line dies in
    size_t TelegramsBefore; // telegrams of its answer that still arrive
    // Journal is the point as the simulator names it, which can differ from When: "2:L@5" is
    // logged with its archive number as "2:L1@5", and "bytes:1" as "bytes=1".
    const char* Journal;
    bool FirstLoggerStays; // seen after the replug
};

class HangUp : public ::testing::TestWithParam<HangUpCase> {};

// Runs the readout up to the chosen point, checks that the line dies there, then opens the port
// again and asks for the first logger. A deletion already carried out must survive the replug, and
// one merely requested must not have happened.
TEST_P(HangUp, ClosesTheLineWhereAskedAndKeepsTheLoggersForTheReplug) {
    const HangUpCase& row = GetParam();
    SimulatorProcess sim(ScenarioPath("small.json"), {"--hang-up", row.When, "--replug-after", "0"});
    {
        // The inner scope closes this port before the replugged one is opened under the same path.
        HostPort host(sim.LinkPath());
        for (const char* letter = row.Before; *letter != '\0'; ++letter)
            Request(host, *letter);
        // This row has no letter to send: the four requests before it finished logger 1, and the
        // line dies on the probe that would start the next one.
        if (row.Letter == '\x02') {
            host.Send(uint8_t{0x02}); // the next request after the deletion's "+"
        } else {
            const auto texts = Request(host, row.Letter, row.TelegramsBefore);
            EXPECT_EQ(texts.size(), row.TelegramsBefore);
        }
        EXPECT_TRUE(host.HungUp());
        sim.WaitForJournal("HANGUP " + std::string(row.Journal));
    }
    sim.WaitForJournal("REPLUGGED");
    HostPort again(sim.LinkPath());
    const auto first = Request(again, 'A');
    ASSERT_EQ(first.size(), 1u);
    // Compares two truths, so both outcomes are checked: the block begins with the number if the
    // logger stayed, and it must not if the logger was deleted and the Kyto-20 answers instead.
    EXPECT_EQ(first[0].starts_with("000000004711"), row.FirstLoggerStays) << first[0];
    // It strikes once: the replugged line serves a whole readout of the logger.
    if (row.FirstLoggerStays) {
        EXPECT_EQ(Request(again, 'B').back(), "E0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, HangUp,
    ::testing::Values(HangUpCase{"DeviceBlockA", "1:A", "", 'A', 0, "1:A", true},
                      HangUpCase{"DeviceBlockI", "1:I", "A", 'I', 0, "1:I", true},
                      HangUpCase{"Kyto10ArchiveMidStream", "1:B@3", "AI", 'B', 2, "1:B@3", true},
                      HangUpCase{"Kyto10ArchiveBeforeStatus", "1:B@4", "AI", 'B', 3, "1:B@4", true},
                      HangUpCase{"Kyto20DeviceList", "2:K@2", "C", 'K', 1, "2:K@2", false},
                      HangUpCase{"ArchiveInformation", "2:L@5", "CK", 'L', 4, "2:L1@5", false},
                      HangUpCase{"ArchiveRecordsMidStream", "2:M1@2", "CKL", 'M', 1, "2:M1@2", false},
                      HangUpCase{"AfterLastArchive", "2:end", "CKLM", 'L', 0, "2:end", false},
                      HangUpCase{"DeletionRequested", "1:delete", "AIB", 'C', 0, "1:delete", true},
                      HangUpCase{"DeletedUnconfirmed", "1:deleted", "AIB", 'C', 0, "1:deleted", false},
                      HangUpCase{"BetweenLoggers", "1:between", "AIBC", '\x02', 0, "1:between", false},
                      HangUpCase{"AfterBytesSent", "bytes:1", "", 'A', 0, "bytes=1", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Without a replug option the hang-up is final: both the link and its registration must be gone
// while the process itself keeps running.
TEST(HangUpWithoutReplug, LeavesNoPortBehind) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--hang-up", "1:A"});
    HostPort host(sim.LinkPath());
    ASSERT_EQ(host.SendLetter('A'), 'A');
    EXPECT_TRUE(host.HungUp());
    sim.WaitForJournal("HANGUP 1:A");
    // symlink_status looks at the link itself. A plain exists(path) follows it and would also
    // report a dangling link as gone, hiding one that was left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(sim.LinkPath())));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(sim.RegistrationPath())));
    EXPECT_EQ(sim.Stop().ExitCode, 0); // still answers SIGTERM with a clean end
}

struct StatusCase {
    const char* Name;
    const char* Status;
    const char* Before;
    char Letter;
    size_t Lines; // telegrams before the status answer
    const char* Answer;
};

class StatusAnswer : public ::testing::TestWithParam<StatusCase> {};

// The option replaces only the digit of the closing status; the lines before it still come in
// full. "1:B=5" gives the three value telegrams and then "E5".
TEST_P(StatusAnswer, EndsTheChosenAnswer) {
    const StatusCase& row = GetParam();
    SimulatorProcess sim(ScenarioPath("small.json"), {"--status", row.Status});
    HostPort host(sim.LinkPath());
    for (const char* letter = row.Before; *letter != '\0'; ++letter)
        Request(host, *letter);
    const auto texts = Request(host, row.Letter);
    // One more than Lines for the status itself. For blocks "A" and "I" Lines is 0, because the
    // status arrives in place of the block.
    ASSERT_EQ(texts.size(), row.Lines + 1);
    EXPECT_EQ(texts.back(), row.Answer);
}

// Each Before string brings the scenario to the wanted phase: "C" deletes logger 1 so that logger
// 2 is in front, and the second "L" after "CKLM" asks for an archive past the last one.
INSTANTIATE_TEST_SUITE_P(Phases, StatusAnswer,
                         ::testing::Values(StatusCase{"BlockA", "1:A=3", "", 'A', 0, "E3"},
                                           StatusCase{"BlockI", "1:I=7", "A", 'I', 0, "E7"},
                                           StatusCase{"Kyto10Archive", "1:B=5", "AI", 'B', 3, "E5"},
                                           StatusCase{"Kyto20DeviceList", "2:K=4", "C", 'K', 3, "E4"},
                                           StatusCase{"ArchiveInformation", "2:L1=2", "CK", 'L', 7, "E2"},
                                           StatusCase{"ArchiveRecords", "2:M=9", "CKL", 'M', 2, "E9"},
                                           StatusCase{"AfterLastArchive", "2:end=6", "CKLM", 'L', 0, "E6"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

struct RefusedFault {
    const char* Name;
    std::vector<std::string> Args;
    const char* Message;
};

class RefusedFaults : public ::testing::TestWithParam<RefusedFault> {};

// Points the scenario can't reach must be refused at the start instead of never striking. The
// program is run directly because it has to end by itself, with code 2 and a message naming the
// reason.
TEST_P(RefusedFaults, ArePointsTheScenarioReaches) {
    TempDir dir;
    std::vector<std::string> args{"--scenario", ScenarioPath("small.json"), "--link", dir.Path() + "/link"};
    args.insert(args.end(), GetParam().Args.begin(), GetParam().Args.end());
    const ProcessResult run = RunProgram("vexasim", args);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find(GetParam().Message), std::string::npos) << run.Err;
}

// The limits follow from small.json: logger 1 sends three value telegrams and a status, so "@5" is
// one too many, and logger 2 has one archive, so "M2" does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFaults,
    ::testing::Values(RefusedFault{"ListOfAKyto10", {"--hang-up", "1:K"}, "has no phase K"},
                      RefusedFault{"NoSuchLogger", {"--hang-up", "3:A"}, "2 logger(s), not 3"},
                      RefusedFault{"TelegramPastTheStatus", {"--hang-up", "1:B@5"}, "has 4 telegram(s)"},
                      RefusedFault{"NoSuchArchive", {"--status", "2:M2=5"}, "has no phase M2"},
                      RefusedFault{"StatusOfADeletion", {"--status", "1:delete=3"}, "ends a whole answer"},
                      RefusedFault{"StatusAboveNine", {"--status", "1:B=10"}, "0 to 9"},
                      RefusedFault{"CountedDeletion", {"--hang-up", "1:delete@2"}, "no telegrams"},
                      RefusedFault{"UnknownPhase", {"--hang-up", "1:X"}, "unknown phase"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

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

// The given baud must win over the host's own speed. Two bytes of 10 bits take 16.7 ms at 1200
// baud but only about 4.2 ms at 4800, so the bound tells them apart.
TEST(Throttle, FollowsAFixedBaudWhenOneIsGiven) {
    SimulatorProcess sim(ScenarioPath("small.json"), {"--throttle", "--baud", "1200"});
    HostPort host(sim.LinkPath());
    const auto start = std::chrono::steady_clock::now();
    host.Sync(); // probe and "+": 2 bytes at 1200 baud, 16.7 ms
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(16'600));
}

} // namespace
} // namespace vexasim
