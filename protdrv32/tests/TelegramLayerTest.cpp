// The byte-level exchanges against a scripted serial driver.
#include "TelegramLayer.hpp"

#include "FakeSerial.hpp"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa::prot {
namespace {

using test::FakeSerial;
using test::TelegramBytes;

class TelegramLayerTest : public ::testing::Test {
protected:
    // Declared first, so the fake is already the target of FakeSerial::Proc when the two layers
    // above it are built, and is destroyed after them.
    FakeSerial serial;
    LowerDriver lower{&FakeSerial::Proc};
    TelegramLayer telegrams{lower};

    void ExpectScriptFollowed() {
        EXPECT_TRUE(serial.ScriptDone());
        // The message is evaluated just when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(serial.Mismatches().empty()) << serial.Mismatches().front();
    }
    long Count(char c) const { return std::count(serial.Written().begin(), serial.Written().end(), c); }
};

TEST(TelegramChecksum, SumsDataBytesAsSixteenBits) {
    const std::string abc = "abc";
    EXPECT_EQ(TelegramChecksum(reinterpret_cast<const uint8_t*>(abc.data()), abc.size()), 0x0126);
    EXPECT_EQ(TelegramChecksum(nullptr, 0), 0);
    const std::vector<uint8_t> full(255, 0xFF);
    // The largest possible telegram, 255 times 255, sums to 65025 or FE01 hex, so a 16-bit
    // checksum cannot overflow.
    EXPECT_EQ(TelegramChecksum(full.data(), full.size()), 0xFE01);
}

TEST_F(TelegramLayerTest, ReceivesTelegramAndAcknowledges) {
    // Written out byte by byte to check the layout without the help of TelegramBytes. The literal
    // is split after 03 because a, b and c are hex digits and would be read as part of the escape.
    serial
        .Reply("\x03"
               "abc%\x01\x26\r\n")
        .Expect("+");
    Telegram telegram;
    ASSERT_EQ(telegrams.ReceiveTelegram(5000, telegram), DRV_OK);
    EXPECT_EQ(telegram.Bytes(), "abc");
    // Data is followed by a zero byte that the length does not count.
    EXPECT_EQ(telegram.data[3], 0);
    ExpectScriptFollowed();
    // The caller's time-out for the length byte, then the inter-byte one.
    EXPECT_EQ(serial.Timeouts(), (std::vector<int32_t>{5000, 1000}));
}

TEST_F(TelegramLayerTest, EmptyTelegramAndFullTelegram) {
    const std::string full(255, '\xFF');
    serial.Incoming("").Incoming(full);
    Telegram telegram;
    ASSERT_EQ(telegrams.ReceiveTelegram(5000, telegram), DRV_OK);
    EXPECT_EQ(telegram.length, 0);
    ASSERT_EQ(telegrams.ReceiveTelegram(5000, telegram), DRV_OK);
    EXPECT_EQ(telegram.Bytes(), full);
    // One length byte, 255 data bytes and the "%" come first, so the checksum starts at offset
    // 257.
    EXPECT_EQ(TelegramBytes(full).substr(257, 2), "\xFE\x01");
    ExpectScriptFollowed();
}

// n corrupt telegrams before a good one: 1 to 3 are recovered, 4 are not.
class ChecksumRecovery : public TelegramLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChecksumRecovery, RepeatsUpToFourAttempts) {
    const int corrupt = GetParam();
    for (int i = 0; i < corrupt; ++i)
        serial.IncomingCorrupt("data");
    // After four bad telegrams no good one is scripted: a fifth attempt would run into silence and
    // return a time-out instead of kChecksumFailed.
    if (corrupt < 4) serial.Incoming("data");
    Telegram telegram;
    const int32_t result = telegrams.ReceiveTelegram(5000, telegram);
    ExpectScriptFollowed();
    EXPECT_EQ(Count('-'), corrupt);
    if (corrupt < 4) {
        EXPECT_EQ(result, DRV_OK);
        EXPECT_EQ(telegram.Bytes(), "data");
        EXPECT_EQ(Count('+'), 1);
    } else {
        EXPECT_EQ(result, kChecksumFailed);
        EXPECT_EQ(Count('+'), 0);
    }
    // Repeated attempts wait the inter-byte time-out for their length byte.
    EXPECT_EQ(serial.Timeouts().front(), 5000);
    for (std::size_t i = 1; i < serial.Timeouts().size(); ++i)
        EXPECT_EQ(serial.Timeouts()[i], 1000);
}

// 3 and 4 lie on either side of the limit; 0 checks that a good telegram gets no "-".
INSTANTIATE_TEST_SUITE_P(Corrupt, ChecksumRecovery, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(TelegramLayerTest, RequestBlockTurnsFourChecksumFailuresIntoMinus15) {
    serial.Letter('D');
    for (int i = 0; i < 4; ++i)
        serial.IncomingCorrupt("x");
    Telegram telegram;
    // ReceiveTelegram reports the same four failures as the positive kChecksumFailed; RequestBlock
    // is where they become the negative driver code.
    EXPECT_EQ(telegrams.RequestBlock('D', 5000, telegram), DRV_E_CHECKSUM);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, SilenceInsideTelegramEndsAtOnceWithoutRepetition) {
    // The length byte promises five data bytes and two arrive. A "-" would ask for a repetition,
    // so the empty output shows that a time-out is treated differently from a bad checksum.
    serial.Reply("\x05"
                 "ab");
    Telegram telegram;
    EXPECT_EQ(telegrams.ReceiveTelegram(5000, telegram), DRV_E_TIMEOUT);
    EXPECT_EQ(serial.Written(), "");
    EXPECT_EQ(serial.Timeouts(), (std::vector<int32_t>{5000, 1000}));
}

TEST_F(TelegramLayerTest, SystemErrorOfTheReadEndsAtOnceAsLostLine) {
    // A hang-up (EIO) must not be repeated, nor look like a status answer.
    serial.FailRead(EIO).Incoming("ok");
    Telegram telegram;
    EXPECT_EQ(telegrams.ReceiveTelegram(5000, telegram), DRV_E_LINELOST);
    // The good telegram scripted behind the failure must stay unread; a second attempt would have
    // set the length to 2.
    EXPECT_EQ(telegram.length, 0);
}

TEST_F(TelegramLayerTest, SendTelegramPutsLayoutOnLineInFourSends) {
    serial.Outgoing("abc");
    EXPECT_EQ(telegrams.SendTelegram(reinterpret_cast<const uint8_t*>("abc"), 3), DRV_OK);
    EXPECT_EQ(serial.Written(), std::string("\x03"
                                            "abc\x25\x01\x26\x0D\x0A"));
    // Length, data, "%" and the tail with the checksum go out as separate writes, while the
    // time-out for the acknowledgement is set once.
    EXPECT_EQ(serial.Sends(), (std::vector<std::string>{"\x03", "abc", "%", "\x01\x26\r\n"}));
    EXPECT_EQ(serial.Timeouts(), (std::vector<int32_t>{1500}));
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, SendTelegramRepeatsUnacknowledgedAndGivesUp) {
    for (int i = 0; i < 4; ++i)
        serial.Expect(TelegramBytes("v")).Reply("-");
    // The layer's own result is kNotAcknowledged; WriteValue, used below, turns it into
    // DRV_E_NOACK.
    EXPECT_EQ(telegrams.SendTelegram(reinterpret_cast<const uint8_t*>("v"), 1), kNotAcknowledged);
    ExpectScriptFollowed();

    // From here on FakeSerial::Proc leads to this instance, and later to the newer ones. The
    // static function looks up the current fake at each call, so layer2 can stay the same
    // throughout.
    FakeSerial again;
    LowerDriver lower2(&FakeSerial::Proc);
    TelegramLayer layer2(lower2);
    again.Letter('F');
    for (int i = 0; i < 4; ++i)
        again.Expect(TelegramBytes("v")); // silence instead of "+"
    EXPECT_EQ(layer2.WriteValue('F', "v"), DRV_E_NOACK);
    EXPECT_TRUE(again.ScriptDone());

    FakeSerial lineError;
    // An error from the serial driver itself is not repeated: one telegram is scripted and the
    // code comes back unchanged.
    lineError.Letter('F').Expect(TelegramBytes("v")).FailRead(DRV_E_LINE);
    EXPECT_EQ(layer2.WriteValue('F', "v"), DRV_E_LINE);
    EXPECT_TRUE(lineError.ScriptDone());

    FakeSerial third;
    // A byte other than "+" counts like a "-", so the telegram goes out a second time and
    // succeeds.
    third.Letter('F').Expect(TelegramBytes("v")).Reply("x").Outgoing("v");
    EXPECT_EQ(layer2.WriteValue('F', "v"), DRV_OK);
    EXPECT_TRUE(third.ScriptDone());
}

TEST_F(TelegramLayerTest, WriteValueNegatesMissingAcknowledgement) {
    serial.Letter('Y');
    for (int i = 0; i < 4; ++i)
        serial.Expect(TelegramBytes("0A")).Reply("?");
    EXPECT_EQ(telegrams.WriteValue('Y', "0A"), DRV_E_NOACK);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, LetterExchange) {
    serial.Letter('K');
    EXPECT_EQ(telegrams.ExchangeLetter('K'), DRV_OK);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, WrongEchoIsRejectedAndLetterOfferedAgain) {
    // The wrong echo is answered with "-" and then the complete exchange starts over: letter,
    // echo, "+".
    serial.Expect("K").Reply("X").Expect("-").Letter('K');
    EXPECT_EQ(telegrams.ExchangeLetter('K'), DRV_OK);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, FourWrongEchoesGiveMinus16) {
    for (int i = 0; i < 4; ++i)
        serial.Expect("K").Reply("X").Expect("-");
    // Four offers are the limit, the same number as for telegrams.
    EXPECT_EQ(telegrams.ExchangeLetter('K'), DRV_E_NOACK);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, MissingEchoIsTimeout) {
    // A single offer is scripted, as silence ends the exchange at once while a wrong echo repeats
    // it.
    serial.Expect("K");
    EXPECT_EQ(telegrams.ExchangeLetter('K'), DRV_E_TIMEOUT);
    ExpectScriptFollowed();
}

// ---- Handshake ----

TEST_F(TelegramLayerTest, HandshakeDrainsThenNeedsFivePlus) {
    // The old bytes stand before the first expected probe. A probe sent before they were read
    // would be recorded as unexpected, so the test fails if the draining is left out.
    serial.Reply("junk").Handshake();
    EXPECT_EQ(telegrams.Handshake(), DRV_OK);
    ExpectScriptFollowed();
    EXPECT_EQ(serial.Timeouts(), (std::vector<int32_t>{500, 2000}));
}

TEST_F(TelegramLayerTest, HandshakeRestartsCountAfterOtherByte) {
    for (int i = 0; i < 3; ++i)
        serial.Expect("\x02").Reply("+");
    serial.Expect("\x02").Reply("?").Handshake();
    EXPECT_EQ(telegrams.Handshake(), DRV_OK);
    ExpectScriptFollowed();
    // Three good probes, one with the wrong answer and five new ones: the earlier three do not
    // count towards the five.
    EXPECT_EQ(Count('\x02'), 9);
}

TEST_F(TelegramLayerTest, HandshakeCountsSeveralPlusOfOneProbe) {
    // Three from the first probe and two from the second make five, so no third probe may follow.
    serial.Expect("\x02").Reply("+++").Expect("\x02").Reply("++");
    EXPECT_EQ(telegrams.Handshake(), DRV_OK);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, HandshakeFailsAfterFourSilentProbes) {
    for (int i = 0; i < 4; ++i)
        serial.Expect("\x02");
    EXPECT_EQ(telegrams.Handshake(), DRV_E_NOTOPEN);
    ExpectScriptFollowed();
    EXPECT_EQ(serial.Written(), std::string(4, '\x02'));
}

TEST_F(TelegramLayerTest, HandshakeMissesAreCountedInARow) {
    // Three misses, a "+", a miss resets plus and counts as the first miss again.
    for (int i = 0; i < 3; ++i)
        serial.Expect("\x02");
    // Five misses occur in all, but not four in a row, so the handshake goes on. The miss after
    // the "+" also clears the count of good answers, which is why five full probes follow.
    serial.Expect("\x02").Reply("+").Expect("\x02").Handshake();
    EXPECT_EQ(telegrams.Handshake(), DRV_OK);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, HandshakeCancelledByIdleFunctionEndsWithMinus24) {
    serial.lenient = true;
    serial.everyReadFails = DRV_E_ABORT;
    // A cancelled read is handled like silence, with four probes, and does not end at once as a
    // system error does.
    EXPECT_EQ(telegrams.Handshake(), DRV_E_NOTOPEN);
    EXPECT_EQ(serial.Written(), std::string(4, '\x02'));
}

TEST_F(TelegramLayerTest, HandshakeFailureAfterPlusIsReturned) {
    // One "+" has been counted when the send fails; the result must be the error of the send and
    // not DRV_E_NOTOPEN.
    serial.Expect("\x02").Reply("+").FailWrite(DRV_E_LINE).Expect("\x02").Reply("+");
    // A failed send keeps the run of "+" and ends the handshake with its result.
    EXPECT_EQ(telegrams.Handshake(), DRV_E_LINE);
}

// ---- List read ----

int32_t g_progressCalls[8];
int g_progressCount = 0;
// Returned by the third call alone, so two telegrams come in before a cancel takes effect. Globals
// outlive a test, so each test using the callback sets this and the count first.
int32_t g_progressResult = 0;

int32_t RecordingProgress(int32_t command, void* data, int32_t* len, int32_t* aux) {
    EXPECT_EQ(command, 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_NE(aux, nullptr);
    // Values past the eighth call are counted but not stored, which keeps the write inside the
    // array.
    if (g_progressCount < 8) g_progressCalls[g_progressCount] = *len;
    ++g_progressCount;
    *len = 99; // must not disturb the driver's counter
    return g_progressCount == 3 ? g_progressResult : 0;
}

TEST_F(TelegramLayerTest, ListReadAppendsLinesUntilE0) {
    serial.Letter('K').Incoming("ab").Incoming("c").StatusAnswer('0');
    BoundedText text(4097);
    text.Assign("DEVCLASS=KYTO20");
    g_progressCount = 0;
    g_progressResult = 0;
    EXPECT_EQ(telegrams.ListRead('K', &RecordingProgress, 30000, text), DRV_OK);
    // Each line is put behind a CR LF, so it joins cleanly to the text that was there before.
    EXPECT_EQ(text.Text(), "DEVCLASS=KYTO20\r\nab\r\nc");
    // The callback runs before each telegram, including the one that carries the status: two lines
    // and "E0" make three calls. The numbers stay 1, 2, 3 although the callback overwrites its
    // copy with 99.
    EXPECT_EQ(g_progressCount, 3);
    EXPECT_EQ(g_progressCalls[0], 1);
    EXPECT_EQ(g_progressCalls[1], 2);
    EXPECT_EQ(g_progressCalls[2], 3);
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, ListReadStatusAnswers) {
    struct Case {
        char digit;
        int32_t result;
    };
    // "E0" is the normal end; other digits come back one higher, 1 as 2 and 4 as 5. The line
    // received before the status stays in the text in each case.
    for (const Case c : {Case{'0', 0}, Case{'1', 2}, Case{'4', 5}}) {
        FakeSerial fake;
        fake.Letter('L').Incoming("line").StatusAnswer(c.digit);
        BoundedText text(100);
        EXPECT_EQ(telegrams.ListRead('L', nullptr, 5000, text), c.result) << c.digit;
        EXPECT_EQ(text.Text(), "\r\nline");
        EXPECT_TRUE(fake.ScriptDone());
    }
}

TEST_F(TelegramLayerTest, ListReadMapsNationalCharacters) {
    // Four characters are replaced, "[" by C4, "=" by F6, "]" by DC and the apostrophe by "*",
    // while the x passes unchanged.
    serial.Letter('L').Incoming("[=]'x").StatusAnswer('0');
    BoundedText text(100);
    EXPECT_EQ(telegrams.ListRead('L', nullptr, 5000, text), DRV_OK);
    EXPECT_EQ(text.Text(), "\r\n\xC4\xF6\xDC*x");
}

TEST_F(TelegramLayerTest, ListReadTakesLineUpToZeroByte) {
    using namespace std::string_literals;
    // The suffix keeps the zero byte in the telegram. What follows it, "cd", is dropped, but the
    // telegram is still acknowledged and the list goes on.
    serial.Letter('L').Incoming("ab\0cd"s).Incoming("e").StatusAnswer('0');
    BoundedText text(100);
    EXPECT_EQ(telegrams.ListRead('L', nullptr, 5000, text), DRV_OK);
    EXPECT_EQ(text.Text(), "\r\nab\r\ne");
}

TEST_F(TelegramLayerTest, ListReadStopsBeforeNextTelegramWhenCallbackCancels) {
    // No third telegram is scripted: the callback's third call cancels before it would be read.
    // The two lines already received are kept.
    serial.Letter('K').Incoming("a").Incoming("b");
    BoundedText text(100);
    g_progressCount = 0;
    g_progressResult = DRV_E_ABORT;
    EXPECT_EQ(telegrams.ListRead('K', &RecordingProgress, 30000, text), DRV_E_ABORT);
    EXPECT_EQ(text.Text(), "\r\na\r\nb");
    ExpectScriptFollowed();
    EXPECT_EQ(serial.BytesWaiting(), 0u);
}

TEST_F(TelegramLayerTest, ListReadReturnsPlain15AfterFourChecksumFailures) {
    serial.Letter('L').Incoming("ok");
    for (int i = 0; i < 4; ++i)
        serial.IncomingCorrupt("bad");
    BoundedText text(100);
    // Unlike RequestBlock, a list read hands the positive code on as it is, together with the
    // lines received before the failure.
    EXPECT_EQ(telegrams.ListRead('L', nullptr, 5000, text), kChecksumFailed);
    EXPECT_EQ(text.Text(), "\r\nok");
    ExpectScriptFollowed();
}

TEST_F(TelegramLayerTest, ListReadKeepsTextWithinCapacityAndReadsListToItsEnd) {
    serial.Letter('L');
    for (int i = 0; i < 5; ++i)
        serial.Incoming(std::string(10, static_cast<char>('a' + i)));
    serial.StatusAnswer('0');
    // Five lines of 12 bytes with their CR LF need 60. A capacity of 30 includes the closing zero,
    // which leaves 29: two whole lines, a CR LF and three letters.
    BoundedText text(30);
    EXPECT_EQ(telegrams.ListRead('L', nullptr, 5000, text), DRV_OK);
    EXPECT_TRUE(text.WasCut());
    EXPECT_EQ(text.Text().size(), 29u);
    EXPECT_EQ(text.Text(), "\r\naaaaaaaaaa\r\nbbbbbbbbbb\r\nccc");
    // The lines that no longer fit are still received and acknowledged, so the Vexa can finish its
    // list.
    ExpectScriptFollowed();
}

} // namespace
} // namespace vexa::prot
