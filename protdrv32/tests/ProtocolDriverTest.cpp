// Entry point, state rules and the short commands of the protocol driver.
#include "DriverTestSupport.hpp"

#include <algorithm>
#include <cerrno>
#include <new>

namespace vexa::prot::test {
namespace {

class ProtocolDriverTest : public DriverTest {};

TEST_F(ProtocolDriverTest, FreshDriverHasNoStateAndInitSetsExactlyInit) {
    // DRV_STATUS hands the state bits back in len and the last error in aux; lastLen and lastAux
    // hold what the latest call left there.
    EXPECT_EQ(Call(DRV_STATUS), DRV_OK);
    EXPECT_EQ(lastLen, 0);
    EXPECT_EQ(Call(DRV_INIT), DRV_OK);
    EXPECT_EQ(Call(DRV_STATUS), DRV_OK);
    EXPECT_EQ(lastLen, ST_INIT);
}

TEST_F(ProtocolDriverTest, IdentReports101) {
    // Both values go in as 7, so the 0 and the identification can only come from the driver having
    // written them.
    EXPECT_EQ(Call(DRV_IDENT, nullptr, 7, 7), DRV_OK);
    EXPECT_EQ(lastLen, 0);
    EXPECT_EQ(lastAux, PROT_IDENT);
}

TEST_F(ProtocolDriverTest, OnlyLowSevenBitsSelectTheCommand) {
    InitAndAttach();
    serial.Handshake().Letter('D').Incoming(ExampleVexaBlock());
    // Adding 128 sets the bit above the command number. The call must still open the connection,
    // which the plain PROT_ISOPEN after it confirms.
    EXPECT_EQ(Call(128 + DRV_OPEN, openBuffer.data()), DRV_OK);
    EXPECT_EQ(Call(PROT_ISOPEN), DRV_OK);
    EXPECT_EQ(Call(128 + PROT_LINEERROR), DRV_OK);
    EXPECT_EQ(Call(15), DRV_E_COMMAND);
    EXPECT_EQ(Call(11), DRV_E_COMMAND);
    EXPECT_EQ(Call(127), DRV_E_COMMAND);
}

TEST_F(ProtocolDriverTest, AttachChecksTheSerialDriver) {
    EXPECT_EQ(Call(DRV_ATTACH, reinterpret_cast<void*>(&FakeSerial::Proc)), DRV_E_NOTINIT);
    ASSERT_EQ(Call(DRV_INIT), DRV_OK);
    EXPECT_EQ(Call(DRV_ATTACH, nullptr), DRV_E_NOENTRY);

    struct Case {
        int32_t bits, lineErrors, statusResult, expected;
    };
    // The lower driver must report exactly initialised and open, without a line error; one more
    // state bit is already refused, and its own failure, here 7, is passed on unchanged. The
    // successful case stands last, so the refused ones are checked on a driver that has not been
    // attached yet.
    for (const Case c :
         {Case{ST_INIT, 0, 0, DRV_E_LOWERSTATE}, Case{ST_INIT | ST_OPEN, LINE_E_FRAME, 0, DRV_E_LOWERSTATE},
          Case{ST_INIT | ST_OPEN | 2, 0, 0, DRV_E_LOWERSTATE}, Case{ST_INIT | ST_OPEN, 0, 7, 7},
          Case{ST_INIT | ST_OPEN, 0, 0, DRV_OK}}) {
        serial.statusBits = c.bits;
        serial.lineErrors = c.lineErrors;
        serial.statusResult = c.statusResult;
        EXPECT_EQ(Call(DRV_ATTACH, reinterpret_cast<void*>(&FakeSerial::Proc)), c.expected);
        EXPECT_EQ(driver.State().state & ST_ATTACHED, c.expected == DRV_OK ? ST_ATTACHED : 0);
    }
}

TEST_F(ProtocolDriverTest, OpenBeforeAttachSendsNothing) {
    ASSERT_EQ(Call(DRV_INIT), DRV_OK);
    EXPECT_EQ(Call(DRV_OPEN, openBuffer.data()), DRV_E_NOLOWER);
    // Counts calls of any kind, so even a status query or a purge would show, not just bytes on
    // the line.
    EXPECT_EQ(serial.CallCount(), 0);
}

TEST_F(ProtocolDriverTest, OpenFlagsChooseTheLineSettings) {
    using Options = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        int32_t flags;
        Options options;
    };
    const Options all{{OPT_BAUD, 4800}, {OPT_DATABITS, 8}, {OPT_PARITY, 0}, {OPT_STOPBITS, 0}};
    for (const Case& c : {Case{0, all}, Case{OPEN_KEEPFORMAT, Options{{OPT_BAUD, 4800}}},
                          Case{OPEN_KEEPBAUD, {}}, Case{OPEN_KEEPBAUD | OPEN_KEEPFORMAT, {}}}) {
        // A new fake and driver for each round start with empty records. The local fake also takes
        // over FakeSerial::Proc from the one in the fixture. Keeping the baud rate leaves the
        // format alone as well, so both OPEN_KEEPBAUD cases expect no setting at all.
        FakeSerial fake;
        ProtocolDriver fresh;
        int32_t len = 0, aux = 0;
        ASSERT_EQ(fresh.Call(DRV_INIT, nullptr, &len, &aux), DRV_OK);
        ASSERT_EQ(fresh.Call(DRV_ATTACH, reinterpret_cast<void*>(&FakeSerial::Proc), &len, &aux), DRV_OK);
        fake.Handshake().Letter('D').Incoming(ExampleVexaBlock());
        aux = c.flags;
        ASSERT_EQ(fresh.Call(DRV_OPEN, openBuffer.data(), &len, &aux), DRV_OK);
        Options lineSettings;
        // Time-outs are recorded through the same option call and would otherwise mix with the
        // line settings.
        for (const auto& option : fake.Options())
            if (option.first != OPT_TIMEOUT) lineSettings.push_back(option);
        EXPECT_EQ(lineSettings, c.options) << "flags " << c.flags;
        EXPECT_EQ(fake.Purges(), std::vector<int32_t>{PURGE_TX | PURGE_RX});
    }
}

TEST_F(ProtocolDriverTest, OpenReadsTheVexaDataWithGermanSettings) {
    Connect();
    EXPECT_STREQ(openBuffer.data(), ExampleVexaText());
}

TEST_F(ProtocolDriverTest, FailedHandshakeLeavesConnectionClosed) {
    InitAndAttach();
    // Four probes without an answer are enough to give up; the script holds no reply, so each read
    // times out.
    for (int i = 0; i < 4; ++i)
        serial.Expect("\x02");
    EXPECT_EQ(Call(DRV_OPEN, openBuffer.data()), DRV_E_NOTOPEN);
    EXPECT_EQ(driver.State().state, ST_INIT | ST_ATTACHED);
    // The program still ends with 6, 7, 8.
    EXPECT_EQ(Call(DRV_CLOSE), DRV_E_NOTOPEN);
    // The failed open left the attachment in place, so it can be undone in the usual order without
    // a close having succeeded.
    EXPECT_EQ(Call(DRV_DETACH), DRV_OK);
    EXPECT_EQ(Call(DRV_DONE), DRV_OK);
    EXPECT_EQ(driver.State().state, 0);
}

TEST_F(ProtocolDriverTest, OpenWhenVexaDataEndsWithStatus) {
    InitAndAttach();
    serial.Handshake().Letter('D').StatusAnswer('1');
    // The digit of the "E1" answer comes back as it stands, whereas a list read turns the same
    // answer into 2. No text may be left in the buffer.
    EXPECT_EQ(Call(DRV_OPEN, openBuffer.data()), 1);
    EXPECT_EQ(driver.State().state & ST_OPEN, 0);
    EXPECT_STREQ(openBuffer.data(), "");
}

TEST_F(ProtocolDriverTest, CloseSendsEndMarkOnlyAndClearsOpenEvenWhenSendFails) {
    Connect();
    // Remembers how much the connection itself has written, so that the comparison below sees the
    // end mark alone.
    connectBytes = serial.Written().size();
    serial.Expect("\x03");
    EXPECT_EQ(Call(DRV_CLOSE), DRV_OK);
    EXPECT_EQ(WrittenSinceConnect(), "\x03");
    EXPECT_EQ(driver.State().state, ST_INIT | ST_ATTACHED);

    serial.Handshake().Letter('D').Incoming(ExampleVexaBlock());
    ASSERT_EQ(Call(DRV_OPEN, openBuffer.data()), DRV_OK);
    // The end mark cannot be sent this time. The caller gets the error, but the open bit has to go
    // all the same, or detaching would stay refused.
    serial.FailWrite(DRV_E_LINE);
    EXPECT_EQ(Call(DRV_CLOSE), DRV_E_LINE);
    EXPECT_EQ(driver.State().state, ST_INIT | ST_ATTACHED);
}

TEST_F(ProtocolDriverTest, InitWhileConnectedSendsEndMarkAndForgetsSerialDriver) {
    Connect();
    serial.FailWrite(DRV_E_LINE);
    // The result of the failed end mark is reported although the initialisation itself takes
    // effect: the state is back to ST_INIT and the serial driver has to be attached again before
    // the next open.
    EXPECT_EQ(Call(DRV_INIT), DRV_E_LINE);
    EXPECT_EQ(driver.State().state, ST_INIT);
    EXPECT_EQ(driver.State().serial, nullptr);
    EXPECT_EQ(Call(DRV_OPEN, openBuffer.data()), DRV_E_NOLOWER);
}

TEST_F(ProtocolDriverTest, DetachAndDoneRefuseWhileConnected) {
    Connect();
    // Neither refusal may change anything: all three state bits and the serial driver's address
    // must survive, so that a close is still possible.
    EXPECT_EQ(Call(DRV_DETACH), DRV_E_STILLOPEN);
    EXPECT_EQ(Call(DRV_DONE), DRV_E_STILLOPEN);
    EXPECT_EQ(driver.State().state, ST_INIT | ST_ATTACHED | ST_OPEN);
    EXPECT_NE(driver.State().serial, nullptr);
}

TEST_F(ProtocolDriverTest, DetachAndDoneOutsideTheirStates) {
    // Shows which state each command asks for: DRV_DONE needs the initialisation and takes it
    // away, so the second one fails again; DRV_DETACH needs an attached serial driver.
    EXPECT_EQ(Call(DRV_DONE), DRV_E_NOTINIT);
    ASSERT_EQ(Call(DRV_INIT), DRV_OK);
    EXPECT_EQ(Call(DRV_DETACH), DRV_E_NOLOWER);
    EXPECT_EQ(Call(DRV_DONE), DRV_OK);
    EXPECT_EQ(Call(DRV_DONE), DRV_E_NOTINIT);
}

TEST_F(ProtocolDriverTest, CommandsNeedingConnectionAnswerMinus24) {
    InitAndAttach();
    // Attached but not open is the state in which these commands could reach the line; the empty
    // output shows that they are refused before sending.
    for (const int32_t command :
         {DRV_WRITE, DRV_READ, PROT_ISOPEN, DRV_CLOSE, PROT_CLEARDEVICE, PROT_LINKCHECK})
        EXPECT_EQ(Call(command, readBuffer.data()), DRV_E_NOTOPEN) << command;
    EXPECT_EQ(serial.Written(), "");
}

TEST_F(ProtocolDriverTest, LastErrorIsHandedOutOnceAndReset) {
    ASSERT_EQ(Call(DRV_INIT), DRV_OK);
    EXPECT_EQ(Call(DRV_OPEN, openBuffer.data()), DRV_E_NOLOWER);
    EXPECT_EQ(Call(DRV_IDENT), DRV_OK); // success leaves the last error alone
    // The first status call delivers the stored failure and clears it, so the second one reports
    // 0.
    EXPECT_EQ(Call(DRV_STATUS), DRV_OK);
    EXPECT_EQ(lastAux, DRV_E_NOLOWER);
    EXPECT_EQ(Call(DRV_STATUS), DRV_OK);
    EXPECT_EQ(lastAux, 0);
}

// ---- Deletion and link check ----

TEST_F(ProtocolDriverTest, ClearDeviceNeedsLenZeroFirst) {
    Connect();
    connectBytes = serial.Written().size();
    EXPECT_EQ(Call(PROT_CLEARDEVICE, nullptr, 1), DRV_E_COMMAND);
    EXPECT_EQ(WrittenSinceConnect(), "");
    ASSERT_EQ(Call(DRV_CLOSE), DRV_OK);
    // With the connection closed the answer is still DRV_E_COMMAND and not DRV_E_NOTOPEN, which
    // shows that len is checked before the state.
    EXPECT_EQ(Call(PROT_CLEARDEVICE, nullptr, 1), DRV_E_COMMAND);
}

TEST_F(ProtocolDriverTest, ClearDeviceWaitsFifteenSecondsForPlus) {
    struct Case {
        const char* answer;
        int32_t expected;
    };
    Connect();
    for (const Case c : {Case{"+", DRV_OK}, Case{"-", DRV_E_NOACK}, Case{"", DRV_E_NOACK}}) {
        // An empty reply puts no byte on the line, so the third case is silence. Silence and "-"
        // both end as a missing acknowledgement, while a missing echo of the letter, tested below,
        // is a time-out.
        serial.Letter('C').Reply(c.answer);
        EXPECT_EQ(Call(PROT_CLEARDEVICE), c.expected) << c.answer;
        EXPECT_EQ(serial.Timeouts().back(), 15000);
        ExpectScriptFollowed();
    }
    serial.Expect("C"); // no echo
    EXPECT_EQ(Call(PROT_CLEARDEVICE), DRV_E_TIMEOUT);
}

// ---- A line that fails ----

TEST_F(ProtocolDriverTest, LostLineIsItsOwnResultAndTellsTheSystemError) {
    struct Case {
        const char* name;
        int32_t error;
        void (*script)(FakeSerial&);
    };
    // The three cases lose the line at different points of one command: after the completed letter
    // exchange, while waiting for the echo, and before a byte has gone out. Positive system error
    // numbers must become DRV_E_LINELOST, with the number itself kept for PROT_LINEERROR.
    const Case cases[] = {
        {"deletion confirmation", ENXIO, [](FakeSerial& s) { s.Letter('C').FailRead(ENXIO); }},
        {"letter echo", EIO, [](FakeSerial& s) { s.Expect("C").FailRead(EIO); }},
        {"sending", ENODEV, [](FakeSerial& s) { s.FailWrite(ENODEV); }},
    };
    serial.lenient = true; // the end marks of DRV_INIT are not scripted
    for (const Case& c : cases) {
        Connect();
        c.script(serial);
        EXPECT_EQ(Call(PROT_CLEARDEVICE), DRV_E_LINELOST) << c.name;
        EXPECT_TRUE(serial.ScriptDone()) << c.name;
        EXPECT_EQ(Call(PROT_LINEERROR), DRV_OK);
        EXPECT_EQ(lastAux, c.error) << c.name;
        // DRV_INIT starts a new connection with a clean line.
        ASSERT_EQ(Call(DRV_INIT), DRV_OK);
        EXPECT_EQ(Call(PROT_LINEERROR), DRV_OK);
        EXPECT_EQ(lastAux, 0) << c.name;
    }
}

TEST_F(ProtocolDriverTest, HandshakeOnALostLineEndsAtTheFirstProbe) {
    InitAndAttach();
    serial.lenient = true;
    serial.everyReadFails = EIO;
    EXPECT_EQ(Call(DRV_OPEN, openBuffer.data()), DRV_E_LINELOST);
    // A lost line ends the handshake at once; silence would have been probed four times.
    EXPECT_EQ(std::count(serial.Written().begin(), serial.Written().end(), '\x02'), 1);
}

TEST_F(ProtocolDriverTest, LinkCheck) {
    struct Case {
        const char* answer;
        int32_t expected;
    };
    Connect();
    for (const Case c : {Case{"+", DRV_OK}, Case{"x", DRV_E_LINK}, Case{"", DRV_E_LINK}}) {
        serial.Expect("\x02").Reply(c.answer);
        EXPECT_EQ(Call(PROT_LINKCHECK), c.expected) << c.answer;
        ExpectScriptFollowed();
    }
    // A send that fails is reported as DRV_E_LINK like a wrong or missing answer; the serial
    // driver's own code does not come through here.
    serial.FailWrite(DRV_E_LINE);
    EXPECT_EQ(Call(PROT_LINKCHECK), DRV_E_LINK);
}

// ---- Arguments and faults inside the driver ----

int32_t ProgressOutOfMemory(int32_t, void*, int32_t*, int32_t*) {
    throw std::bad_alloc();
}
int32_t ProgressThrowingAnything(int32_t, void*, int32_t*, int32_t*) {
    // An int does not derive from std::exception, so a handler for that class alone would let it
    // through; the bad_alloc above covers the ordinary kind.
    throw 42;
}

TEST_F(ProtocolDriverTest, FaultInsideTheDriverIsItsOwnCodeNotAnUnknownCommand) {
    TDriverStream stream{nullptr, [](void*) -> int64_t { return 0; },
                         [](void*, const void*, int32_t) -> int32_t { return 0; }};
    serial.lenient = true; // the end marks of DRV_INIT are not scripted
    for (const TDriverProc progress : {&ProgressOutOfMemory, &ProgressThrowingAnything}) {
        Connect();
        // No telegram is scripted after the letter, because the callback throws before the first
        // one is read.
        serial.Letter('B');
        EXPECT_EQ(Read(RD_ARCHIVEDATA, &stream, progress), DRV_E_INTERNAL);
        EXPECT_EQ(Call(DRV_STATUS), DRV_OK) << "the busy flag is free again";
        EXPECT_EQ(lastAux, DRV_E_INTERNAL);
    }
}

// ---- Busy flag ----

ProtocolDriver* g_driverUnderTest = nullptr;
// The callback is a plain function pointer without room for a context, so the driver goes in and
// the nested result comes out through globals.
int32_t g_nestedResult = 0;

int32_t NestingProgress(int32_t, void*, int32_t*, int32_t*) {
    int32_t len = 0, aux = 0;
    g_nestedResult = g_driverUnderTest->Call(DRV_STATUS, nullptr, &len, &aux);
    return 0;
}

TEST_F(ProtocolDriverTest, CallbackCallingBackIsRefusedWithoutTouchingLastError) {
    Connect();
    // A failure stored before the read; the nested refusal must not replace it.
    EXPECT_EQ(Call(PROT_CLEARDEVICE, nullptr, 1), DRV_E_COMMAND);
    // Has to be set before the read, as the callback dereferences it.
    g_driverUnderTest = &driver;
    // Letter A is answered with status 1, after which the read goes on with the list of letter K;
    // its end mark "E0" makes the whole read succeed.
    serial.Letter('A').StatusAnswer('1').Letter('K').Incoming("1:180.0(7)").StatusAnswer('0');
    EXPECT_EQ(Read(RD_DEVICE, readBuffer.data(), &NestingProgress), DRV_OK);
    EXPECT_EQ(g_nestedResult, DRV_E_BUSY);
    EXPECT_EQ(Call(DRV_STATUS), DRV_OK);
    // Were the refusal stored, DRV_E_BUSY would stand here instead of the failure from before the
    // read.
    EXPECT_EQ(lastAux, DRV_E_COMMAND);
}

} // namespace
} // namespace vexa::prot::test
