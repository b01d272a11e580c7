// Protocol commands 3 and 4 through the driver: device class rule, lists,
// archive streams, value writes and the caller's buffer limits.
#include "DeviceReads.hpp"
#include "DriverTestSupport.hpp"
#include "TelegramLayer.hpp"

#include <cerrno>
#include <cstring>

namespace vexa::prot::test {
namespace {

// A stream in memory that can be told to refuse appends.
struct MemoryStream {
    std::string bytes;
    // Number of appends accepted before the stream starts to refuse; a negative value means it
    // accepts them all.
    int failAfterAppends = -1;
    int appends = 0;

    // The view points at this object, so the MemoryStream must stay in place for as long as the
    // view is used.
    TDriverStream View() { return TDriverStream{this, &Size, &Append}; }
    static int64_t Size(void* context) {
        return static_cast<int64_t>(static_cast<MemoryStream*>(context)->bytes.size());
    }
    static int32_t Append(void* context, const void* data, int32_t count) {
        auto* self = static_cast<MemoryStream*>(context);
        // Refuses before touching bytes or the count, so a test can compare the stream with
        // exactly what was accepted earlier.
        if (self->failAfterAppends >= 0 && self->appends >= self->failAfterAppends) return 1;
        ++self->appends;
        self->bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
        return 0;
    }
};

class DeviceReadTest : public DriverTest {
protected:
    void SetUp() override {
        Connect();
        // Marks where the connect traffic ends, so that WrittenSinceConnect shows only what the
        // test itself caused.
        connectBytes = serial.Written().size();
    }
    // A Kyto-20 logger's device read that leaves the Kyto-20 flag set.
    void ReadKyto20Device() {
        // Status 1 in answer to "A" makes the driver go on to "K"; the list must then close with
        // status 0 for the flag to be set.
        serial.Letter('A').StatusAnswer('1').Letter('K').Incoming("1:180.0(4711)").StatusAnswer('0');
        ASSERT_EQ(Read(RD_DEVICE, readBuffer.data()), DRV_OK);
        ASSERT_TRUE(driver.State().kyto20);
    }
    // Reads up to the first zero byte. The buffer starts out filled with 0x55, so this relies on
    // the driver having written a terminator.
    std::string Text() const { return std::string(readBuffer.data()); }
};

// A Kyto-10 "A" block with the given fields at their positions, blanks elsewhere.
std::string Kyto10ABlock() {
    std::string block(188, ' ');
    // Replaces as many characters as it inserts, so the block keeps its 188 bytes and later fields
    // do not shift. The last field covers 180 to 187, right up to the end.
    auto put = [&](std::size_t at, std::string_view text) { block.replace(at, text.size(), text); };
    put(0, "000000004711");
    put(12, "0105");
    // Day, month, year: the readout date comes out as 19990315.
    put(16, "150399");
    put(22, "101500");
    put(46, "02");
    put(86, "M]LLER      ");
    put(180, "00000000");
    return block;
}

TEST_F(DeviceReadTest, Kyto10DeviceDataFollowsItsClassLine) {
    // Starts zero-filled, so that only the three fields set below can give lines. The date here is
    // year first, unlike the one in the "A" block, and the control byte after "m3" has to come out
    // as a blank.
    std::string iBlock(146, '\0');
    iBlock.replace(6, 6, "990131");
    iBlock.replace(94, 12, "150000000001");
    iBlock.replace(134, 3, "m3\x07");
    serial.Letter('A').Incoming(Kyto10ABlock()).Letter('I').Incoming(iBlock);
    ASSERT_EQ(Read(RD_DEVICE, readBuffer.data()), DRV_OK);
    ExpectScriptFollowed();
    EXPECT_FALSE(driver.State().kyto20);
    const std::string text = Text();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that also fixes the order of the first lines.
    EXPECT_EQ(text.rfind("DEVCLASS=KYTO10\r\nDEVICE-CUR=000000004711\r\nDEVSWVERSION=0105\r\n"
                         "DATE-READOUT=19990315\r\nTIME-READOUT=101500\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\r\nCPVALUE-CUR=1\r\n"), std::string::npos);
    // Block texts are not mapped: the Vexa's "]" stays.
    EXPECT_NE(text.find("\r\nREADER=M]LLER      \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nDAYMAX-DATE-CURMTH=19990131\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nCALCFACTOR-CUR=1.5\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nDIMENSION-CUR=m3 \r\n"), std::string::npos);
    // Zero-filled fields of the "I" block give no lines.
    EXPECT_EQ(text.find("DAYMAX-VAL-CURMTH"), std::string::npos);
    // Block texts end with a line break, whereas list texts carry it only in front of each
    // telegram.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(DeviceReadTest, Kyto10DeliveryEndingWithStatusKeepsLinesSoFar) {
    serial.Letter('A').Incoming(Kyto10ABlock()).Letter('I').StatusAnswer('4');
    // A status that ends a block read comes back as the digit itself, 4 here; the same status at
    // the end of a list would give 5.
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), 4);
    EXPECT_NE(Text().find("DEVICE-CUR=000000004711"), std::string::npos);
}

TEST_F(DeviceReadTest, E1ThenSilenceAfterKGivesOneWithKyto20Class) {
    // The "K" is expected but gets no echo, so the exchange fails before any list has begun.
    serial.Letter('A').StatusAnswer('1').Expect("K");
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), 1);
    EXPECT_EQ(Text(), "DEVCLASS=KYTO20");
    EXPECT_FALSE(driver.State().kyto20);
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, KEchoedThenSilenceBeforeTheFirstTelegramGivesOne) {
    // Here the echo arrives and only the telegrams are missing; the result is the same as without
    // the echo.
    serial.Letter('A').StatusAnswer('1').Letter('K');
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), RD_NOMORE);
    EXPECT_EQ(Text(), "DEVCLASS=KYTO20");
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, KListSilentAfterATelegramIsATimeOutWithTheLinesSoFar) {
    // A cable cut on a plain RS-232 line: no hang-up, just silence.
    serial.Letter('A').StatusAnswer('1').Letter('K').Incoming("1:180.0(4711)");
    // The first telegram showed that a logger is present, so silence now may no longer be reported
    // as 1, the answer for no logger.
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), DRV_E_TIMEOUT);
    EXPECT_EQ(Text(), "DEVCLASS=KYTO20\r\n1:180.0(4711)");
    EXPECT_FALSE(driver.State().kyto20);
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, LineLostDuringTheKExchangeIsNoEmptyVexa) {
    struct Case {
        const char* name;
        bool afterATelegram;
    };
    // The same two points as in the silence tests above, but the read fails with an error instead
    // of timing out. That has to win over the rule that turns early silence into 1.
    for (const Case c : {Case{"at the echo", false}, Case{"after a telegram", true}}) {
        serial.Letter('A').StatusAnswer('1');
        if (c.afterATelegram)
            serial.Letter('K').Incoming("1:180.0(4711)");
        else
            serial.Expect("K");
        serial.FailRead(EIO);
        EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), DRV_E_LINELOST) << c.name;
        ExpectScriptFollowed();
    }
}

TEST_F(DeviceReadTest, E1ToIAfterTheABlockEndsTheKyto10RecordWithoutAskingForK) {
    serial.Letter('A').Incoming(Kyto10ABlock()).Letter('I').StatusAnswer('1');
    // Status 1 leads to "K" only in answer to "A". Once an "A" block has arrived the class is
    // settled, and the status ends the record with the lines so far.
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), RD_BLOCK_STATUS(1));
    EXPECT_EQ(Text().rfind("DEVCLASS=KYTO10\r\nDEVICE-CUR=000000004711\r\n", 0), 0u) << Text();
    EXPECT_FALSE(driver.State().kyto20);
    ExpectScriptFollowed();
    EXPECT_EQ(WrittenSinceConnect().find('K'), std::string::npos);
}

TEST_F(DeviceReadTest, Kyto20ListOfTwoTelegrams) {
    serial.Letter('A').StatusAnswer('1').Letter('K').Incoming("ab").Incoming("c").StatusAnswer('0');
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), DRV_OK);
    // Each telegram brings its own leading CR LF, so the class line needs none and the text ends
    // without one.
    EXPECT_EQ(Text(), "DEVCLASS=KYTO20\r\nab\r\nc");
    EXPECT_TRUE(driver.State().kyto20);
    // The deletion of a Kyto-20 logger uses "N".
    serial.Letter('N').Reply("+");
    EXPECT_EQ(Call(PROT_CLEARDEVICE), DRV_OK);
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, Kyto20ListEndingWithE1GivesTwo) {
    serial.Letter('A').StatusAnswer('1').Letter('K').StatusAnswer('1');
    // A list status d gives d + 1, so E1 becomes 2 and stays distinct from the 1 that stands for
    // no logger. The flag needs a list closed by E0.
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), 2);
    EXPECT_FALSE(driver.State().kyto20);
}

// Without a buffer a read must not end like a Vexa with nothing to give (1
// reads as "no logger left", 0 as an empty archive): it is refused, before
// anything is sent and without touching the logger's state.
TEST_F(DeviceReadTest, NoBufferIsRefusedNotTakenForNoLogger) {
    ReadKyto20Device();
    // Moves the mark past the device read just made, so that the check for no traffic below covers
    // the refused reads alone.
    connectBytes = serial.Written().size();
    for (const int32_t selector : {RD_UNITDATA, RD_DEVICE, RD_ARCHIVEINFO, RD_ARCHIVEDATA})
        EXPECT_EQ(Read(selector, nullptr), DRV_E_ARGUMENT) << selector;
    EXPECT_EQ(Read(RD_ARCHIVEDATA + 1, nullptr), DRV_E_SELECTOR) << "an unknown selector is named first";
    EXPECT_EQ(WrittenSinceConnect(), "");
    EXPECT_TRUE(driver.State().kyto20);
}

TEST_F(DeviceReadTest, UnknownSelector) {
    EXPECT_EQ(Read(4, readBuffer.data()), DRV_E_SELECTOR);
    EXPECT_EQ(Read(-1, readBuffer.data()), DRV_E_SELECTOR);
}

TEST_F(DeviceReadTest, UnitDataAgainThroughRead) {
    // No handshake is scripted: the read uses the open connection and asks only for the "D" block.
    serial.Letter('D').Incoming(ExampleVexaBlock());
    EXPECT_EQ(Read(RD_UNITDATA, readBuffer.data()), DRV_OK);
    EXPECT_EQ(Text(), ExampleVexaText());
}

TEST_F(DeviceReadTest, ArchiveInfoOnlyForKyto20) {
    // Nothing is scripted for this call, because without the Kyto-20 flag the driver answers 1 by
    // itself. The empty text shows that the buffer was still terminated.
    EXPECT_EQ(Read(RD_ARCHIVEINFO, readBuffer.data()), 1);
    EXPECT_EQ(Text(), "");
    ReadKyto20Device();
    serial.Letter('L').Incoming("3:A32(3)").Incoming("Datum;Zeit").StatusAnswer('0');
    EXPECT_EQ(Read(RD_ARCHIVEINFO, readBuffer.data()), DRV_OK);
    // No class line comes first here, so the text begins with the CR LF of the first telegram.
    EXPECT_EQ(Text(), "\r\n3:A32(3)\r\nDatum;Zeit");
    serial.Letter('L').StatusAnswer('5');
    EXPECT_EQ(Read(RD_ARCHIVEINFO, readBuffer.data()), 6);
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, Kyto10ArchiveStream) {
    MemoryStream stream;
    TDriverStream view = stream.View();
    serial.Letter('B').Incoming("\x01\x02").Incoming("\xFF").StatusAnswer('0');
    EXPECT_EQ(Read(RD_ARCHIVEDATA, &view), DRV_OK);
    // The start mark FF FF, then one line per telegram: its number from 1, its bytes as uppercase
    // hex, and LF CR in that order. The two bytes 01 02 give "x1=0102".
    EXPECT_EQ(stream.bytes, "\xFF\xFFx1=0102\x0A\x0Dx2=FF\x0A\x0D");
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, Kyto20ArchiveStreamAppendsWithoutSecondMark) {
    ReadKyto20Device();
    MemoryStream stream;
    TDriverStream view = stream.View();
    serial.Letter('M').Incoming("\xAB").StatusAnswer('0');
    EXPECT_EQ(Read(RD_ARCHIVEDATA, &view), DRV_OK);
    serial.Letter('M').Incoming("\x0C").StatusAnswer('5');
    EXPECT_EQ(Read(RD_ARCHIVEDATA, &view), 6);
    // A Kyto-20 stream starts with LF CR instead of FF FF. The second read finds the stream
    // already filled and adds no mark, but its line numbers start again at x1.
    EXPECT_EQ(stream.bytes, "\x0A\x0Dx1=AB\x0A\x0Dx1=0C\x0A\x0D");
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, ArchiveStatusResults) {
    struct Case {
        char digit;
        int32_t expected;
    };
    for (const Case c : {Case{'1', 2}, Case{'4', 5}, Case{'5', 6}}) {
        MemoryStream stream;
        TDriverStream view = stream.View();
        serial.Letter('B').StatusAnswer(c.digit);
        EXPECT_EQ(Read(RD_ARCHIVEDATA, &view), c.expected);
        // The start mark is not written until a telegram arrives, so a list that holds only a
        // status leaves the stream empty.
        EXPECT_EQ(stream.bytes, "");
    }
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, ArchiveChecksumFailuresGivePlain15) {
    MemoryStream stream;
    TDriverStream view = stream.View();
    serial.Letter('B').Incoming("\x01");
    // Four corrupt copies use up kMaxAttempts; with fewer, the driver would go on waiting for a
    // good repetition.
    for (int i = 0; i < 4; ++i)
        serial.IncomingCorrupt("\x02");
    // List reads pass the positive code on as it is, while block requests turn it into a negative
    // result. The line stored before the failure stays.
    EXPECT_EQ(Read(RD_ARCHIVEDATA, &view), kChecksumFailed);
    EXPECT_EQ(stream.bytes, "\xFF\xFFx1=01\x0A\x0D");
}

TEST_F(DeviceReadTest, LineLostMidStreamIsNoStatusResult) {
    // EIO is 5 and ENXIO 6, the values of "store anyway" and "logger
    // finished": the read must end with the lost line instead.
    for (const int32_t error : {EIO, ENXIO}) {
        MemoryStream stream;
        TDriverStream view = stream.View();
        // The error comes after a good telegram, so it strikes while the list is running and a
        // line is already stored.
        serial.Letter('B').Incoming("\x01").FailRead(error);
        EXPECT_EQ(Read(RD_ARCHIVEDATA, &view), DRV_E_LINELOST) << error;
        EXPECT_EQ(stream.bytes, "\xFF\xFFx1=01\x0A\x0D");
        ExpectScriptFollowed();
    }
}

TEST_F(DeviceReadTest, FailingAppendGivesMinus30) {
    struct Case {
        // The start mark is the first append and each line one more. With 2, the mark and line x1
        // are accepted and line x2 is refused.
        int failAfterAppends;
        const char* telegrams; // one telegram per byte
        std::string streamAfter;
    };
    const Case cases[] = {
        {0, "\x01", ""},                          // the start mark is refused
        {1, "\x01", "\xFF\xFF"},                  // the first line is refused
        {2, "\x01\x02", "\xFF\xFFx1=01\x0A\x0D"}, // a later line is refused
    };
    for (const Case& c : cases) {
        MemoryStream stream;
        stream.failAfterAppends = c.failAfterAppends;
        TDriverStream view = stream.View();
        // No status answer is scripted, since a refused append ends the list at once.
        serial.Letter('B');
        for (const char* t = c.telegrams; *t != '\0'; ++t)
            serial.Incoming(std::string(1, *t));
        EXPECT_EQ(Read(RD_ARCHIVEDATA, &view), DRV_E_LINE) << c.failAfterAppends;
        EXPECT_EQ(stream.bytes, c.streamAfter);
        ExpectScriptFollowed();
    }
}

TEST_F(DeviceReadTest, StreamWithoutSizeIsAFailingStream) {
    // Without a size function the driver cannot tell whether the stream is empty; this has to end
    // as a stream failure and not in a call through a null pointer.
    TDriverStream broken{nullptr, nullptr, nullptr};
    serial.Letter('B').Incoming("\x01");
    EXPECT_EQ(Read(RD_ARCHIVEDATA, &broken), DRV_E_LINE);
}

// A global because the progress callback is a plain function pointer and cannot carry captured
// state.
int32_t g_cancelAt = 0;
int32_t CancellingProgress(int32_t, void*, int32_t* len, int32_t*) {
    // The driver passes the block counter through len, so the read is cancelled when the chosen
    // block is about to be fetched.
    return *len == g_cancelAt ? DRV_E_ABORT : 0;
}

TEST_F(DeviceReadTest, CancelledArchiveKeepsLinesReceivedBefore) {
    MemoryStream stream;
    TDriverStream view = stream.View();
    g_cancelAt = 2;
    // One telegram is enough: the callback is asked with counter 2 before the second is received,
    // and its refusal ends the list there.
    serial.Letter('B').Incoming("\x01");
    EXPECT_EQ(Read(RD_ARCHIVEDATA, &view, &CancellingProgress), DRV_E_ABORT);
    EXPECT_EQ(stream.bytes, "\xFF\xFFx1=01\x0A\x0D");
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, Kyto10DeviceBlocksAskTheProgressCallbackBeforeEachBlock) {
    // A cancel after the "A" block: the "I" block is never asked for.
    g_cancelAt = 2;
    serial.Letter('A').Incoming(Kyto10ABlock());
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data(), &CancellingProgress), DRV_E_ABORT);
    ExpectScriptFollowed();
    EXPECT_NE(Text().find("DEVICE-CUR=000000004711"), std::string::npos) << "the lines so far stay";

    // A cancel before the first block asks the Vexa nothing.
    g_cancelAt = 1;
    const std::string sent = WrittenSinceConnect();
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data(), &CancellingProgress), DRV_E_ABORT);
    EXPECT_EQ(WrittenSinceConnect(), sent);
}

// ---- Buffer limits ----

TEST_F(DeviceReadTest, ListLongerThanTheReadBufferIsCutAndReported) {
    ReadKyto20Device();
    serial.Letter('L');
    // 30 lines of 2 + 200 bytes make 6060, well over the 4096 characters that fit. The driver must
    // keep reading to the status answer even after the text is full, or the rest would be left on
    // the line.
    for (int i = 0; i < 30; ++i)
        serial.Incoming(std::string(200, static_cast<char>('A' + i % 26)));
    serial.StatusAnswer('0');
    EXPECT_EQ(Read(RD_ARCHIVEINFO, readBuffer.data()), DRV_E_TELEGRAM);
    // The whole list was taken from the Vexa, the text fills the buffer exactly.
    ExpectScriptFollowed();
    EXPECT_EQ(readBuffer[PROT_READ_BUFSIZE - 1], '\0');
    EXPECT_EQ(std::strlen(readBuffer.data()), static_cast<std::size_t>(PROT_READ_BUFSIZE - 1));
    EXPECT_EQ(std::string(readBuffer.data(), 4), "\r\nAA");
}

TEST_F(DeviceReadTest, Kyto20DeviceListCutIsReportedAndNoKyto20FlagSet) {
    serial.Letter('A').StatusAnswer('1').Letter('K');
    // The class line takes 15 characters and each telegram 202: 20 telegrams give 4055 and would
    // fit, the 21st brings 4257 and is cut.
    for (int i = 0; i < 21; ++i)
        serial.Incoming(std::string(200, 'x'));
    serial.StatusAnswer('0');
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data()), DRV_E_TELEGRAM);
    // The closing E0 alone is not enough; a list that was cut does not count as a successful
    // device read.
    EXPECT_FALSE(driver.State().kyto20);
    EXPECT_EQ(std::strlen(readBuffer.data()), static_cast<std::size_t>(PROT_READ_BUFSIZE - 1));
    EXPECT_EQ(Text().rfind("DEVCLASS=KYTO20\r\nxx", 0), 0u);
}

TEST_F(DeviceReadTest, ListThatFitsExactlyIsNotCut) {
    ReadKyto20Device();
    // 2 + 255 bytes per line; 15 lines and one shorter make 4096 bytes.
    serial.Letter('L');
    for (int i = 0; i < 15; ++i)
        serial.Incoming(std::string(255, 'y'));
    // The 15 full lines take 3855 bytes, which leaves 241: CR LF and 239 characters. One more
    // would turn the result into DRV_E_TELEGRAM.
    serial.Incoming(std::string(4096 - 15 * 257 - 2, 'z'));
    serial.StatusAnswer('0');
    EXPECT_EQ(Read(RD_ARCHIVEINFO, readBuffer.data()), DRV_OK);
    EXPECT_EQ(std::strlen(readBuffer.data()), 4096u);
}

TEST_F(DeviceReadTest, BlockTextCutToSmallBufferStillEndsInZero) {
    // Driver calls pass no buffer size, so a smaller buffer can be tried only by calling
    // ReadUnitData directly, over the same scripted line.
    LowerDriver lower(&FakeSerial::Proc);
    TelegramLayer telegrams(lower);
    serial.Letter('D').Incoming(ExampleVexaBlock());
    // 40 bytes hold 39 characters and the terminator. The fill is not zero, so a missing
    // terminator would not go unnoticed.
    std::vector<char> small(40, '\x55');
    EXPECT_EQ(ReadUnitData(telegrams, small.data(), small.size()), DRV_E_TELEGRAM);
    EXPECT_EQ(std::string(small.data()), std::string(ExampleVexaText()).substr(0, 39));
    ExpectScriptFollowed();
}

// ---- Value writes ----

TEST_F(DeviceReadTest, ValueWriteIoSign) {
    // 300 does not fit in one byte and is refused before even the letter is sent.
    EXPECT_EQ(Call(DRV_WRITE, const_cast<char*>("300"), WV_IOSIGN), DRV_E_VALUE);
    EXPECT_EQ(WrittenSinceConnect(), "");
    serial.Letter('Y').Outgoing("0A");
    EXPECT_EQ(Call(DRV_WRITE, const_cast<char*>("10"), WV_IOSIGN), DRV_OK);
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, ValueWriteReaderIsPaddedToTwelve) {
    // Six characters and six blanks: the reader field always goes out at its full width.
    serial.Letter('F').Outgoing("TOUR 7      ");
    EXPECT_EQ(Call(DRV_WRITE, const_cast<char*>("TOUR 7"), WV_READER), DRV_OK);
    ExpectScriptFollowed();
}

TEST_F(DeviceReadTest, ValueWriteIndexAboveSixOrUnreadableValue) {
    EXPECT_EQ(Call(DRV_WRITE, const_cast<char*>("1"), 7), DRV_E_VALUE);
    EXPECT_EQ(Call(DRV_WRITE, const_cast<char*>("kein Datum"), WV_DATETIME), DRV_E_VALUE);
    // Null data is refused here just like text that is no number.
    EXPECT_EQ(Call(DRV_WRITE, nullptr, WV_SERIALNO), DRV_E_VALUE);
    EXPECT_EQ(WrittenSinceConnect(), "");
}

TEST_F(DeviceReadTest, ValueWriteNotAcknowledgedGivesMinus16) {
    serial.Letter('X');
    // The letter is exchanged once and only the telegram is repeated. After kMaxAttempts answers
    // of "-" the write gives up, and the positive code becomes DRV_E_NOACK.
    for (int i = 0; i < 4; ++i)
        serial.Expect(TelegramBytes("S")).Reply("-");
    EXPECT_EQ(Call(DRV_WRITE, const_cast<char*>("1"), WV_RIGHTS), DRV_E_NOACK);
    ExpectScriptFollowed();
}

} // namespace
} // namespace vexa::prot::test
