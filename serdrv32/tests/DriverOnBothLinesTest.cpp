// What the serial driver does the same on the scriptable port and on a real
// pseudo-terminal: one table of cases, run against both lines. Whatever only
// one of them can show stays in FakeDriverTest or PtyDriverTest.
#include "FakePort.hpp"
#include "PtyDriverSupport.hpp"
#include "PtyPair.hpp"
#include "rs232_32.hpp"
#include "TraceLog.hpp"
#include "vexa/DriverCall.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <termios.h>
#include <thread>
#include <vector>

namespace {

using vexa::DriverResult;
using vexa::serial::FakeClock;
using vexa::serial::FakePort;
using vexa::serial::Rs232Driver;
using vexa::serial::TraceLog;
using vexa::testsupport::PtyPair;
namespace ptytest = vexa::serial::ptytest;

// The driver with a port behind it, seen from the far end of the line.
class LineUnderTest {
public:
    // The fixture owns the line through a pointer to this base, so deleting it has to reach the
    // derived destructor, which releases the port or the loaded library.
    virtual ~LineUnderTest() = default;
    virtual DriverResult Call(int32_t command, void* data, int32_t len, int32_t aux) = 0;
    // The port name the parameter string starts with.
    virtual std::string PortName() const = 0;
    // Only the difference between two readings means anything: one line counts on the fake clock,
    // the other from its own construction.
    virtual int64_t NowMs() = 0;
    // The far end sends, or takes what the driver sent.
    virtual void Send(const std::vector<uint8_t>& bytes) = 0;
    virtual std::vector<uint8_t> Sent(size_t count) = 0;
    // Waits until the driver sees at least `count` bytes waiting.
    virtual int32_t WaitForWaiting(int32_t count) = 0;
    // The far end is gone: every further read fails.
    virtual void LoseLine() = 0;
    virtual bool PortIsFree() = 0;
    // The port's line settings in a comparable form.
    virtual std::string PortSettings() = 0;
};

// Rs232Driver on FakePort, linked in; time runs on the fake clock.
class FakeLine : public LineUnderTest {
public:
    // The driver gets pointers to the result's own len and aux, so they carry the inputs in and
    // whatever the driver stored there out.
    DriverResult Call(int32_t command, void* data, int32_t len, int32_t aux) override {
        DriverResult r;
        r.len = len;
        r.aux = aux;
        r.result = driver_.Call(command, data, &r.len, &r.aux);
        return r;
    }
    std::string PortName() const override { return "ttyS0"; }
    int64_t NowMs() override { return clock_.NowMs(); }
    void Send(const std::vector<uint8_t>& bytes) override { port_.QueueInput(bytes); }
    std::vector<uint8_t> Sent(size_t count) override {
        const std::vector<uint8_t>& written = port_.Written();
        // Returns the tail of everything written since the port was made. The min keeps the start
        // from falling before the first byte: asked for 8 with 3 written, it returns 3, and the
        // comparison in the test fails cleanly.
        return {written.end() - static_cast<std::ptrdiff_t>(std::min(count, written.size())), written.end()};
    }
    // The count is ignored because bytes queued without an arrival time are there at once; one
    // look is enough and no clock time passes.
    int32_t WaitForWaiting(int32_t) override { return Call(SER_INQUEUE, nullptr, 0, 0).result; }
    void LoseLine() override { port_.FailReads(EIO); }
    bool PortIsFree() override { return !port_.IsOpen(); }
    std::string PortSettings() override {
        const vexa::serial::LineSettings& s = port_.Settings();
        std::ostringstream text;
        text << s.baudRate << ',' << s.dataBits << ',' << s.parity << ',' << s.stopBits << ','
             << s.parityCheck;
        return text.str();
    }

private:
    // Members are built in this order and destroyed in reverse. The driver holds references to the
    // other three, so it must stay last.
    FakeClock clock_;
    FakePort port_{clock_};
    TraceLog trace_;
    Rs232Driver driver_{port_, trace_, clock_};
};

// serdrv32.so loaded with dlopen, on the slave of a pseudo-terminal pair.
class PtyLine : public LineUnderTest {
public:
    DriverResult Call(int32_t command, void* data, int32_t len, int32_t aux) override {
        return vexa::CallDriver(library_.Proc(), command, data, len, aux);
    }
    std::string PortName() const override { return pty_.SlavePath(); }
    int64_t NowMs() override { return ptytest::MsSince(start_); }
    void Send(const std::vector<uint8_t>& bytes) override { pty_.Send(bytes); }
    std::vector<uint8_t> Sent(size_t count) override { return pty_.Receive(count); }
    // Asks the driver again every millisecond until enough bytes wait or the limit passes. The
    // last count is returned either way, so after a give-up the caller's check shows how many
    // bytes did arrive.
    int32_t WaitForWaiting(int32_t count) override {
        const auto start = ptytest::SteadyClock::now();
        int32_t waiting = Call(SER_INQUEUE, nullptr, 0, 0).result;
        while (waiting < count && ptytest::MsSince(start) < kWaitingLimitMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            waiting = Call(SER_INQUEUE, nullptr, 0, 0).result;
        }
        return waiting;
    }
    void LoseLine() override { pty_.CloseMaster(); }
    bool PortIsFree() override { return ptytest::DeviceIsFree(pty_.SlavePath()); }
    // Reads the terminal settings through the observer's descriptor, independently of the driver.
    // Data bits, parity and stop bits sit in the control flags and parity checking in the input
    // flags, so a change to one of them changes the text.
    std::string PortSettings() override {
        termios tio{};
        if (::tcgetattr(observer_, &tio) != 0) return "unreadable";
        std::ostringstream text;
        text << ::cfgetospeed(&tio) << ',' << tio.c_cflag << ',' << tio.c_iflag;
        return text.str();
    }

private:
    // Pty input reaches the slave asynchronously; this is only the give-up
    // point, generous for a busy machine.
    static constexpr int64_t kWaitingLimitMs = 10000;

    // The pair comes first because the observer is opened from it. Destruction runs the other way,
    // so the library is unloaded while the pseudo-terminal still exists.
    PtyPair pty_;
    int observer_ = pty_.ObserverFd(); // before the driver locks the slave
    vexa::DriverLibrary library_ = ptytest::LoadSerialDriver();
    ptytest::SteadyClock::time_point start_ = ptytest::SteadyClock::now();
};

// Holds a factory and not a finished line, so each test builds its own line and no driver state
// passes from one test to the next.
struct LineKind {
    const char* name;
    std::function<std::unique_ptr<LineUnderTest>()> make;
};

// GoogleTest finds this by argument lookup when it prints the parameter; without it a failure
// would show the struct's raw bytes.
void PrintTo(const LineKind& kind, std::ostream* os) {
    *os << kind.name;
}

// The line is made by a member initializer from the test parameter, so it exists before the test
// body runs. Each test starts with a driver that has not been initialised.
class DriverOnBothLinesTest : public ::testing::TestWithParam<LineKind> {
protected:
    DriverResult Call(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0) {
        return line->Call(command, data, len, aux);
    }
    // The command takes a writable pointer, so the string is put together in a local that outlives
    // the call.
    DriverResult Open(const std::string& settings) {
        std::string text = line->PortName() + settings;
        return Call(DRV_OPEN, text.data());
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test's own checks
    // then fail as well.
    void InitAndOpen(const std::string& settings) {
        ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
        ASSERT_EQ(Open(settings).result, DRV_OK);
    }
    int32_t StateBits() { return Call(DRV_STATUS).len; }
    // The option number travels in len and its value in aux. The data pointer stays null here; the
    // idle function is the option that needs it.
    DriverResult SetOption(int32_t option, int32_t value) {
        return Call(SER_SETPARAM, nullptr, option, value);
    }

    std::unique_ptr<LineUnderTest> line = GetParam().make();
};

// ---- States and commands ------------------------------------------------------

TEST_P(DriverOnBothLinesTest, StateBitsFollowInitOpenCloseDone) {
    EXPECT_EQ(StateBits(), 0);
    EXPECT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT | ST_OPEN);
    // The port is checked beside the state bits: the bits are the driver's own account, while this
    // shows that the device was really taken and, after the close, given back.
    EXPECT_FALSE(line->PortIsFree());
    EXPECT_EQ(Call(DRV_CLOSE).result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT);
    EXPECT_TRUE(line->PortIsFree());
    EXPECT_EQ(Call(DRV_DONE).result, DRV_OK);
    EXPECT_EQ(StateBits(), 0);

    // Identification works after DRV_DONE too. Both values go in as 7, so the 0 and SER_IDENT that
    // come back must have been written by the driver.
    const DriverResult ident = Call(DRV_IDENT, nullptr, 7, 7);
    EXPECT_EQ(ident.result, DRV_OK);
    EXPECT_EQ(ident.len, 0);
    EXPECT_EQ(ident.aux, SER_IDENT);
}

TEST_P(DriverOnBothLinesTest, InitClosesAnOpenPort) {
    InitAndOpen(":4800,N,8,1");
    // A second initialisation is not refused while the port is open: it closes the port and leaves
    // just the initialised state.
    EXPECT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT);
    EXPECT_TRUE(line->PortIsFree());
}

TEST_P(DriverOnBothLinesTest, CommandsRefusedInTheWrongState) {
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_E_NOTINIT);
    EXPECT_EQ(Call(DRV_DONE).result, DRV_E_NOTINIT);
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    uint8_t buffer[4] = {};
    for (const int32_t command : {DRV_WRITE, DRV_READ, SER_PURGE, DRV_CLOSE, SER_SETPARAM, SER_INQUEUE}) {
        SCOPED_TRACE(command);
        // Buffer and length are valid for a read or write, so it is the state that causes the
        // refusal. The state bits are looked at after each command, since a refused close must not
        // drop ST_INIT either.
        const DriverResult r = Call(command, buffer, 1, 5);
        EXPECT_EQ(r.result, DRV_E_NOTOPEN);
        EXPECT_EQ(StateBits(), ST_INIT);
    }
    // The 5 passed in must come back as 0, so that a caller who looks only at the count does not
    // take it for received bytes.
    EXPECT_EQ(Call(DRV_READ, buffer, 1, 5).aux, 0);
    // Numbers that belong to no command; 127 is the highest one the seven-bit mask lets through.
    for (const int32_t command : {1, 7, 15, 127})
        EXPECT_EQ(Call(command).result, DRV_E_COMMAND) << command;
}

TEST_P(DriverOnBothLinesTest, CommandNumbersUseTheLowSevenBits) {
    ASSERT_EQ(Call(128 + DRV_INIT).result, DRV_OK);
    std::string text = line->PortName() + ":4800,N,8,1";
    // 130 & 127 is 2, which opens the port. Further down, 143 & 127 is 15 and is refused just like
    // a plain 15.
    EXPECT_EQ(Call(130, text.data()).result, DRV_OK);
    EXPECT_EQ(Call(128 + DRV_STATUS).len, ST_INIT | ST_OPEN);
    EXPECT_EQ(Call(143).result, DRV_E_COMMAND);
}

TEST_P(DriverOnBothLinesTest, RefusedParameterStringsLeaveThePortClosed) {
    // Each string breaks one field: parity in lower case, an unknown parity letter, stop digit 2
    // (one and a half stop bits) with 8 data bits, 9 data bits, a baud rate that is no number or
    // zero, and fields of 100 characters at the end and at the start.
    const std::string longField(100, 'X');
    const std::string refused[] = {":4800,n,8,1",
                                   ":4800,X,8,1",
                                   ":4800,N,8,2",
                                   ":4800,N,9,1",
                                   ":fast,N,8,1",
                                   ":0,N,8,1",
                                   ":4800,N,8,1," + longField,
                                   ":" + longField + ",N,8,1"};
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    for (const std::string& settings : refused) {
        SCOPED_TRACE(settings);
        // The result is the positive system error number, not one of the driver's negative codes.
        // Each round needs the port closed again, as the next one opens the same device.
        EXPECT_EQ(Open(settings).result, EINVAL);
        EXPECT_EQ(StateBits(), ST_INIT);
        EXPECT_TRUE(line->PortIsFree()) << "a refused port must be closed again";
    }
}

// ---- Sending and receiving ----------------------------------------------------

TEST_P(DriverOnBothLinesTest, SendsBytesAsTheyAre) {
    InitAndOpen(":4800,N,8,1");
    // Carriage return, line feed, NUL, 0xFF and the flow control characters 0x11 and 0x13 are the
    // bytes a terminal may translate, swallow or act upon. They have to reach the far end
    // unchanged.
    std::vector<uint8_t> bytes = {'A', 0x0D, 0x0A, 0x00, 0xFF, 0x7F, 0x11, 0x13};
    const DriverResult r = Call(DRV_WRITE, bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(r.result, DRV_OK);
    EXPECT_EQ(r.aux, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(line->Sent(bytes.size()), bytes);
}

TEST_P(DriverOnBothLinesTest, ReceivesEveryByteValue) {
    // The time-out only ends a transfer that went wrong; a busy machine may
    // leave gaps between the bytes.
    InitAndOpen(":4800,N,8,1,TO10000");
    std::vector<uint8_t> sent(256);
    for (size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<uint8_t>(255 - i);
    // With error marking on, a terminal reports a bad byte as FF 00 and the byte, and a real FF as
    // FF FF. Genuine data of that shape must come back literally, which makes 261 bytes in all.
    sent.insert(sent.end(), {0xFF, 0x00, 0x41, 0xFF, 0xFF}); // sequences that look like marks
    line->Send(sent);
    std::vector<uint8_t> got(sent.size());
    const DriverResult r = Call(DRV_READ, got.data(), static_cast<int32_t>(got.size()));
    EXPECT_EQ(r.result, DRV_OK);
    EXPECT_EQ(r.aux, static_cast<int32_t>(sent.size()));
    EXPECT_EQ(got, sent);
}

TEST_P(DriverOnBothLinesTest, ReceiveEndsAfterTheSilenceWithWhatArrived) {
    InitAndOpen(":4800,N,8,1,TO200");
    line->Send({1, 2, 3, 4});
    // Pseudo-terminal input arrives when the kernel gets round to it: the
    // silence to measure starts once all four bytes are there.
    ASSERT_EQ(line->WaitForWaiting(4), 4);
    // Twelve bytes are prepared but only ten asked for. With four received, bytes five to ten must
    // keep their 0xAA, and so must the two beyond the requested length.
    std::vector<uint8_t> buffer(12, 0xAA);
    const int64_t start = line->NowMs();
    const DriverResult r = Call(DRV_READ, buffer.data(), 10);
    EXPECT_EQ(r.result, DRV_E_TIMEOUT);
    EXPECT_EQ(r.aux, 4);
    // Only the lower bound is checked, since a busy machine may take longer on the real line. The
    // upper bound is tested on the fake clock.
    EXPECT_GE(line->NowMs() - start, 200);
    EXPECT_EQ(buffer, (std::vector<uint8_t>{1, 2, 3, 4, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
}

TEST_P(DriverOnBothLinesTest, OpenSetsTheReceiveTimeoutTo500) {
    // The string names no time-out, so the 500 ms set by the open command applies.
    InitAndOpen(":4800,N,8,1");
    uint8_t byte = 0;
    const int64_t start = line->NowMs();
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_TIMEOUT);
    EXPECT_GE(line->NowMs() - start, 500);

    EXPECT_EQ(SetOption(OPT_TIMEOUT, 50).result, DRV_OK);
    // The internal wait limits one single read. Lowered from 100 to 10 ms, it lets several reads
    // fit into the new 50 ms time-out.
    EXPECT_EQ(SetOption(OPT_INTERNALTO, 10).result, DRV_OK);
    const int64_t again = line->NowMs();
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_TIMEOUT);
    EXPECT_GE(line->NowMs() - again, 50);
}

// Argument faults have a negative code of their own: a positive result of a
// read is the system error number of a failing port.
TEST_P(DriverOnBothLinesTest, ZeroLengthReadsNothingAndBadArgumentsAreRefused) {
    InitAndOpen(":4800,N,8,1,TO100");
    line->Send({0x42});
    ASSERT_EQ(line->WaitForWaiting(1), 1);
    uint8_t sentinel = 0xAA;
    // A byte is waiting, yet length 0 returns at once with success and leaves it in the queue. The
    // 9 passed as aux must be replaced by the count 0.
    DriverResult r = Call(DRV_READ, &sentinel, 0, 9);
    EXPECT_EQ(r.result, DRV_OK);
    EXPECT_EQ(r.aux, 0);
    EXPECT_EQ(sentinel, 0xAA);

    // Each row has one fault: a null buffer with a positive length, or a valid buffer with a
    // negative length. The sentinel shows that nothing was stored before the refusal.
    const struct {
        const char* name;
        int32_t command;
        bool withData;
        int32_t len;
    } refused[] = {{"read without buffer", DRV_READ, false, 5},
                   {"read of a negative length", DRV_READ, true, -1},
                   {"write without data", DRV_WRITE, false, 3},
                   {"write of a negative length", DRV_WRITE, true, -1}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        r = Call(c.command, c.withData ? &sentinel : nullptr, c.len, 9);
        EXPECT_EQ(r.result, DRV_E_ARGUMENT);
        EXPECT_EQ(sentinel, 0xAA);
    }
    EXPECT_EQ(Call(DRV_READ, nullptr, 5, 9).aux, 0) << "nothing was read";
    EXPECT_EQ(Call(SER_INQUEUE).result, 1) << "the waiting byte is still there";
    EXPECT_EQ(Call(DRV_WRITE, nullptr, 0).result, DRV_OK) << "nothing to send needs no data";
}

TEST_P(DriverOnBothLinesTest, LostLineEndsAReceiveWithASystemError) {
    InitAndOpen(":4800,N,8,1,TO2000");
    line->LoseLine();
    uint8_t buffer[3] = {};
    EXPECT_EQ(Call(SER_LINEERROR, nullptr, 0, 7).aux, 0) << "nothing failed yet";
    // No byte arrived before the failure, so the count is 0 and the system error itself is the
    // result, without waiting out the 2000 ms.
    const DriverResult r = Call(DRV_READ, buffer, 3);
    EXPECT_EQ(r.result, EIO);
    EXPECT_EQ(r.aux, 0);
    EXPECT_EQ(Call(SER_LINEERROR).aux, EIO) << "the failure is kept for whoever asks why";
}

// ---- The idle function and the busy flag ----------------------------------------

struct IdleProbe {
    // An idle function takes no arguments, so it shares its state with the test through the global
    // below. The line pointer is borrowed from the fixture and valid for one test only; each test
    // fills the probe anew before installing the function.
    LineUnderTest* line = nullptr;
    int calls = 0;
    int abortOnCall = 0;
    int32_t nestedResult = 0;
};
IdleProbe g_idle;

// Zero lets the driver go on waiting, anything else ends the read. With abortOnCall 3 the first
// two calls return 0 and the third returns 1.
int32_t IdleAbortingLater() {
    ++g_idle.calls;
    return g_idle.calls >= g_idle.abortOnCall ? 1 : 0;
}

// Calls the driver while its own read is still running. The result is kept for the test to check
// afterwards, and the return value ends the read at the first call.
int32_t IdleCallingTheDriver() {
    ++g_idle.calls;
    g_idle.nestedResult = g_idle.line->Call(DRV_STATUS, nullptr, 0, 0).result;
    return 1;
}

TEST_P(DriverOnBothLinesTest, IdleFunctionEndsTheWaitWithAbort) {
    InitAndOpen(":4800,N,8,1,TO5000");
    g_idle = IdleProbe{line.get(), 0, 3, 0};
    // For this option the function pointer goes in as data, and aux is not used.
    ASSERT_EQ(Call(SER_SETPARAM, reinterpret_cast<void*>(&IdleAbortingLater), OPT_IDLEFUNC).result, DRV_OK);
    EXPECT_EQ(SetOption(OPT_INTERNALTO, 10).result, DRV_OK);
    uint8_t buffer[4];
    const DriverResult r = Call(DRV_READ, buffer, 4);
    EXPECT_EQ(r.result, DRV_E_ABORT);
    EXPECT_EQ(r.aux, 0);
    EXPECT_EQ(g_idle.calls, 3) << "called once per read, the abort ends it before the next";

    // A null pointer removes the idle function. The next read then ends by its time-out, and the
    // call count stays at 3.
    ASSERT_EQ(Call(SER_SETPARAM, nullptr, OPT_IDLEFUNC).result, DRV_OK);
    EXPECT_EQ(SetOption(OPT_TIMEOUT, 30).result, DRV_OK);
    EXPECT_EQ(Call(DRV_READ, buffer, 1).result, DRV_E_TIMEOUT);
    EXPECT_EQ(g_idle.calls, 3);
}

TEST_P(DriverOnBothLinesTest, NestedCallFromTheIdleFunctionIsRefused) {
    InitAndOpen(":4800,N,8,1");
    g_idle = IdleProbe{line.get(), 0, 0, 0};
    ASSERT_EQ(Call(SER_SETPARAM, reinterpret_cast<void*>(&IdleCallingTheDriver), OPT_IDLEFUNC).result,
              DRV_OK);
    uint8_t byte = 0;
    // The outer read holds the busy flag while the idle function runs, so the nested status call
    // gets DRV_E_BUSY. The outer read still ends with its own abort result.
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_ABORT);
    EXPECT_EQ(g_idle.calls, 1);
    EXPECT_EQ(g_idle.nestedResult, DRV_E_BUSY);
    EXPECT_EQ(StateBits(), ST_INIT | ST_OPEN) << "the driver is free again after the call";
}

// ---- Queue, purge, options, trace control ----------------------------------------

TEST_P(DriverOnBothLinesTest, CountsWaitingBytesAndClearsThem) {
    InitAndOpen(":4800,N,8,1,TO100");
    EXPECT_EQ(Call(SER_INQUEUE).result, 0);
    line->Send({7, 8, 9});
    EXPECT_EQ(line->WaitForWaiting(3), 3);
    EXPECT_EQ(Call(SER_INQUEUE).result, 3) << "counting does not consume";

    EXPECT_EQ(Call(SER_PURGE, nullptr, PURGE_RX).result, DRV_OK);
    EXPECT_EQ(Call(SER_INQUEUE).result, 0);
    uint8_t byte = 0;
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_TIMEOUT);

    // Bytes sent after the purge must arrive as usual: clearing empties the queue once and does
    // not shut the receiver off.
    line->Send({5, 6});
    EXPECT_EQ(line->WaitForWaiting(2), 2);
    uint8_t two[2] = {};
    EXPECT_EQ(Call(DRV_READ, two, 2).result, DRV_OK);
    EXPECT_EQ(two[1], 6);
    EXPECT_EQ(Call(SER_INQUEUE).result, 0);
    EXPECT_EQ(Call(SER_PURGE, nullptr, PURGE_TX | PURGE_RX).result, DRV_OK);
}

TEST_P(DriverOnBothLinesTest, RefusedOptionLeavesThePortAsItWas) {
    InitAndOpen(":4800,N,8,1");
    // Three accepted changes move the port away from the settings it was opened with. A refusal
    // that fell back to those would then show up in the comparison.
    EXPECT_EQ(SetOption(OPT_BAUD, 9600).result, DRV_OK);
    EXPECT_EQ(SetOption(OPT_DATABITS, 7).result, DRV_OK);
    EXPECT_EQ(SetOption(OPT_STOPBITS, STOPBITS_TWO).result, DRV_OK);
    const std::string before = line->PortSettings();
    // One and a half stop bits are asked for with 7 data bits in force; the other three values are
    // out of range by themselves.
    EXPECT_EQ(SetOption(OPT_STOPBITS, STOPBITS_ONE5).result, DRV_E_SETTING);
    EXPECT_EQ(SetOption(OPT_DATABITS, 9).result, DRV_E_SETTING);
    EXPECT_EQ(SetOption(OPT_PARITY, 7).result, DRV_E_SETTING);
    EXPECT_EQ(SetOption(OPT_BAUD, 0).result, DRV_E_SETTING);
    EXPECT_EQ(line->PortSettings(), before) << "a refusal is not a success and changes nothing";
}

TEST_P(DriverOnBothLinesTest, OptionsAboveEightChangeNothing) {
    InitAndOpen(":4800,N,8,1");
    const std::string before = line->PortSettings();
    // Numbers outside the known options, a negative one included, are answered with DRV_OK and
    // ignored.
    for (const int32_t option : {9, 100, -1})
        EXPECT_EQ(SetOption(option, 1234).result, DRV_OK) << option;
    EXPECT_EQ(line->PortSettings(), before);
    const DriverResult status = Call(DRV_STATUS);
    EXPECT_EQ(status.len, ST_INIT | ST_OPEN);
    EXPECT_EQ(status.aux, 0);
}

TEST_P(DriverOnBothLinesTest, TraceControlWithoutATraceFile) {
    // Needs neither initialisation nor an open port. Switching logging on is accepted, but without
    // a trace file the query goes on answering 0 in place of the 7 passed in.
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_QUERY, 7).aux, 0);
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_SWITCH, 1).result, DRV_OK);
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_QUERY, 7).aux, 0);
}

// The names become the last part of the test names, so they must be unique and made of letters,
// digits and underscores. The lines themselves are built when a test starts, not here.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriverOnBothLinesTest,
    ::testing::Values(LineKind{"FakePort", [] { return std::unique_ptr<LineUnderTest>(new FakeLine); }},
                      LineKind{"Pty", [] { return std::unique_ptr<LineUnderTest>(new PtyLine); }}),
    [](const ::testing::TestParamInfo<LineKind>& param) { return std::string(param.param.name); });

} // namespace
