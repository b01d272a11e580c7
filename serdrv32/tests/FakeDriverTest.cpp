// The driver logic on the scriptable port: line errors, modem lines,
// refused settings and the drain wait, which a pseudo-terminal cannot show.
// Time runs on the fake clock, so time-outs are exact and take no time.
// What both lines show alike runs in DriverOnBothLinesTest.
#include "FakePort.hpp"
#include "rs232_32.hpp"
#include "TestFiles.hpp"
#include "TraceLog.hpp"
#include "vexa/DriverCall.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using vexa::DriverResult;
using vexa::serial::FakeClock;
using vexa::serial::FakePort;
using vexa::serial::LineSettings;
using vexa::serial::Rs232Driver;
using vexa::serial::TraceLog;

// Links the driver in and puts it on the scriptable port, so a test can prepare the port, call the
// driver and then look at what the port recorded. Each test gets a new set of objects.
class FakeDriverTest : public ::testing::Test {
protected:
    DriverResult Call(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0) {
        DriverResult r;
        r.len = len;
        r.aux = aux;
        r.result = driver.Call(command, data, &r.len, &r.aux);
        return r;
    }
    // Takes the string by value, because the driver wants a writable pointer and callers pass
    // literals.
    DriverResult Open(std::string text) { return Call(DRV_OPEN, text.data()); }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void InitAndOpen(const std::string& text) {
        ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
        ASSERT_EQ(Open(text).result, DRV_OK);
    }
    // Asks for as many bytes as the buffer is long, so a test chooses the length of a read by
    // sizing its vector.
    DriverResult Receive(std::vector<uint8_t>& buffer) {
        return Call(DRV_READ, buffer.data(), static_cast<int32_t>(buffer.size()));
    }
    DriverResult SetOption(int32_t option, int32_t value) {
        return Call(SER_SETPARAM, nullptr, option, value);
    }
    // Compares whole event texts and ignores their position. Tests that care about the order
    // compare the event list itself.
    bool HasEvent(const std::string& event) const {
        const auto& events = port.Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // The order matters: the port needs the clock, and the driver refers to the three members
    // above it.
    FakeClock clock;
    FakePort port{clock};
    TraceLog trace;
    Rs232Driver driver{port, trace, clock};
};

// ---- Opening and closing ----------------------------------------------------

TEST_F(FakeDriverTest, OpenAppliesSettingsClearsBuffersAndRaisesDtrThenRts) {
    InitAndOpen("ttyS0:4800,N,8,1,BIN,RS0,DS0");
    // The set event lists baud rate, parity, data bits, stop bits and parity check, then the bytes
    // still in the output queue. The purges come after the settings and before the control lines
    // rise, so the far end sees the port ready only once its buffers are empty.
    EXPECT_EQ(port.Events(), (std::vector<std::string>{"open /dev/ttyS0", "set 4800,0,8,0,1 outq=0",
                                                       "purge tx", "purge rx", "dtr 1", "rts 1"}));
    ASSERT_EQ(Call(DRV_CLOSE).result, DRV_OK);
    // Closing lowers the lines in the reverse order of opening, RTS first, and does so while the
    // port can still be reached.
    const std::vector<std::string> tail(port.Events().end() - 3, port.Events().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"rts 0", "dtr 0", "close"}));
}

TEST_F(FakeDriverTest, NameAloneKeepsThePortsSettingsButChecksParity) {
    // Parity checking starts as false and is the one value expected to change: a name without
    // settings keeps the rest, while checking is on unless the string turns it off.
    port.SetInitialSettings(LineSettings{2400, 7, PARITY_ODD, STOPBITS_TWO, false});
    InitAndOpen("ttyS1");
    EXPECT_EQ(port.Settings(), (LineSettings{2400, 7, PARITY_ODD, STOPBITS_TWO, true}));
}

TEST_F(FakeDriverTest, SettingsThePortRefusesCloseItAgain) {
    // The string itself is valid; here it is the port that says no. The recorded events hold no
    // set, purge or line change, only the open and the close that undoes it.
    port.RefuseWhen([](const LineSettings& s) { return s.baudRate == 4800; });
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(Open("ttyS0:4800,N,8,1").result, EINVAL);
    EXPECT_EQ(port.Events(), (std::vector<std::string>{"open /dev/ttyS0", "close"}));
    EXPECT_EQ(Call(DRV_STATUS).len, ST_INIT);
}

TEST_F(FakeDriverTest, ParameterStringsSetThePort) {
    // The stop digits 1, 2 and 3 stand for one, one and a half, and two stop bits, so they are not
    // the number of bits. IGP turns the parity check off, and fields left out keep what the port
    // had.
    const struct {
        const char* text;
        LineSettings settings;
    } cases[] = {
        {"ttyS0:4800,N,8,1,BIN,RS0,DS0", {4800, 8, PARITY_NONE, STOPBITS_ONE, true}},
        {"ttyS0:9600,E,7,1,IGP,TO2000", {9600, 7, PARITY_EVEN, STOPBITS_ONE, false}},
        {"ttyS0:19200,O,6,1", {19200, 6, PARITY_ODD, STOPBITS_ONE, true}},
        {"ttyS0:4800,M,8,3", {4800, 8, PARITY_MARK, STOPBITS_TWO, true}},
        {"ttyS0:4800,S,5,2", {4800, 5, PARITY_SPACE, STOPBITS_ONE5, true}},
        {"ttyS0:1200", {1200, 8, PARITY_NONE, STOPBITS_ONE, true}},
    };
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    for (const auto& c : cases) {
        // Reset before each case, so that nothing carries over from the one before. The last case
        // names only the baud rate and takes 8 data bits, no parity and one stop bit from here;
        // the check flag starts false, so a true must come from the open.
        port.SetInitialSettings(LineSettings{9600, 8, PARITY_NONE, STOPBITS_ONE, false});
        EXPECT_EQ(Open(c.text).result, DRV_OK) << c.text;
        EXPECT_EQ(port.Settings(), c.settings) << c.text;
        ASSERT_EQ(Call(DRV_CLOSE).result, DRV_OK);
    }
}

TEST_F(FakeDriverTest, PortThatCannotBeOpened) {
    // The port's own error number is not handed on: the caller gets DRV_E_PORT, and the driver
    // stays initialised and ready for another attempt.
    port.FailOpen(EBUSY);
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(Open("ttyS0:4800,N,8,1").result, DRV_E_PORT);
    EXPECT_EQ(Call(DRV_STATUS).len, ST_INIT);
}

TEST_F(FakeDriverTest, InitKeepsTheInternalWaitAndOpenResetsTheTimeout) {
    InitAndOpen("ttyS0:4800,N,8,1");
    ASSERT_EQ(SetOption(OPT_TIMEOUT, 3000).result, DRV_OK);
    ASSERT_EQ(SetOption(OPT_INTERNALTO, 20).result, DRV_OK);
    // Initialising closes the port. The reopening puts the time-out back from 3000 to 500 ms,
    // while the internal wait of 20 ms outlives both steps.
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    ASSERT_EQ(Open("ttyS0").result, DRV_OK);
    std::vector<uint8_t> buffer(1);
    const int64_t start = clock.NowMs();
    EXPECT_EQ(Receive(buffer).result, DRV_E_TIMEOUT);
    EXPECT_EQ(port.LastReadWait(), 20u);
    // The read ends once the silence exceeds the time-out, not when it equals it. In steps of 20
    // ms, 25 waits make exactly 500 and the 26th makes 520, hence the narrow range.
    EXPECT_GT(clock.NowMs() - start, 500);
    EXPECT_LE(clock.NowMs() - start, 520);
}

// ---- Receiving ----------------------------------------------------------------

TEST_F(FakeDriverTest, SilenceTimeoutStartsAgainWithEveryByte) {
    InitAndOpen("ttyS0:4800,N,8,1");
    const int64_t start = clock.NowMs();
    // The bytes come at 0, 400, 800, 1200 and 1600 ms. The whole read takes more than three
    // time-outs, but no gap reaches 500 ms.
    for (int i = 0; i < 5; ++i)
        port.QueueInput({static_cast<uint8_t>('a' + i)}, 0, start + 400 * i);
    std::vector<uint8_t> buffer(5);
    EXPECT_EQ(Receive(buffer).result, DRV_OK) << "a slow but steady sender is never cut off";
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "abcde");

    const int64_t last = clock.NowMs();
    port.QueueInput({1, 2, 3, 4});
    std::vector<uint8_t> ten(10, 0xAA);
    const DriverResult r = Receive(ten);
    EXPECT_EQ(r.result, DRV_E_TIMEOUT);
    EXPECT_EQ(r.aux, 4);
    EXPECT_EQ(ten, (std::vector<uint8_t>{1, 2, 3, 4, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
    EXPECT_GT(clock.NowMs() - last, 500);
    // The excess over the time-out is at most one internal wait, as the silence is measured
    // between reads.
    EXPECT_LE(clock.NowMs() - last, 500 + Rs232Driver::kDefaultInternalWaitMs);
}

// Shared by both idle functions here, which take no arguments. A test that relies on the count
// sets it to 0 first.
int g_idleCalls = 0;
int32_t CountingIdle() {
    ++g_idleCalls;
    return 0;
}

TEST_F(FakeDriverTest, IdleFunctionRunsOncePerReadInShortSlices) {
    InitAndOpen("ttyS0:4800,N,8,1,TO300");
    g_idleCalls = 0;
    ASSERT_EQ(Call(SER_SETPARAM, reinterpret_cast<void*>(&CountingIdle), OPT_IDLEFUNC).result, DRV_OK);
    std::vector<uint8_t> buffer(1);
    EXPECT_EQ(Receive(buffer).result, DRV_E_TIMEOUT);
    // The read after the deadline is made without calling the idle function, so there is one byte
    // read more than calls.
    EXPECT_EQ(g_idleCalls + 1, port.ByteReads()) << "one call per waiting read; the last look waits not";
    EXPECT_EQ(port.LastReadWait(), static_cast<uint32_t>(Rs232Driver::kIdleSliceMs))
        << "the internal wait of 100 ms is cut into slices while someone waits for a cancel";
    // 300 / 20 + 1 gives 16 calls: after 15 slices the silence is exactly 300 ms, which does not
    // yet count as exceeded, so a sixteenth wait follows.
    EXPECT_EQ(g_idleCalls, 300 / Rs232Driver::kIdleSliceMs + 1)
        << "300 ms of silence in reads of one slice, and the one that passes it";

    // Initialising forgets the idle function. With nobody to call between reads, the slice limit
    // no longer applies and a read waits the full 100 ms.
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    ASSERT_EQ(Open("ttyS0:4800,N,8,1,TO300").result, DRV_OK);
    const int callsBefore = g_idleCalls;
    EXPECT_EQ(Receive(buffer).result, DRV_E_TIMEOUT);
    EXPECT_EQ(g_idleCalls, callsBefore) << "command 0 removes the idle function";
    EXPECT_EQ(port.LastReadWait(), static_cast<uint32_t>(Rs232Driver::kDefaultInternalWaitMs))
        << "without an idle function a read waits the whole internal wait";
}

// The driver's process may not run for a while after a wait that found
// nothing (a busy machine); by then its clock says the time-out has passed.
// A byte that came before the deadline must not count as silence.
struct StallCase {
    const char* Name;
    int64_t ArrivesAfterMs; // of the read's start; the time-out is 100 ms
    int32_t Result;
};

// Adds a parameter to the common fixture, so the table rows run as separate tests, each with its
// own clock and port.
class StalledRead : public FakeDriverTest, public ::testing::WithParamInterface<StallCase> {};

TEST_P(StalledRead, TakesTheByteThatCameWhileTheProcessDidNotRun) {
    const StallCase& row = GetParam();
    InitAndOpen("ttyS0:4800,N,8,1,TO100");
    ASSERT_EQ(SetOption(OPT_INTERNALTO, 20).result, DRV_OK);
    port.StallAfterEmptyRead(300); // the first wait ends at 20 ms, the process runs again at 320 ms
    // The arrival is set on the same clock the stall moves. A byte due at 50 ms is there when the
    // process wakes at 320 ms, and the last look takes it although the 100 ms are over. One due at
    // 600 ms is still missing at that look, so the read times out.
    port.QueueInput({0x41}, 0, clock.NowMs() + row.ArrivesAfterMs);
    std::vector<uint8_t> buffer(1);
    const DriverResult r = Receive(buffer);
    EXPECT_EQ(r.result, row.Result);
    EXPECT_EQ(r.aux, row.Result == DRV_OK ? 1 : 0);
    if (row.Result == DRV_OK) {
        EXPECT_EQ(buffer[0], 0x41);
    }
}

INSTANTIATE_TEST_SUITE_P(Stalls, StalledRead,
                         ::testing::Values(StallCase{"ByteBeforeTheDeadline", 50, DRV_OK},
                                           StallCase{"ByteAfterTheStallAndTheDeadline", 600, DRV_E_TIMEOUT}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// The slice is an upper limit: with an idle function set, one read waits the smaller of internal
// wait and slice, here 5 of 5 and 20 ms.
TEST_F(FakeDriverTest, AShorterInternalWaitThanTheSliceIsKept) {
    InitAndOpen("ttyS0:4800,N,8,1,TO100");
    ASSERT_EQ(SetOption(OPT_INTERNALTO, 5).result, DRV_OK);
    ASSERT_EQ(Call(SER_SETPARAM, reinterpret_cast<void*>(&CountingIdle), OPT_IDLEFUNC).result, DRV_OK);
    std::vector<uint8_t> buffer(1);
    EXPECT_EQ(Receive(buffer).result, DRV_E_TIMEOUT);
    EXPECT_EQ(port.LastReadWait(), 5u);
}

// Counts before it compares, so calls one and two return 0 and the third returns 1, provided the
// counter started at 0.
int32_t AbortingOnThirdCall() {
    return ++g_idleCalls >= 3 ? 1 : 0;
}

TEST_F(FakeDriverTest, IdleFunctionAbortComesBeforeTheNextRead) {
    InitAndOpen("ttyS0:4800,N,8,1,TO5000");
    g_idleCalls = 0;
    ASSERT_EQ(Call(SER_SETPARAM, reinterpret_cast<void*>(&AbortingOnThirdCall), OPT_IDLEFUNC).result, DRV_OK);
    // The idle function runs before each read. After the first call a read takes the byte, after
    // the second a read finds nothing, and the third call aborts before another read. That makes
    // two byte reads and a count of 1 beside the abort code.
    port.QueueInput({0x41});
    std::vector<uint8_t> buffer(4);
    const DriverResult r = Receive(buffer);
    EXPECT_EQ(r.result, DRV_E_ABORT);
    EXPECT_EQ(r.aux, 1);
    EXPECT_EQ(port.ByteReads(), 2);
}

// ---- Line errors --------------------------------------------------------------

struct LineErrorCase {
    const char* name;
    const char* open;
    int32_t checkParityOption; // -1: not set
    uint32_t flags;            // raised with the last of three bytes
    int32_t result;
    int32_t received;
};

class LineErrorTest : public FakeDriverTest, public ::testing::WithParamInterface<LineErrorCase> {};

// Parity errors alone can be ignored, by IGP or by the check option, and the later setting wins.
// Framing, overrun and break errors end the read in any case, also when a parity error comes with
// them.
TEST_P(LineErrorTest, ReceiveAppliesTheLineErrorRule) {
    const LineErrorCase& c = GetParam();
    InitAndOpen(c.open);
    // The option is set after opening and so overrides what the string chose, in both directions.
    if (c.checkParityOption >= 0) {
        ASSERT_EQ(SetOption(OPT_CHECKPARITY, c.checkParityOption).result, DRV_OK);
    }
    port.QueueInput({0x10, 0x20});
    // Only the third byte carries the flags. When the error counts, that byte is not among those
    // received and the count is 2; when it is ignored, the count is 3.
    port.QueueInput({0x30}, c.flags);
    std::vector<uint8_t> buffer(3);
    const DriverResult r = Receive(buffer);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.aux, c.received);
    // Ignoring an error affects only the result of the read. The flags are recorded either way, so
    // a caller can still find out about them.
    EXPECT_EQ(static_cast<uint32_t>(Call(DRV_STATUS).aux), c.flags) << "status reports the flags as read";
}

INSTANTIATE_TEST_SUITE_P(
    Rule, LineErrorTest,
    ::testing::Values(LineErrorCase{"ParityChecked", "p:4800,E,8,1", -1, LINE_E_RXPARITY, DRV_E_LINE, 2},
                      LineErrorCase{"ParityIgnoredByIGP", "p:4800,E,8,1,IGP", -1, LINE_E_RXPARITY, DRV_OK, 3},
                      LineErrorCase{"ParityIgnoredByOption8", "p:4800,E,8,1", 0, LINE_E_RXPARITY, DRV_OK, 3},
                      LineErrorCase{"ParityCheckedAgainByOption8", "p:4800,E,8,1,IGP", 1, LINE_E_RXPARITY,
                                    DRV_E_LINE, 2},
                      LineErrorCase{"FramingDespiteIGP", "p:4800,E,8,1,IGP", -1, LINE_E_FRAME, DRV_E_LINE, 2},
                      LineErrorCase{"ParityWithFramingDespiteIGP", "p:4800,E,8,1,IGP", -1,
                                    LINE_E_RXPARITY | LINE_E_FRAME, DRV_E_LINE, 2},
                      LineErrorCase{"Overrun", "p:4800,N,8,1", -1, LINE_E_OVERRUN, DRV_E_LINE, 2},
                      LineErrorCase{"Break", "p:4800,N,8,1,IGP", -1, LINE_E_BREAK, DRV_E_LINE, 2}),
    [](const ::testing::TestParamInfo<LineErrorCase>& param) { return std::string(param.param.name); });

TEST_F(FakeDriverTest, IgpSwitchesThePortsParityCheckingOff) {
    InitAndOpen("p:9600,E,7,1,IGP,TO2000");
    // The port keeps even parity and goes on using the parity bit; only the checking of received
    // bytes is off.
    EXPECT_EQ(port.Settings(), (LineSettings{9600, 7, PARITY_EVEN, STOPBITS_ONE, false}));
}

TEST_F(FakeDriverTest, LineErrorsOnSendAndTheirClearing) {
    InitAndOpen("p:4800,N,8,1");
    std::vector<uint8_t> bytes = {1, 2, 3};
    // Raised before the write, so the error does not come from these bytes. The write still goes
    // through and reports the flags it met by its result.
    port.RaiseErrors(LINE_E_FRAME);
    DriverResult r = Call(DRV_WRITE, bytes.data(), 3);
    EXPECT_EQ(r.result, DRV_E_LINE);
    EXPECT_EQ(r.aux, 3) << "the bytes were written all the same";
    EXPECT_EQ(Call(DRV_STATUS).aux, LINE_E_FRAME);

    // Flags of 0 ask for neither buffer to be cleared, yet the recorded line errors are reset all
    // the same.
    EXPECT_EQ(Call(SER_PURGE, nullptr, 0).result, DRV_OK);
    EXPECT_EQ(Call(DRV_STATUS).aux, 0) << "clearing resets the line errors";

    // The rule for ignoring parity errors holds for writes as well: with the check off, the same
    // kind of write succeeds.
    port.RaiseErrors(LINE_E_RXPARITY);
    EXPECT_EQ(SetOption(OPT_CHECKPARITY, 0).result, DRV_OK);
    EXPECT_EQ(Call(DRV_WRITE, bytes.data(), 3).result, DRV_OK);
    // Both writes are in the record, the one that returned DRV_E_LINE included. A caller who
    // repeated the data after that code would send it twice.
    EXPECT_EQ(port.Written(), (std::vector<uint8_t>{1, 2, 3, 1, 2, 3}));
}

TEST_F(FakeDriverTest, WaitingBytesAndAFailingQueueRead) {
    InitAndOpen("p:4800,N,8,1");
    port.QueueInput({1, 2, 3});
    // This byte arrives a second later on the fake clock, so the count is 3 and not 4.
    port.QueueInput({4}, 0, clock.NowMs() + 1000);
    EXPECT_EQ(Call(SER_INQUEUE).result, 3);
    port.RaiseErrors(LINE_E_RXPARITY);
    EXPECT_EQ(Call(SER_INQUEUE).result, 3);
    EXPECT_EQ(Call(DRV_STATUS).aux, 0) << "a successful count does not record the flags";

    // When the port cannot report its queue there is no count to return. The result is then the
    // negative line code, and the flags met are recorded, unlike after a successful count.
    port.FailStatus(true);
    port.RaiseErrors(LINE_E_OVERRUN);
    EXPECT_EQ(Call(SER_INQUEUE).result, DRV_E_LINE);
    EXPECT_EQ(Call(DRV_STATUS).aux, LINE_E_OVERRUN);
}

// ---- Control lines -------------------------------------------------------------

struct ControlLineCase {
    // The two masks use different sets of bits: the option takes CTRL_ values, the port reports
    // kModem values.
    uint32_t required;
    uint32_t present;
    int32_t result;
};

TEST_F(FakeDriverTest, RequiredControlLinesAreCheckedTwiceBeforeEachRead) {
    using vexa::serial::kModemCts;
    using vexa::serial::kModemDsr;
    using vexa::serial::kModemRlsd;
    // The first missing line in the order CTS, DSR, RLSD decides the code. With all three required
    // and only CTS present the answer is DRV_E_DSR, although RLSD is missing too. Lines that are
    // present but not required play no part.
    const ControlLineCase cases[] = {
        {CTRL_CTS, 0, DRV_E_CTS},
        {CTRL_DSR, kModemCts | kModemRlsd, DRV_E_DSR},
        {CTRL_RLSD, kModemCts | kModemDsr, DRV_E_RLSD},
        {CTRL_CTS | CTRL_DSR | CTRL_RLSD, 0, DRV_E_CTS},
        {CTRL_CTS | CTRL_DSR | CTRL_RLSD, kModemCts, DRV_E_DSR},
        {CTRL_DSR | CTRL_RLSD, kModemDsr, DRV_E_RLSD},
        {CTRL_CTS | CTRL_DSR | CTRL_RLSD, kModemCts | kModemDsr | kModemRlsd, DRV_OK},
        {0, 0, DRV_OK},
    };
    for (const ControlLineCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "required " << c.required << " present " << c.present);
        // Built anew for every row, because the counters of modem and byte reads run on for the
        // life of a port and the checks below compare absolute numbers.
        FakeClock caseClock;
        FakePort casePort{caseClock};
        TraceLog caseTrace;
        Rs232Driver caseDriver{casePort, caseTrace, caseClock};
        int32_t len = 0;
        int32_t aux = 0;
        ASSERT_EQ(caseDriver.Call(DRV_INIT, nullptr, &len, &aux), DRV_OK);
        std::string text = "p:4800,N,8,1";
        ASSERT_EQ(caseDriver.Call(DRV_OPEN, text.data(), &len, &aux), DRV_OK);
        len = OPT_CTRLLINES;
        aux = static_cast<int32_t>(c.required);
        ASSERT_EQ(caseDriver.Call(SER_SETPARAM, nullptr, &len, &aux), DRV_OK);
        casePort.SetModemLines(c.present);
        casePort.QueueInput({0x42});
        uint8_t byte = 0;
        len = 1;
        EXPECT_EQ(caseDriver.Call(DRV_READ, &byte, &len, &aux), c.result);
        if (c.result != DRV_OK) {
            // A missing line is looked at a second time before it counts as missing. Only then
            // does the read give up, without touching the waiting byte.
            EXPECT_EQ(casePort.ModemReads(), 2);
            EXPECT_EQ(casePort.ByteReads(), 0) << "nothing is read when the lines are missing";
            EXPECT_EQ(aux, 0);
        } else {
            // One look is enough when the required lines are there, and with nothing required the
            // lines are not read at all.
            EXPECT_EQ(casePort.ModemReads(), c.required != 0 ? 1 : 0);
            EXPECT_EQ(byte, 0x42);
        }
    }
}

TEST_F(FakeDriverTest, ControlLineMissingOnceOrUnreadablePasses) {
    InitAndOpen("p:4800,N,8,1");
    ASSERT_EQ(SetOption(OPT_CTRLLINES, CTRL_CTS).result, DRV_OK);
    port.QueueModemLines({0}); // missing at the first look only
    port.QueueInput({0x42});
    std::vector<uint8_t> buffer(1);
    EXPECT_EQ(Receive(buffer).result, DRV_OK);
    // The first look finds CTS missing and the second passes, so a short drop of the line does not
    // fail the read.
    EXPECT_EQ(port.ModemReads(), 2);

    port.SetModemLines(0);
    // Lines that cannot be read count as present, even though the port is also set to show none. A
    // port without modem lines, such as a pseudo-terminal, thus stays usable.
    port.SetModemUnreadable(true);
    port.QueueInput({0x43});
    EXPECT_EQ(Receive(buffer).result, DRV_OK);
    EXPECT_EQ(buffer[0], 0x43);
}

// ---- Option changes and the drain wait ------------------------------------------

TEST_F(FakeDriverTest, LineSettingWaitsForTheOutputToDrain) {
    InitAndOpen("p:4800,N,8,1");
    // One byte leaves every 10 ms, so the 20 bytes written below keep the queue busy for 200 ms.
    port.SetOutputDrain(10);
    std::vector<uint8_t> bytes(20, 0x41);
    ASSERT_EQ(Call(DRV_WRITE, bytes.data(), 20).result, DRV_OK);
    ASSERT_EQ(port.OutQueue(), 20u);
    const int64_t start = clock.NowMs();
    EXPECT_EQ(SetOption(OPT_BAUD, 9600).result, DRV_OK);
    EXPECT_TRUE(HasEvent("set 9600,0,8,0,1 outq=0")) << "the setting changes after the last byte left";
    // 200 ms to drain, then 1000/4800 + 1 ms for the last character.
    EXPECT_GE(clock.NowMs() - start, 201);
    // The upper bound leaves room for the steps in which the queue is looked at, but not for a
    // wait of fixed length.
    EXPECT_LE(clock.NowMs() - start, 210);
}

TEST_F(FakeDriverTest, DrainWaitEndsAfterTheReceiveTimeout) {
    InitAndOpen("p:4800,N,8,1,TO300");
    // The queue never empties here, so the receive time-out of 300 ms is what ends the wait. The
    // setting is then made with 5 bytes still queued, and the result is DRV_OK, not a time-out.
    port.SetOutputDrain(FakePort::kNeverDrains);
    std::vector<uint8_t> bytes(5, 0x41);
    ASSERT_EQ(Call(DRV_WRITE, bytes.data(), 5).result, DRV_OK);
    const int64_t start = clock.NowMs();
    EXPECT_EQ(SetOption(OPT_DATABITS, 7).result, DRV_OK);
    EXPECT_TRUE(HasEvent("set 4800,0,7,0,1 outq=5"));
    EXPECT_GE(clock.NowMs() - start, 300);
    EXPECT_LE(clock.NowMs() - start, 310);
}

TEST_F(FakeDriverTest, LineErrorWhileDrainingBecomesTheResult) {
    InitAndOpen("p:4800,N,8,1");
    port.SetOutputDrain(FakePort::kNeverDrains);
    std::vector<uint8_t> bytes(5, 0x41);
    ASSERT_EQ(Call(DRV_WRITE, bytes.data(), 5).result, DRV_OK);
    port.RaiseErrors(LINE_E_FRAME);
    const int64_t start = clock.NowMs();
    // The result is the positive flag value itself and not DRV_E_LINE, since the setting was made.
    // The error ends the drain wait at once, well before the 500 ms time-out.
    EXPECT_EQ(SetOption(OPT_PARITY, PARITY_EVEN).result, LINE_E_FRAME);
    EXPECT_TRUE(HasEvent("set 4800,2,8,0,1 outq=5")) << "the setting is made all the same";
    EXPECT_LT(clock.NowMs() - start, 10);
}

TEST_F(FakeDriverTest, EmptyOutputQueueMeansNoWait) {
    InitAndOpen("p:4800,N,8,1");
    const int64_t start = clock.NowMs();
    EXPECT_EQ(SetOption(OPT_STOPBITS, STOPBITS_TWO).result, DRV_OK);
    // Not even the time for a last character is added when there was nothing to drain.
    EXPECT_EQ(clock.NowMs(), start);
    EXPECT_EQ(port.Settings().stopBits, STOPBITS_TWO);
    // DTR and RTS are raised again after each accepted change, as they are after opening.
    const std::vector<std::string> tail(port.Events().end() - 2, port.Events().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"dtr 1", "rts 1"}));
}

// A refusal is its own negative code, whatever error flags the port shows
// with it: a positive result of these options means "made, with line errors".
TEST_F(FakeDriverTest, RefusedOptionIsNeitherSuccessNorLineErrorFlags) {
    const struct {
        const char* name;
        uint32_t flagsWithRefusal;
    } cases[] = {
        {"no flags", 0}, {"parity and break", LINE_E_RXPARITY | LINE_E_BREAK}, {"frame", LINE_E_FRAME}};
    InitAndOpen("p:4800,N,8,1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refuses only the rate under test and raises the flags from inside the refusal, so the
        // driver meets both together. Opening at 4800 is not affected.
        port.RefuseWhen([&](const LineSettings& s) {
            if (s.baudRate != 1200) return false;
            port.RaiseErrors(c.flagsWithRefusal);
            return true;
        });
        EXPECT_EQ(SetOption(OPT_BAUD, 1200).result, DRV_E_SETTING);
        EXPECT_EQ(port.Settings(), (LineSettings{4800, 8, PARITY_NONE, STOPBITS_ONE, true}));
        // Each row expects exactly its own flags: those of a refusal replace the ones recorded in
        // the row before and do not add up.
        EXPECT_EQ(Call(DRV_STATUS).aux, static_cast<int32_t>(c.flagsWithRefusal))
            << "the flags stay readable";
    }
}

TEST_F(FakeDriverTest, FaultInsideTheDriverIsItsOwnCodeAndLeavesItUsable) {
    InitAndOpen("p:4800,N,8,1");
    const struct {
        const char* name;
        std::function<void()> fault;
    } cases[] = {{"out of memory", [] { throw std::bad_alloc(); }},
                 {"not a std::exception", [] { throw 42; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The port asks this function while the driver is making the setting, so the exception
        // passes through the driver's own code. The second case throws an int, which a handler for
        // std::exception alone would let through to the caller.
        port.RefuseWhen([&](const LineSettings&) -> bool {
            c.fault();
            return false;
        });
        EXPECT_EQ(SetOption(OPT_BAUD, 9600).result, DRV_E_INTERNAL);
        // Takes the fault away again. If the busy flag had stayed set, the next call would answer
        // DRV_E_BUSY instead of DRV_OK.
        port.RefuseWhen(nullptr);
        EXPECT_EQ(SetOption(OPT_BAUD, 9600).result, DRV_OK) << "the busy flag is free again";
    }
}

// ---- Trace lines -------------------------------------------------------------------

class TracedDriverTest : public FakeDriverTest {
protected:
    // Writes a small control file whose FILE= line names the trace file, then opens the log
    // through it. The driver already refers to this log, so it starts tracing without being told.
    // If the log does not open, the failed ASSERT keeps the test body from running.
    void SetUp() override {
        dir = temp.Path();
        tracePath = dir / "trace.txt";
        std::ofstream(dir / "TRRS232.TXT") << "FILE=" << tracePath.string() << "\r\n";
        trace.Open((dir / "TRRS232.TXT").string());
        ASSERT_TRUE(trace.IsOpen());
    }
    // The temporary directory belongs to this class and is destroyed before the log in the base
    // class, so the log has to let go of its file here.
    void TearDown() override { trace.Close(); }
    // Reads the whole file anew on each call while the log is still open, so a line can be checked
    // right after the command that wrote it.
    std::string TraceText() {
        std::ifstream in(tracePath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool HasLine(const std::string& message) {
        // The colon before and the line end after the message tie it to a whole entry: Timeout:200
        // does not match a line ending in Timeout:2000.
        return TraceText().find(":" + message + "\r\n") != std::string::npos;
    }

    vexa::testsupport::TempDir temp;
    std::filesystem::path dir;
    std::filesystem::path tracePath;
};

TEST_F(TracedDriverTest, WritesTheEventsOfTheDriver) {
    InitAndOpen("ttyS0:4800,N,8,1");
    EXPECT_TRUE(HasLine("Opening:/dev/ttyS0"));
    EXPECT_TRUE(HasLine("Clear Buffer TX"));
    EXPECT_TRUE(HasLine("Clear Buffer RX"));

    EXPECT_EQ(SetOption(OPT_PARITY, PARITY_EVEN).result, DRV_OK);
    // Changing one setting traces all four, with the numeric values: 2 is even parity and 0 one
    // stop bit.
    EXPECT_TRUE(HasLine("Baudrate:4800  Size:8  Parity:2  Stopbits:0"));
    EXPECT_EQ(SetOption(OPT_TIMEOUT, 200).result, DRV_OK);
    EXPECT_TRUE(HasLine("Timeout:200"));
    EXPECT_EQ(SetOption(OPT_CTRLLINES, 0x1F).result, DRV_OK);
    // The mask is written in hexadecimal without a prefix, while the times are decimal.
    EXPECT_TRUE(HasLine("Checkcontrollines:1F"));
    // Without this the receive further down would check the control lines before reading.
    EXPECT_EQ(SetOption(OPT_CTRLLINES, 0).result, DRV_OK);
    EXPECT_EQ(SetOption(OPT_INTERNALTO, 50).result, DRV_OK);
    EXPECT_TRUE(HasLine("InternalTO:50"));
    EXPECT_EQ(SetOption(OPT_CHECKPARITY, 0).result, DRV_OK);
    EXPECT_TRUE(HasLine("Checkparity:0"));
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_IDLEFUNC).result, DRV_OK);
    // The pointer is traced at full width, two hexadecimal digits per byte, so a null pointer
    // gives 16 zeros where pointers have 8 bytes.
    EXPECT_TRUE(HasLine("Idlefunction:" + std::string(sizeof(void*) * 2, '0')));

    // One byte for a read of two: the trace shows the byte that came, as character and hexadecimal
    // value, and then the result of the read, where -13 is the time-out.
    port.QueueInput({0x41});
    std::vector<uint8_t> buffer(2);
    EXPECT_EQ(Receive(buffer).result, DRV_E_TIMEOUT);
    EXPECT_TRUE(HasLine("   A (41)"));
    EXPECT_TRUE(HasLine("Receive: State=-13"));
}

TEST_F(TracedDriverTest, StoppedLoggingKeepsOnlyTheOptionLines) {
    InitAndOpen("ttyS0:4800,N,8,1,TO100");
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_QUERY).aux, 1);
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_SWITCH, 0).result, DRV_OK);
    // Measured after logging was switched off, so whatever the lines above wrote is not counted.
    const size_t before = TraceText().size();

    std::vector<uint8_t> bytes = {0x0D};
    EXPECT_EQ(Call(DRV_WRITE, bytes.data(), 1).result, DRV_OK);
    std::vector<uint8_t> buffer(1);
    EXPECT_EQ(Receive(buffer).result, DRV_E_TIMEOUT);
    EXPECT_EQ(Call(SER_PURGE, nullptr, PURGE_TX | PURGE_RX).result, DRV_OK);
    EXPECT_EQ(TraceText().size(), before) << "no byte, receive or clearing lines while logging is off";

    // Option changes are traced even while logging is off, as long as the trace file is open.
    EXPECT_EQ(SetOption(OPT_TIMEOUT, 300).result, DRV_OK);
    EXPECT_TRUE(HasLine("Timeout:300"));
}

TEST_F(TracedDriverTest, SentBytesAreTracedBeforeTheyGo) {
    InitAndOpen("ttyS0:4800,N,8,1");
    std::vector<uint8_t> bytes = {0x0D, 0x41};
    EXPECT_EQ(Call(DRV_WRITE, bytes.data(), 2).result, DRV_OK);
    // A control character is shown as a dot and a printable one as itself. Sent characters stand
    // in an earlier column than received ones, which tells the two directions apart.
    EXPECT_TRUE(HasLine(" .   (0D)"));
    EXPECT_TRUE(HasLine(" A   (41)"));
}

} // namespace
