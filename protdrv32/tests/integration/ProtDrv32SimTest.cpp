// Both driver libraries, loaded as the program loads them, against the
// simulated Vexa on a real pseudo-terminal.
#include "DriverPair.hpp"
#include "ExampleVexa.hpp"
#include "SimulatorProcess.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vexa::prot::integration {
namespace {

// A fragment without outer braces; Scenario supplies them together with the logger list.
const char* const kVexaJson = R"json("vexa": {
    "VEXASERIALNO": "000000012345", "VEXAREADER": "TOUR 7      ", "VEXAZUTCODE": "00001234",
    "VEXADATE": "241299", "VEXATIME": "235959", "VEXASWVERSION": "1.23", "VEXARIGHTS": 1,
    "VEXAIOSIGN": "1F", "NUMBER6": "000042", "clock": "fixed"})json";

// The argument is a comma-separated list of JSON objects that goes between the brackets unchanged,
// so an empty string gives a Vexa without loggers.
std::string Scenario(const std::string& loggers) {
    return std::string("{") + kVexaJson + R"json(, "delete_delay_ms": 0, "loggers": [)json" + loggers + "]}";
}

// One Kyto-10 and one Kyto-20 logger with two archives.
const char* const kKyto10Logger = R"json({"class": "KYTO10",
    "data": {"DEVICE-CUR": "000000004711", "DEVSWVERSION": "0210", "DATE-READOUT": "150324",
             "TIME-READOUT": "093012", "CPVALUE-CUR": "03", "READER": "M<ller",
             "DAYMAX-DATE-CURMTH": "790102", "CALCFACTOR-CUR": "123456789902", "DIMENSION-CUR": "m3"},
    "values": [1, 2, 255, 256, 65535], "values_per_telegram": 2})json";
// Two archives, with two records and one. CompleteReadOfEveryLoggerAndArchive therefore expects
// two successful RD_ARCHIVEINFO reads and a third that ends the logger.
const char* const kKyto20Logger = R"json({"class": "KYTO20",
    "data_sets": ["1:180.0(4712)", "1:181.0(KYTO20)", "1:182.0(M<ller)"],
    "archives": [
      {"info": ["1:A01.0(1)", "1:A32.0(3)"], "columns": "(Nr)(Wert)", "units": "()(m3)",
       "formats": "(0)(2)", "types": "(4)(4)", "records": ["0000000100003039", "00000002ABCDEF01"]},
      {"info": ["2:A32.0(7)"], "columns": "(Nr)", "units": "()", "formats": "(0)", "types": "(4)",
       "records": ["FF"]}],
    "end_status": 5
})json";

// Gives an empty string when nothing matches, so a comparison with the expected line fails and
// shows the gap. Searching with rfind from position 0 can match only at the start of the line.
std::string FirstLine(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return line;
    return {};
}
long CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Collects what the driver writes to a stream. The view holds a plain pointer to this object as
// its context, so the object must stay in place and outlive each read that uses the view.
struct MemoryStream {
    std::string bytes;
    TDriverStream View() { return TDriverStream{this, &Size, &Append}; }
    static int64_t Size(void* c) { return static_cast<int64_t>(static_cast<MemoryStream*>(c)->bytes.size()); }
    static int32_t Append(void* c, const void* data, int32_t count) {
        static_cast<MemoryStream*>(c)->bytes.append(static_cast<const char*>(data),
                                                    static_cast<std::size_t>(count));
        return 0;
    }
};

class ProtDrv32Sim : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The driver library reads the regional settings of the process
        // locale when it is loaded, as in the program.
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    }
    // GTEST_SKIP in SetUp also keeps the test body from running, so Start is never reached without
    // the binaries.
    void SetUp() override {
        for (const char* binary : {"serdrv32.so", "protdrv32.so", "vexasim"})
            if (!testsupport::FileExists(testsupport::BinDir() + "/" + binary))
                GTEST_SKIP() << binary << " is not built in '" << testsupport::BinDir() << "'";
    }

    // The simulator has to come first because its link path is the port the drivers open. A failed
    // assertion here leaves only this function, not the test that called it.
    void Start(const std::string& scenario, const std::vector<std::string>& faults = {},
               TIdleFunc idle = nullptr) {
        sim = std::make_unique<testsupport::SimulatorProcess>(testsupport::ScenarioText{scenario}, faults);
        drivers = std::make_unique<DriverPair>(sim->LinkPath(), idle);
        ASSERT_EQ(drivers->serialOpenResult, DRV_OK);
        ASSERT_EQ(drivers->attachResult, DRV_OK);
    }
    int32_t Connect() { return drivers->Protocol(DRV_OPEN, openBuffer.data()); }
    // The selector travels in through the length argument, and the fourth argument points at a
    // null procedure pointer. That slot has to be as wide as a pointer, which the int32_t aux of
    // DriverPair::Protocol need not be, so the driver entry is called directly.
    int32_t ReadSelector(int32_t selector, void* data) {
        TDriverProc none = nullptr;
        int32_t len = selector;
        return drivers->protocol.Proc()(DRV_READ, data, &len, reinterpret_cast<int32_t*>(&none));
    }
    // The code comes back in aux, not in the result. Reading it also clears it:
    // ConnectReadsVexaDataAndCloseSendsEndMark expects DRV_E_STILLOPEN first and 0 on the next
    // call.
    int32_t LastError() { return CallDriver(drivers->protocol.Proc(), DRV_STATUS).aux; }
    std::string Text() const { return readBuffer.data(); }

    // Declared before the drivers and so destroyed after them: the closing commands in ~DriverPair
    // still find the simulator at the other end of the line.
    std::unique_ptr<testsupport::SimulatorProcess> sim;
    std::unique_ptr<DriverPair> drivers;
    // Both buffers start zero-filled and are reused by later reads in the same test. Text stops at
    // the first zero byte, so it sees only the current text as long as the driver terminates it.
    std::vector<char> openBuffer = std::vector<char>(PROT_OPEN_BUFSIZE);
    std::vector<char> readBuffer = std::vector<char>(PROT_READ_BUFSIZE);
};

TEST_F(ProtDrv32Sim, ConnectReadsVexaDataAndCloseSendsEndMark) {
    Start(Scenario(""));
    ASSERT_EQ(Connect(), DRV_OK);
    EXPECT_STREQ(openBuffer.data(), test::ExampleVexaText());
    EXPECT_EQ(drivers->Protocol(PROT_ISOPEN), DRV_OK);
    EXPECT_EQ(drivers->Protocol(PROT_LINKCHECK), DRV_OK);
    // Detach and shut down are refused while connected.
    EXPECT_EQ(drivers->Protocol(DRV_DETACH), DRV_E_STILLOPEN);
    EXPECT_EQ(drivers->Protocol(DRV_DONE), DRV_E_STILLOPEN);
    EXPECT_EQ(LastError(), DRV_E_STILLOPEN);
    EXPECT_EQ(LastError(), 0);

    EXPECT_EQ(drivers->Protocol(DRV_CLOSE), DRV_OK);
    const auto journal = sim->WaitForJournalPrefix("END ");
    EXPECT_EQ(CountPrefix(journal, "PROBE"), 6); // handshake and link check
    EXPECT_EQ(FirstLine(journal, "LETTER "), "LETTER D");
    EXPECT_EQ(drivers->Protocol(PROT_ISOPEN), DRV_E_NOTOPEN);
}

TEST_F(ProtDrv32Sim, AttachRefusesSerialDriverWithoutOpenPort) {
    Start(Scenario(""));
    ASSERT_EQ(drivers->Serial(DRV_CLOSE), DRV_OK);
    // Start has already attached the serial driver. After this second DRV_INIT and the refused
    // attach no lower driver is left, which is why the open below expects DRV_E_NOLOWER.
    EXPECT_EQ(drivers->Protocol(DRV_INIT), DRV_OK);
    EXPECT_EQ(drivers->Protocol(DRV_ATTACH, reinterpret_cast<void*>(drivers->serial.Proc())),
              DRV_E_LOWERSTATE);
    EXPECT_EQ(drivers->Protocol(DRV_OPEN, openBuffer.data()), DRV_E_NOLOWER);
    EXPECT_EQ(drivers->Protocol(DRV_ATTACH, nullptr), DRV_E_NOENTRY);
}

TEST_F(ProtDrv32Sim, ValueWritesReachTheVexa) {
    Start(Scenario(""));
    ASSERT_EQ(Connect(), DRV_OK);
    // The sign is given in decimal and sent as two hex digits, so 10 goes out as 0A, while 300
    // does not fit in one byte. The refused value must leave no trace in the journal list below.
    EXPECT_EQ(drivers->Protocol(DRV_WRITE, const_cast<char*>("300"), WV_IOSIGN), DRV_E_VALUE);
    EXPECT_EQ(drivers->Protocol(DRV_WRITE, const_cast<char*>("10"), WV_IOSIGN), DRV_OK);
    // Short names are padded with blanks to 12 characters: the six of TOUR 8 are followed by six
    // blanks, both on the line and when read back.
    EXPECT_EQ(drivers->Protocol(DRV_WRITE, const_cast<char*>("TOUR 8"), WV_READER), DRV_OK);
    // Sent as two digits per field, day first: 01.02.2003 04:05:06 becomes 010203040506. The full
    // year returns when the data is read again.
    EXPECT_EQ(drivers->Protocol(DRV_WRITE, const_cast<char*>("01.02.2003 04:05:06"), WV_DATETIME), DRV_OK);
    EXPECT_EQ(drivers->Protocol(DRV_WRITE, const_cast<char*>("0"), WV_RIGHTS), DRV_OK);

    // The next "D" shows what was written.
    ASSERT_EQ(ReadSelector(RD_UNITDATA, readBuffer.data()), DRV_OK);
    EXPECT_NE(Text().find("VEXAIOSIGN=10\r\n"), std::string::npos) << Text();
    EXPECT_NE(Text().find("VEXAREADER=TOUR 8      \r\n"), std::string::npos);
    EXPECT_NE(Text().find("VEXADATE=01.02.2003\r\nVEXATIME=04:05:06\r\n"), std::string::npos);
    EXPECT_NE(Text().find("VEXARIGHTS=0\r\n"), std::string::npos);

    const auto journal = sim->Journal();
    const std::vector<std::string> expected{"WRITE Y 0A", "WRITE F TOUR 8      ", "WRITE H 010203040506",
                                            "WRITE X s"};
    std::vector<std::string> writes;
    // The bare prefix also matches WRITE-UNACKED lines, so a write that had to be repeated would
    // break the comparison, as would a different order.
    for (const std::string& line : journal)
        if (line.rfind("WRITE", 0) == 0) writes.push_back(line);
    EXPECT_EQ(writes, expected);
}

TEST_F(ProtDrv32Sim, E1ThenSilenceAfterKGivesOneWithKyto20Class) {
    Start(Scenario(kKyto20Logger), {"--no-echo", "K"});
    ASSERT_EQ(Connect(), DRV_OK);
    // The class is already in the buffer although the read returns 1, and no line end follows it.
    // The result alone does not show this, since 1 is also accepted as the end of the loggers in
    // the complete read.
    EXPECT_EQ(ReadSelector(RD_DEVICE, readBuffer.data()), 1);
    EXPECT_EQ(Text(), "DEVCLASS=KYTO20");
}

TEST_F(ProtDrv32Sim, ChecksumFaultsAreRecoveredUpToThreeTimes) {
    // A fault such as 1x3 spoils telegram 1 three times. Each bad copy costs one NAK, so 1x3
    // succeeds on the fourth copy after 3 NAKs, while 1x4 spoils that copy too and the connect
    // fails after 4.
    struct Case {
        const char* fault;
        int32_t expected;
        long naks;
    };
    // The "D" block is the first telegram the Vexa sends.
    for (const Case c : {Case{"1x1", DRV_OK, 1}, Case{"1x3", DRV_OK, 3}, Case{"1x4", DRV_E_CHECKSUM, 4}}) {
        SCOPED_TRACE(c.fault);
        // Start replaces the simulator before the drivers. Without this reset the old simulator
        // would end under drivers still attached to it, and the old pair would run its closing
        // commands after the new pair had been set up.
        drivers.reset();
        Start(Scenario(""), {"--bad-checksum", c.fault});
        EXPECT_EQ(Connect(), c.expected);
        if (c.expected == DRV_OK) {
            EXPECT_STREQ(openBuffer.data(), test::ExampleVexaText());
        }
        EXPECT_EQ(LastError(), c.expected);
        EXPECT_EQ(CountPrefix(sim->WaitForJournalCount("NAK D", static_cast<size_t>(c.naks)), "NAK D"),
                  c.naks);
    }
}

TEST_F(ProtDrv32Sim, ArchiveChecksumFailuresGivePlain15) {
    // Telegrams: 1 "D", 2 and 3 the "A" and "I" blocks, 4.. the archive.
    Start(Scenario(kKyto10Logger), {"--bad-checksum", "5x4"});
    ASSERT_EQ(Connect(), DRV_OK);
    ASSERT_EQ(ReadSelector(RD_DEVICE, readBuffer.data()), DRV_OK);
    MemoryStream stream;
    TDriverStream view = stream.View();
    EXPECT_EQ(ReadSelector(RD_ARCHIVEDATA, &view), 15);
    // The values 1 and 2 from the first telegram stay in the stream despite the error. In these
    // literals the x after a hex escape is no hex digit and so ends the escape; a digit or a
    // letter from A to F there would be taken into it.
    EXPECT_EQ(stream.bytes, "\xFF\xFFx1=00010002\x0A\x0D");
}

TEST_F(ProtDrv32Sim, UnacknowledgedValueWriteGivesMinus16) {
    // Withholds the acknowledgement of the first write four times: the first attempt and three
    // repeats.
    Start(Scenario(""), {"--no-ack", "1x4"});
    ASSERT_EQ(Connect(), DRV_OK);
    EXPECT_EQ(drivers->Protocol(DRV_WRITE, const_cast<char*>("TOUR 9"), WV_READER), DRV_E_NOACK);
    EXPECT_EQ(CountPrefix(sim->WaitForJournalCount("WRITE-UNACKED F", 4u), "WRITE-UNACKED F"), 4);
    // A plain WRITE line stands for an acknowledged write. This prefix does not match
    // WRITE-UNACKED F, so the two counts do not overlap.
    EXPECT_EQ(CountPrefix(sim->Journal(), "WRITE F"), 0);
}

TEST_F(ProtDrv32Sim, SilenceInsideTelegramGivesTimeout) {
    // Five "+", the echo "D", then two bytes of the block.
    Start(Scenario(""), {"--silence-after", "8"});
    EXPECT_EQ(Connect(), DRV_E_TIMEOUT);
    EXPECT_EQ(drivers->Protocol(PROT_ISOPEN), DRV_E_NOTOPEN);
}

TEST_F(ProtDrv32Sim, WrongEchoIsRejectedAndLetterSentAgain) {
    // Letters: 1 is the "D" of the connect.
    Start(Scenario(""), {"--wrong-echo", "1x2"});
    ASSERT_EQ(Connect(), DRV_OK);
    EXPECT_STREQ(openBuffer.data(), test::ExampleVexaText());
    EXPECT_EQ(CountPrefix(sim->WaitForJournalCount("ECHO-REJECTED D", 2u), "ECHO-REJECTED D"), 2);
}

// Global because the idle function is a plain function pointer without a context argument. A test
// that uses it must reset it first.
int32_t g_idleCalls = 0;
int32_t CancellingIdle() {
    ++g_idleCalls;
    // A result other than zero asks the driver to give up the wait.
    return 1;
}

TEST_F(ProtDrv32Sim, HandshakeCancelledByIdleFunctionGivesMinus24) {
    g_idleCalls = 0;
    Start(Scenario(""), {}, &CancellingIdle);
    EXPECT_EQ(Connect(), DRV_E_NOTOPEN);
    EXPECT_GT(g_idleCalls, 0);
    // The cancel takes effect during the handshake, before the D request goes out.
    EXPECT_EQ(CountPrefix(sim->Journal(), "LETTER"), 0);
}

TEST_F(ProtDrv32Sim, HandshakeWithSilentVexaGivesMinus24) {
    // About 8.5 seconds: the drain and four probe cycles of 2 seconds.
    Start(Scenario(""), {"--silence-after", "0"});
    EXPECT_EQ(Connect(), DRV_E_NOTOPEN);
    EXPECT_EQ(LastError(), DRV_E_NOTOPEN);
    // A failed open leaves nothing to close, so the close is refused with the same code.
    EXPECT_EQ(drivers->Protocol(DRV_CLOSE), DRV_E_NOTOPEN);
}

TEST_F(ProtDrv32Sim, CompleteReadOfEveryLoggerAndArchive) {
    Start(Scenario(std::string(kKyto10Logger) + "," + kKyto20Logger));
    ASSERT_EQ(Connect(), DRV_OK);

    // Kyto-10: common data, one archive, deletion.
    ASSERT_EQ(ReadSelector(RD_DEVICE, readBuffer.data()), DRV_OK);
    const std::string kyto10 = Text();
    // DATE-READOUT is stored day first and turned round: 150324 becomes 20240315.
    EXPECT_EQ(kyto10.rfind("DEVCLASS=KYTO10\r\nDEVICE-CUR=000000004711\r\nDEVSWVERSION=0210\r\n"
                           "DATE-READOUT=20240315\r\nTIME-READOUT=093012\r\n",
                           0),
              0u)
        << kyto10;
    // DAYMAX-DATE-CURMTH is stored year first, unlike DATE-READOUT, and gets the century 20, so
    // 790102 becomes 20790102. The reader name keeps its < here, whereas the Kyto-20 text below
    // has it converted.
    for (const char* line :
         {"\r\nCPVALUE-CUR=10\r\n", "\r\nREADER=M<ller\r\n", "\r\nDAYMAX-DATE-CURMTH=20790102\r\n",
          "\r\nCALCFACTOR-CUR=0.0012345678\r\n", "\r\nDIMENSION-CUR=m3\r\n"})
        EXPECT_NE(kyto10.find(line), std::string::npos) << line;
    MemoryStream series;
    TDriverStream seriesView = series.View();
    ASSERT_EQ(ReadSelector(RD_ARCHIVEDATA, &seriesView), DRV_OK);
    // Five values at two per telegram make three lines, the last with a single value. Each value
    // is four hex digits: 255 is 00FF, 256 is 0100 and 65535 is FFFF.
    EXPECT_EQ(series.bytes, "\xFF\xFFx1=00010002\x0A\x0Dx2=00FF0100\x0A\x0Dx3=FFFF\x0A\x0D");
    ASSERT_EQ(drivers->Protocol(PROT_CLEARDEVICE), DRV_OK);

    // Kyto-20: data-set list, two archives, the end of the logger, deletion.
    ASSERT_EQ(ReadSelector(RD_DEVICE, readBuffer.data()), DRV_OK);
    // The < of the scenario arrives as the byte E4. Line ends stand between the lines only, with
    // none after the last.
    EXPECT_EQ(Text(), "DEVCLASS=KYTO20\r\n1:180.0(4712)\r\n1:181.0(KYTO20)\r\n1:182.0(M\xE4ller)");

    ASSERT_EQ(ReadSelector(RD_ARCHIVEINFO, readBuffer.data()), DRV_OK);
    // The info lines come first, then columns, units, formats and types, each after a line end, so
    // the text also begins with one.
    EXPECT_EQ(Text(), "\r\n1:A01.0(1)\r\n1:A32.0(3)\r\n(Nr)(Wert)\r\n()(m3)\r\n(0)(2)\r\n(4)(4)");
    MemoryStream first;
    TDriverStream firstView = first.View();
    ASSERT_EQ(ReadSelector(RD_ARCHIVEDATA, &firstView), DRV_OK);
    // Kyto-20 records are passed on as their hex text and numbered from x1 in each archive. The
    // stream opens with a line end where Kyto-10 has the two FF bytes.
    EXPECT_EQ(first.bytes, "\x0A\x0Dx1=0000000100003039\x0A\x0Dx2=00000002ABCDEF01\x0A\x0D");

    ASSERT_EQ(ReadSelector(RD_ARCHIVEINFO, readBuffer.data()), DRV_OK);
    EXPECT_EQ(Text(), "\r\n2:A32.0(7)\r\n(Nr)\r\n()\r\n(0)\r\n(4)");
    MemoryStream second;
    TDriverStream secondView = second.View();
    ASSERT_EQ(ReadSelector(RD_ARCHIVEDATA, &secondView), DRV_OK);
    EXPECT_EQ(second.bytes, "\x0A\x0Dx1=FF\x0A\x0D");

    EXPECT_EQ(ReadSelector(RD_ARCHIVEINFO, readBuffer.data()), 6); // E5 ends the logger
    ASSERT_EQ(drivers->Protocol(PROT_CLEARDEVICE), DRV_OK);

    // No logger left.
    const int32_t last = ReadSelector(RD_DEVICE, readBuffer.data());
    EXPECT_TRUE(last == 1 || last == 2) << last;

    EXPECT_EQ(drivers->Protocol(DRV_CLOSE), DRV_OK);
    const auto journal = sim->WaitForJournalPrefix("END ");
    // Each deletion names the logger that was read: 4711 comes from DEVICE-CUR, 4712 from data set
    // 1:180.0.
    EXPECT_EQ(FirstLine(journal, "DELETE C"), "DELETE C 000000004711");
    EXPECT_EQ(FirstLine(journal, "DELETE N"), "DELETE N 4712");
    EXPECT_EQ(CountPrefix(journal, "NAK"), 0);
}

// The readout's order of commands over the whole demo scenario: every logger
// is read to its end and deleted, and nothing outgrows the program's buffers.
TEST_F(ProtDrv32Sim, ReadsEveryLoggerOfTheDemoScenario) {
    const std::string json = testsupport::ReadFile(testsupport::ScenarioPath("demo.json"));
    const auto loggers = nlohmann::json::parse(json).at("loggers");
    Start(json);
    ASSERT_EQ(Connect(), DRV_OK);

    std::size_t read = 0;
    for (;;) {
        const int32_t device = ReadSelector(RD_DEVICE, readBuffer.data());
        if (device == 1 || device == 2) break;
        ASSERT_EQ(device, DRV_OK);
        // Stops the test before the index into the scenario can run past its end, should the
        // driver report more loggers than there are.
        ASSERT_LT(read, loggers.size());
        const bool kyto20 = Text().rfind("DEVCLASS=KYTO20", 0) == 0;
        EXPECT_EQ(kyto20, loggers[read].at("class") == "KYTO20") << read;
        if (kyto20) {
            std::size_t archives = 0;
            // Any result other than DRV_OK ends this loop, an error included. The archive count
            // checked after it is what reveals a readout that stopped early.
            while (ReadSelector(RD_ARCHIVEINFO, readBuffer.data()) == DRV_OK) {
                MemoryStream stream;
                TDriverStream view = stream.View();
                ASSERT_EQ(ReadSelector(RD_ARCHIVEDATA, &view), DRV_OK);
                const auto records = loggers[read].at("archives").at(archives).at("records").size();
                // Each record is written as x, its number and an equals sign, and the hex data
                // holds no x, so counting that letter counts the records.
                EXPECT_EQ(static_cast<std::size_t>(std::count(stream.bytes.begin(), stream.bytes.end(), 'x')),
                          records);
                ++archives;
            }
            EXPECT_EQ(archives, loggers[read].at("archives").size());
        } else {
            MemoryStream stream;
            TDriverStream view = stream.View();
            ASSERT_EQ(ReadSelector(RD_ARCHIVEDATA, &view), DRV_OK);
            EXPECT_EQ(stream.bytes.substr(0, 2), "\xFF\xFF");
        }
        ASSERT_EQ(drivers->Protocol(PROT_CLEARDEVICE), DRV_OK);
        ++read;
    }
    EXPECT_EQ(read, loggers.size());
    EXPECT_EQ(drivers->Protocol(DRV_CLOSE), DRV_OK);
    // The prefix covers both DELETE C and DELETE N, so loggers of both classes are counted.
    EXPECT_EQ(CountPrefix(sim->WaitForJournalPrefix("END "), "DELETE "), static_cast<long>(loggers.size()));
}

} // namespace
} // namespace vexa::prot::integration
