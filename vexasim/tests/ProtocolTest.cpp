// The Vexa's side of the protocol, seen from the host over the real link.
#include "HostPort.hpp"
#include "SimulatorProcess.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vexasim {
namespace {

using namespace vexa::testsupport;

// Cuts a fixed-place value out of a block, zero bytes included. Position plus length must not pass
// the block's end, since nothing here checks it; the tests therefore assert a block's size before
// reading many fields from it.
std::string Field(const Bytes& block, size_t position, size_t length) {
    return std::string(block.begin() + static_cast<std::ptrdiff_t>(position),
                       block.begin() + static_cast<std::ptrdiff_t>(position + length));
}

// Gives each test its own simulator process, so values written and loggers deleted in one test
// never show in another.
class SmallScenario : public ::testing::Test {
protected:
    // Must stay declared before host: members are built in this order, and the port needs the link
    // path. They go in reverse, so the port closes before the simulator ends.
    SimulatorProcess sim{ScenarioPath("small.json")};
    HostPort host{sim.LinkPath()};

    // For answers of a single telegram. The "+" is sent even when the checksum check failed, so
    // the failure is reported and the exchange still goes on.
    HostPort::Telegram Request(char letter) {
        EXPECT_EQ(host.SendLetter(letter), static_cast<uint8_t>(letter));
        HostPort::Telegram telegram = host.ReadTelegram();
        EXPECT_TRUE(telegram.Intact()) << "telegram for " << letter;
        host.Send(uint8_t{'+'});
        return telegram;
    }

    // Every telegram up to the status answer; returns the texts and the status.
    std::pair<std::vector<std::string>, std::string> ReadList(char letter) {
        // The status is acknowledged like any line but returned apart from the lines, so an empty
        // list gives no lines and just its status.
        EXPECT_EQ(host.SendLetter(letter), static_cast<uint8_t>(letter));
        std::vector<std::string> lines;
        while (true) {
            const HostPort::Telegram telegram = host.ReadTelegram();
            EXPECT_TRUE(telegram.Intact());
            host.Send(uint8_t{'+'});
            // Both conditions are needed: the last value telegram of logger 1 is also two bytes
            // long (FF FF), and only the leading "E" marks the status.
            if (telegram.Data.size() == 2 && telegram.Data[0] == 'E') return {lines, telegram.Text()};
            lines.push_back(telegram.Text());
        }
    }
};

TEST_F(SmallScenario, AnswersEveryProbeWithPlus) {
    for (int i = 0; i < 5; ++i) {
        host.Send(uint8_t{0x02});
        EXPECT_EQ(host.Read(), uint8_t{'+'});
    }
    host.Sync();
    // Five probes from the loop and one from Sync.
    EXPECT_EQ(CountLines(sim.Journal(), "PROBE"), 6u);
}

// The fields follow one another without gaps: 12+12+8+6+6+4+1+2+6 make the 57 bytes, so a change
// in one length moves every later position.
TEST_F(SmallScenario, SendsItsOwnDataBlockWithChecksum) {
    const HostPort::Telegram telegram = Request('D');
    ASSERT_EQ(telegram.Data.size(), 57u);
    EXPECT_EQ(Field(telegram.Data, 0, 12), "000000012345");
    EXPECT_EQ(Field(telegram.Data, 12, 12), "TOUR 7      ");
    EXPECT_EQ(Field(telegram.Data, 24, 8), "00001234");
    EXPECT_EQ(Field(telegram.Data, 32, 6), "241299");
    EXPECT_EQ(Field(telegram.Data, 38, 6), "235959");
    EXPECT_EQ(Field(telegram.Data, 44, 4), "1.23");
    // This field is a raw byte with the value 1, not the character "1".
    EXPECT_EQ(telegram.Data[48], 1);
    EXPECT_EQ(Field(telegram.Data, 49, 2), "1F");
    EXPECT_EQ(Field(telegram.Data, 51, 6), "000042");
    host.Sync();
    EXPECT_TRUE(JournalHas(sim.Journal(), "LETTER D"));
}

// Text is what goes over the line and Expected what the block shows afterwards. They are separate
// because "X" does not store its text as sent.
struct WriteCase {
    char Letter;
    std::string Text;
    size_t Position; // in the "D" block
    std::string Expected;
};

class ValueWrite : public SmallScenario, public ::testing::WithParamInterface<WriteCase> {};

// Writes one value, then reads it back through a fresh "D" block, so the test covers the stored
// value and not just the confirmation.
TEST_P(ValueWrite, ChangesWhatTheNextDataBlockHolds) {
    const WriteCase& write = GetParam();
    ASSERT_EQ(host.SendLetter(write.Letter), static_cast<uint8_t>(write.Letter));
    host.SendTelegram(write.Text);
    EXPECT_EQ(host.Read(), uint8_t{'+'});
    const Bytes block = Request('D').Data;
    // The length compared comes from Expected, so an empty Expected would match any block.
    EXPECT_EQ(Field(block, write.Position, write.Expected.size()), write.Expected);
    EXPECT_TRUE(JournalHas(sim.Journal(), std::string("WRITE ") + write.Letter + " " + write.Text));
}

// The "X" row turns the byte at 48 from 1 to 0 by sending "s". Its expected text is built with a
// count, because a literal "\0" would convert to an empty string.
INSTANTIATE_TEST_SUITE_P(EveryLetter, ValueWrite,
                         ::testing::Values(WriteCase{'E', "000000099999", 0, "000000099999"},
                                           WriteCase{'F', "M<ller      ", 12, "M<ller      "},
                                           WriteCase{'G', "00004321", 24, "00004321"},
                                           WriteCase{'H', "010203040506", 32, "010203040506"},
                                           WriteCase{'X', "s", 48, std::string(1, '\0')},
                                           WriteCase{'Y', "0A", 49, "0A"},
                                           WriteCase{'Z', "123456", 51, "123456"}),
                         [](const auto& testInfo) { return std::string(1, testInfo.param.Letter); });

// After "-" only the telegram is repeated, not the letter: the simulator must keep waiting for the
// value of "E" until an intact one arrives.
TEST_F(SmallScenario, RejectsAValueTelegramWithAWrongChecksumAndTakesTheRepeat) {
    ASSERT_EQ(host.SendLetter('E'), 'E');
    host.SendTelegram("000000011111", true);
    EXPECT_EQ(host.Read(), uint8_t{'-'});
    host.SendTelegram("000000011111");
    EXPECT_EQ(host.Read(), uint8_t{'+'});
    EXPECT_EQ(Field(Request('D').Data, 0, 12), "000000011111");
    const auto journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "WRITE-REJECTED E"));
    EXPECT_TRUE(JournalHas(journal, "WRITE E 000000011111"));
}

// One test for the whole readout because the order matters: the Kyto-20 comes to the front only
// once the first logger is deleted, and each list depends on the requests before it.
TEST_F(SmallScenario, ServesBothLoggersFrontToBackAndDeletesThem) {
    // Kyto-10: blocks A and I, archive B in telegrams of two values, then E0.
    const Bytes a = Request('A').Data;
    ASSERT_EQ(a.size(), 188u);
    EXPECT_EQ(Field(a, 0, 12), "000000004711");
    EXPECT_EQ(Field(a, 86, 6), "M<ller");
    const Bytes i = Request('I').Data;
    ASSERT_EQ(i.size(), 146u);
    EXPECT_EQ(Field(i, 94, 12), "123456780002");
    auto [values, endB] = ReadList('B');
    // The texts hold zero bytes, so each needs its explicit length; without it the first would end
    // at once. Five two-byte values, two to a telegram, give lengths of 4, 4 and 2.
    EXPECT_EQ(values,
              (std::vector<std::string>{std::string("\x00\x01\x00\x02", 4),
                                        std::string("\x00\xFF\x01\x00", 4), std::string("\xFF\xFF", 2)}));
    EXPECT_EQ(endB, "E0");
    ASSERT_EQ(host.SendLetter('C'), 'C');
    EXPECT_EQ(host.Read(), uint8_t{'+'});

    // Kyto-20: "A" gives E1, then the data sets, one archive, and E5.
    EXPECT_EQ(Request('A').Text(), "E1");
    auto [dataSets, endK] = ReadList('K');
    EXPECT_EQ(dataSets, (std::vector<std::string>{"1:180.0(4712)", "1:181.0(KYTO20)", "1:182.0(2.14)"}));
    EXPECT_EQ(endK, "E0");
    auto [info, endL] = ReadList('L');
    // Three information lines and four column lines; the status is not among them.
    ASSERT_EQ(info.size(), 7u);
    EXPECT_EQ(info[0], "1:A01.0(1)");
    EXPECT_EQ(info[4], "()()(m3)()");
    EXPECT_EQ(info[6], "(4)(10)(4)(3)");
    EXPECT_EQ(endL, "E0");
    auto [records, endM] = ReadList('M');
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0],
              std::string("\x00\x00\x00\x01\x20\x24\x03\x15\x12\x30\x45\x00\x00\x00\x30\x39\x00\x07", 18));
    EXPECT_EQ(endM, "E0");
    // The only archive has been read, so asking for another brings no lines and "E5" instead of
    // "E0".
    EXPECT_EQ(ReadList('L').second, "E5");
    // This logger is deleted with "N", where the Kyto-10 took "C". The journal lines below show
    // both the letter and the logger's number.
    ASSERT_EQ(host.SendLetter('N'), 'N');
    EXPECT_EQ(host.Read(), uint8_t{'+'});

    // Nothing left.
    EXPECT_EQ(Request('A').Text(), "E1");
    EXPECT_EQ(ReadList('K').second, "E1");
    host.Sync();
    const auto journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "DELETE C 000000004711"));
    EXPECT_TRUE(JournalHas(journal, "DELETE N 4712"));
}

// The END line counts up to and including the end mark: probe and mark received, one "+" sent. The
// second Sync comes after it and is not in these figures.
TEST_F(SmallScenario, EndMarkReportsTheBytesOfTheConnection) {
    host.Sync();
    host.Send(uint8_t{0x03});
    host.Sync();
    const auto journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "END rx=2 tx=1 wait_ms=0"));
}

// The abort mark arrives while the simulator waits for the answer to its first telegram, where a
// single "-" would mean a repeat. The journal must show one ABORT and no rejection.
TEST_F(SmallScenario, AbortMarkEndsAListInTheMiddle) {
    ASSERT_EQ(host.SendLetter('B'), 'B');
    EXPECT_TRUE(host.ReadTelegram().Intact());
    host.Send("-----");
    host.Sync();
    const auto journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "ABORT"));
    EXPECT_FALSE(JournalHas(journal, "NAK B"));
    // The logger is still there, from its first block on.
    EXPECT_EQ(Field(Request('A').Data, 0, 12), "000000004711");
}

// Rejecting must bring the same bytes again, not the next telegram or a newly built block.
TEST_F(SmallScenario, RepeatsATelegramTheHostRejected) {
    ASSERT_EQ(host.SendLetter('D'), 'D');
    const HostPort::Telegram first = host.ReadTelegram();
    host.Send(uint8_t{'-'});
    const HostPort::Telegram second = host.ReadTelegram();
    host.Send(uint8_t{'+'});
    EXPECT_EQ(first.Data, second.Data);
    host.Sync();
    EXPECT_TRUE(JournalHas(sim.Journal(), "NAK D"));
}

// The echo is answered by hand here, since a correct echo has to be refused on purpose.
TEST_F(SmallScenario, DropsTheCommandWhenTheHostRejectsTheEcho) {
    host.Send(uint8_t{'D'});
    EXPECT_EQ(host.Read(), uint8_t{'D'});
    host.Send(uint8_t{'-'});
    host.Sync(); // no telegram came in between: the probe's "+" is the next byte
    EXPECT_TRUE(JournalHas(sim.Journal(), "ECHO-REJECTED D"));
}

// Starts the clock one second before the end of 1999. The next tick must carry through time, day,
// month and year, and the year must go from 99 to 00.
TEST(SimulatorClock, RunningClockRollsOverTheCenturyOfATwoDigitYear) {
    TempDir dir;
    const std::string scenario = dir.Path() + "/clock.json";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the simulator opens it.
    std::ofstream(scenario)
        << R"({"vexa": {"VEXADATE": "311299", "VEXATIME": "235959", "clock": "running"}})";
    SimulatorProcess sim(scenario);
    HostPort host(sim.LinkPath());
    std::string date = "311299";
    // The clock ticks once a second; ask until the first tick shows.
    for (int attempt = 0; attempt < 100 && date == "311299"; ++attempt) {
        ASSERT_EQ(host.SendLetter('D'), 'D');
        const HostPort::Telegram telegram = host.ReadTelegram();
        host.Send(uint8_t{'+'});
        // Date and time are taken from the same telegram. Two separate requests could fall on
        // either side of the tick and disagree.
        date = Field(telegram.Data, 32, 6);
        if (date == "311299")
            EXPECT_EQ(Field(telegram.Data, 38, 6), "235959");
        else
            EXPECT_TRUE(Field(telegram.Data, 38, 6).starts_with("0000"));
        // Each wait lasts the full 50 ms, so 100 attempts cover about five seconds, ample for a
        // clock that ticks every second. If it never ticks, the check after the loop fails.
        if (date == "311299")
            host.Read(std::chrono::milliseconds(50)); // nothing comes; only paces the questions
    }
    EXPECT_EQ(date, "010100");
}

// The host object closes its port at the end of each round, so the simulator must survive three
// closings under the same link path.
TEST(SimulatorLink, ServesAgainAfterTheHostClosedAndReopenedThePort) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    for (int connection = 0; connection < 3; ++connection) {
        HostPort host(sim.LinkPath());
        host.Sync();
        host.Send(uint8_t{0x03});
        host.Sync(); // the end mark is taken before the port closes
    }
    HostPort host(sim.LinkPath());
    host.Sync();
    // Three and not four: the last connection sends no end mark.
    EXPECT_EQ(CountLines(sim.Journal(), "END "), 3u);
}

// The registration points to the link, and the link to the pseudo-terminal. Both must exist while
// the simulator runs and be gone after a clean stop.
TEST(SimulatorLink, RegistersTheLinkAndRemovesBothOnExit) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    struct stat info {};
    // lstat examines the link itself. After the exit this matters most: stat would follow a
    // leftover link to a vanished terminal and fail just as if the link had been removed.
    ASSERT_EQ(::lstat(sim.RegistrationPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(std::filesystem::read_symlink(sim.RegistrationPath()).string(), sim.LinkPath());
    EXPECT_TRUE(std::filesystem::read_symlink(sim.LinkPath()).string().starts_with("/dev/pts/"));
    const ProcessResult end = sim.Stop();
    EXPECT_EQ(end.ExitCode, 0) << end.Err;
    EXPECT_NE(::lstat(sim.RegistrationPath().c_str(), &info), 0);
    EXPECT_NE(::lstat(sim.LinkPath().c_str(), &info), 0);
}

// Program lines end with a carriage return and get no answer one by one; the single "OK" follows
// the end record.
TEST(SimulatorDownload, TakesProgramLinesAt9600AndAnswersOk) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    HostPort host(sim.LinkPath(), 9600);
    host.Send(":100000000C9434000C9446000C9446000C944600A2\r");
    host.Send(":00000001FF\r");
    EXPECT_EQ(host.ReadExactly(2), (Bytes{'O', 'K'}));
    const auto journal = sim.Journal();
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :100000000C9434000C9446000C9446000C944600A2"));
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :00000001FF"));
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD-ANSWER OK"));
}

struct DownloadCase {
    const char* Name;
    std::vector<std::string> Args;
    std::string LastLine;
    std::chrono::milliseconds AtLeast; // from the last line to the answer
};

class DownloadTiming : public ::testing::TestWithParam<DownloadCase> {};

// Checks only the shortest time allowed. The clock starts before the line is sent, so the measured
// span can't come out below the real delay.
TEST_P(DownloadTiming, AnswersOnlyAfterTheDelay) {
    SimulatorProcess sim(ScenarioPath("small.json"), GetParam().Args);
    HostPort host(sim.LinkPath(), 9600);
    const auto start = std::chrono::steady_clock::now();
    host.Send(GetParam().LastLine + "\r");
    EXPECT_EQ(host.ReadExactly(2), (Bytes{'O', 'K'}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, GetParam().AtLeast);
}

// The first row's 300 ms replace the scenario's own 100 ms, which the second row shows. The third
// line is no end record, so the silence must run out first: 500 + 100 = 600 ms.
INSTANTIATE_TEST_SUITE_P(
    EndRecordOrSilence, DownloadTiming,
    ::testing::Values(DownloadCase{"EndRecordAndCommandLineDelay",
                                   {"--download-delay", "300"},
                                   ":00000001FF",
                                   std::chrono::milliseconds(300)},
                      DownloadCase{"SRecordEnd", {}, "S9030000FC", std::chrono::milliseconds(100)},
                      // small.json: 500 ms of silence mark the end, then its 100 ms delay
                      DownloadCase{"SilenceAfterAnyLine", {}, ":10000000FF", std::chrono::milliseconds(600)}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vexasim
