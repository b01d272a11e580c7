// serdrv32.so, loaded with dlopen, over real pseudo-terminals: the driver
// opens the slave by its path, the test is the far end on the master.
#include "PtyPair.hpp"
#include "TermiosBaud.hpp"
#include "TestFiles.hpp"
#include "vexa/DriverCall.hpp"
#include "vexa/LoadDriver.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using vexa::CallDriver;
using vexa::DriverLibrary;
using vexa::DriverResult;
using vexa::serial::testing::PtyPair;
using Clock = std::chrono::steady_clock;

// serdrv32.so from the build's bin directory, loaded as the program loads it.
DriverLibrary LoadSerialDriver() {
    return vexa::LoadDriver(vexa::testsupport::BinDir(), vexa::kSerialDriverFile);
}

int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// True when nobody holds the exclusive lock on the device any more.
bool DeviceIsFree(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

class PtyDriverTest : public ::testing::Test {
protected:
    DriverResult Call(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0) {
        return CallDriver(library.Proc(), command, data, len, aux);
    }
    DriverResult Open(const std::string& settings) {
        std::string text = pty.SlavePath() + settings;
        return Call(DRV_OPEN, text.data());
    }
    void InitAndOpen(const std::string& settings) {
        ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
        ASSERT_EQ(Open(settings).result, DRV_OK);
    }
    int32_t StateBits() { return Call(DRV_STATUS).len; }
    // Waits until the driver reports at least `count` bytes waiting; pty
    // input reaches the slave asynchronously.
    int32_t WaitForWaiting(int32_t count) {
        const auto start = Clock::now();
        int32_t waiting = Call(SER_INQUEUE).result;
        while (waiting < count && MsSince(start) < 5000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            waiting = Call(SER_INQUEUE).result;
        }
        return waiting;
    }

    PtyPair pty;
    DriverLibrary library = LoadSerialDriver();
};

TEST_F(PtyDriverTest, StateBitsFollowInitOpenCloseDone) {
    EXPECT_EQ(StateBits(), 0);
    EXPECT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT | ST_OPEN);
    EXPECT_EQ(Call(DRV_CLOSE).result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT);
    EXPECT_TRUE(DeviceIsFree(pty.SlavePath()));
    EXPECT_EQ(Call(DRV_DONE).result, DRV_OK);
    EXPECT_EQ(StateBits(), 0);

    const DriverResult ident = Call(DRV_IDENT, nullptr, 7, 7);
    EXPECT_EQ(ident.result, DRV_OK);
    EXPECT_EQ(ident.len, 0);
    EXPECT_EQ(ident.aux, SER_IDENT);
}

TEST_F(PtyDriverTest, InitClosesAnOpenPort) {
    InitAndOpen(":4800,N,8,1");
    EXPECT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT);
    EXPECT_TRUE(DeviceIsFree(pty.SlavePath()));
}

TEST_F(PtyDriverTest, CommandsRefusedInTheWrongState) {
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_E_NOTINIT);
    EXPECT_EQ(Call(DRV_DONE).result, DRV_E_NOTINIT);
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    uint8_t buffer[4] = {};
    for (const int32_t command : {DRV_WRITE, DRV_READ, SER_PURGE, DRV_CLOSE, SER_SETPARAM, SER_INQUEUE}) {
        SCOPED_TRACE(command);
        const DriverResult r = Call(command, buffer, 1, 5);
        EXPECT_EQ(r.result, DRV_E_NOTOPEN);
        EXPECT_EQ(StateBits(), ST_INIT);
    }
    EXPECT_EQ(Call(DRV_READ, buffer, 1, 5).aux, 0);
    for (const int32_t command : {1, 7, 14, 127})
        EXPECT_EQ(Call(command).result, DRV_E_COMMAND) << command;
}

TEST_F(PtyDriverTest, CommandNumbersUseTheLowSevenBits) {
    ASSERT_EQ(Call(128 + DRV_INIT).result, DRV_OK);
    std::string text = pty.SlavePath() + ":4800,N,8,1";
    EXPECT_EQ(Call(130, text.data()).result, DRV_OK);
    EXPECT_EQ(Call(128 + DRV_STATUS).len, ST_INIT | ST_OPEN);
    EXPECT_EQ(Call(142).result, DRV_E_COMMAND);
}

// ---- Parameter strings ----------------------------------------------------

struct ParameterCase {
    const char* name;
    std::string settings; // appended to the slave path
    int32_t result;
    // What the slave shows when the open succeeds.
    uint32_t baud = 0;
    bool stopBit2 = false; // CSTOPB: 1.5 with 5 data bits, else 2
    bool parityCheck = true;
};

void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.name;
}

class ParameterStringTest : public PtyDriverTest, public ::testing::WithParamInterface<ParameterCase> {};

// A pseudo-terminal has no line format (the kernel forces 8 bits without
// parity), so the driver keeps data bits and parity to itself there; the
// slave shows speed, stop bits, parity checking and raw mode. The flags for
// data bits and parity are checked in TermiosSettingsTest.
TEST_P(ParameterStringTest, OpensWithTheSettingsOrRefuses) {
    const ParameterCase& c = GetParam();
    const int observer = pty.ObserverFd();
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    const DriverResult r = Open(c.settings);
    EXPECT_EQ(r.result, c.result);
    if (c.result != DRV_OK) {
        EXPECT_EQ(StateBits(), ST_INIT);
        EXPECT_TRUE(DeviceIsFree(pty.SlavePath())) << "a refused port must be closed again";
        return;
    }
    EXPECT_EQ(StateBits(), ST_INIT | ST_OPEN);
    termios tio{};
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    uint32_t baud = 0;
    ASSERT_EQ(vexa::serial::ReadBaudRate(observer, baud), 0);
    EXPECT_EQ(baud, c.baud);
    EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.stopBit2);
    EXPECT_EQ((tio.c_iflag & INPCK) != 0, c.parityCheck);
    // Raw, marks on, nothing that drops or changes bytes.
    EXPECT_NE(tio.c_iflag & PARMRK, 0u);
    EXPECT_EQ(tio.c_iflag & (IGNPAR | ISTRIP | IGNBRK | BRKINT | ICRNL | IXON), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD | HUPCL), tcflag_t{CLOCAL | CREAD | HUPCL});
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);
}

const std::string kLongField(100, 'X');
const std::string kLongestField(99, 'X');

INSTANTIATE_TEST_SUITE_P(
    Strings, ParameterStringTest,
    ::testing::Values(ParameterCase{"ProgramDefault", ":4800,N,8,1,BIN,RS0,DS0", DRV_OK, 4800},
                      ParameterCase{"EvenSevenIgnoreParity", ":9600,E,7,1,IGP,TO2000", DRV_OK, 9600, false,
                                    false},
                      ParameterCase{"Odd", ":19200,O,6,1", DRV_OK, 19200},
                      ParameterCase{"Mark", ":4800,M,8,1", DRV_OK, 4800},
                      ParameterCase{"Space", ":4800,S,8,1", DRV_OK, 4800},
                      ParameterCase{"OneAndAHalfWithFiveBits", ":4800,N,5,2", DRV_OK, 4800, true},
                      ParameterCase{"TwoStopBits", ":4800,N,8,3", DRV_OK, 4800, true},
                      ParameterCase{"RateWithoutConstant", ":12345,N,8,1", DRV_OK, 12345},
                      ParameterCase{"EmptyFieldsMerge", ":4800,,E,,7,1", DRV_OK, 4800},
                      ParameterCase{"LongestField", ":4800,N,8,1," + kLongestField, DRV_OK, 4800},
                      ParameterCase{"LowerCaseParity", ":4800,n,8,1", EINVAL},
                      ParameterCase{"UnknownParity", ":4800,X,8,1", EINVAL},
                      ParameterCase{"OneAndAHalfWithEightBits", ":4800,N,8,2", EINVAL},
                      ParameterCase{"NineDataBits", ":4800,N,9,1", EINVAL},
                      ParameterCase{"RateNotANumber", ":fast,N,8,1", EINVAL},
                      ParameterCase{"RateZero", ":0,N,8,1", EINVAL},
                      ParameterCase{"OverlongField", ":4800,N,8,1," + kLongField, EINVAL},
                      ParameterCase{"OverlongRateField", ":" + kLongField + ",N,8,1", EINVAL}),
    [](const ::testing::TestParamInfo<ParameterCase>& param) { return std::string(param.param.name); });

TEST_F(PtyDriverTest, NameAloneKeepsThePortsSettings) {
    const int observer = pty.ObserverFd();
    termios tio{};
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    tio.c_cflag = (tio.c_cflag & ~tcflag_t{CSIZE}) | CS7 | PARENB | PARODD | CSTOPB;
    tio.c_iflag &= ~tcflag_t{INPCK};
    ::cfsetspeed(&tio, B19200);
    ASSERT_EQ(::tcsetattr(observer, TCSANOW, &tio), 0);

    InitAndOpen("");
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), speed_t{B19200});
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
    EXPECT_NE(tio.c_iflag & INPCK, 0u) << "parity checking is switched on at every open";
}

TEST_F(PtyDriverTest, MissingPortsAndNonTerminalsCannotBeOpened) {
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    for (std::string text :
         {"/nonexistent/ttyVexa", "ttyVexaDoesNotExist:4800,N,8,1", "/dev/null:4800,N,8,1", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Call(DRV_OPEN, text.data()).result, DRV_E_PORT);
        EXPECT_EQ(StateBits(), ST_INIT);
    }
    EXPECT_EQ(Call(DRV_OPEN, nullptr).result, DRV_E_PORT);
}

TEST_F(PtyDriverTest, PortHeldByAnotherProcessCannotBeOpened) {
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another instance of the driver holds the port.
        std::string text = pty.SlavePath() + ":4800,N,8,1";
        char status = 'F';
        if (CallDriver(library.Proc(), DRV_INIT).ok() &&
            CallDriver(library.Proc(), DRV_OPEN, text.data()).ok())
            status = 'O';
        (void)!::write(toParent[1], &status, 1);
        char done = 0;
        (void)!::read(toChild[0], &done, 1);
        ::_exit(0);
    }
    char status = 0;
    ASSERT_EQ(::read(toParent[0], &status, 1), 1);
    ASSERT_EQ(status, 'O');

    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_E_PORT);
    EXPECT_EQ(StateBits(), ST_INIT);

    ASSERT_EQ(::write(toChild[1], "x", 1), 1);
    int childStatus = 0;
    ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_OK) << "free again once the other process has ended";
}

TEST_F(PtyDriverTest, PortLockedByAnotherOpenCannotBeOpened) {
    const int holder = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_E_PORT);
    ::close(holder);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_OK);
}

TEST_F(PtyDriverTest, SecondOpenReplacesTheFirst) {
    PtyPair other;
    InitAndOpen(":4800,N,8,1");
    std::string text = other.SlavePath() + ":9600,N,8,1";
    EXPECT_EQ(Call(DRV_OPEN, text.data()).result, DRV_OK);
    EXPECT_TRUE(DeviceIsFree(pty.SlavePath())) << "the first port is closed";
    EXPECT_FALSE(DeviceIsFree(other.SlavePath()));
}

// ---- Sending and receiving ------------------------------------------------

TEST_F(PtyDriverTest, SendsBytesAsTheyAre) {
    InitAndOpen(":4800,N,8,1");
    std::vector<uint8_t> bytes = {'A', 0x0D, 0x0A, 0x00, 0xFF, 0x7F, 0x11, 0x13};
    const DriverResult r = Call(DRV_WRITE, bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(r.result, DRV_OK);
    EXPECT_EQ(r.aux, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(pty.Receive(bytes.size()), bytes);
}

TEST_F(PtyDriverTest, ReceivesEveryByteValue) {
    InitAndOpen(":4800,N,8,1,TO2000");
    std::vector<uint8_t> sent(256);
    for (size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<uint8_t>(255 - i);
    sent.insert(sent.end(), {0xFF, 0x00, 0x41, 0xFF, 0xFF}); // sequences that look like marks
    pty.Send(sent);
    std::vector<uint8_t> got(sent.size());
    const DriverResult r = Call(DRV_READ, got.data(), static_cast<int32_t>(got.size()));
    EXPECT_EQ(r.result, DRV_OK);
    EXPECT_EQ(r.aux, static_cast<int32_t>(sent.size()));
    EXPECT_EQ(got, sent);
}

TEST_F(PtyDriverTest, ReceiveEndsAfterTheSilenceWithWhatArrived) {
    InitAndOpen(":4800,N,8,1,TO200");
    pty.Send(std::vector<uint8_t>{1, 2, 3, 4});
    std::array<uint8_t, 12> buffer;
    buffer.fill(0xAA);
    const auto start = Clock::now();
    const DriverResult r = Call(DRV_READ, buffer.data(), 10);
    EXPECT_EQ(r.result, DRV_E_TIMEOUT);
    EXPECT_EQ(r.aux, 4);
    EXPECT_GE(MsSince(start), 200);
    EXPECT_EQ((std::array<uint8_t, 12>{1, 2, 3, 4, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}), buffer);
}

TEST_F(PtyDriverTest, OpenSetsTheReceiveTimeoutTo500) {
    InitAndOpen(":4800,N,8,1");
    uint8_t byte = 0;
    const auto start = Clock::now();
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_TIMEOUT);
    EXPECT_GE(MsSince(start), 500);

    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_TIMEOUT, 50).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_INTERNALTO, 10).result, DRV_OK);
    const auto again = Clock::now();
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_TIMEOUT);
    EXPECT_GE(MsSince(again), 50);
}

TEST_F(PtyDriverTest, ZeroLengthOrNullBufferReadsNothing) {
    InitAndOpen(":4800,N,8,1,TO100");
    pty.Send(std::vector<uint8_t>{0x42});
    ASSERT_EQ(WaitForWaiting(1), 1);
    uint8_t sentinel = 0xAA;
    DriverResult r = Call(DRV_READ, &sentinel, 0, 9);
    EXPECT_EQ(r.result, DRV_OK);
    EXPECT_EQ(r.aux, 0);
    EXPECT_EQ(sentinel, 0xAA);
    r = Call(DRV_READ, nullptr, 5, 9);
    EXPECT_EQ(r.result, EFAULT);
    EXPECT_EQ(r.aux, 0);
    EXPECT_EQ(Call(DRV_READ, &sentinel, -1).result, EINVAL);
    EXPECT_EQ(Call(SER_INQUEUE).result, 1) << "the waiting byte is still there";
    EXPECT_EQ(Call(DRV_WRITE, nullptr, 3).result, EFAULT);
}

TEST_F(PtyDriverTest, LostPortEndsAReceiveWithASystemError) {
    InitAndOpen(":4800,N,8,1,TO2000");
    pty.CloseMaster();
    uint8_t byte = 0;
    const DriverResult r = Call(DRV_READ, &byte, 1);
    EXPECT_EQ(r.result, EIO);
    EXPECT_EQ(r.aux, 0);
}

// ---- The idle function ----------------------------------------------------

struct IdleProbe {
    TDriverProc proc = nullptr;
    int calls = 0;
    int abortOnCall = 0;
    int32_t nestedResult = 0;
};
IdleProbe g_idle;

int32_t IdleAbortingLater() {
    ++g_idle.calls;
    return g_idle.calls >= g_idle.abortOnCall ? 1 : 0;
}

int32_t IdleCallingTheDriver() {
    ++g_idle.calls;
    int32_t len = 0;
    int32_t aux = 0;
    g_idle.nestedResult = g_idle.proc(DRV_STATUS, nullptr, &len, &aux);
    return 1;
}

TEST_F(PtyDriverTest, IdleFunctionEndsTheWaitWithAbort) {
    InitAndOpen(":4800,N,8,1,TO5000");
    g_idle = IdleProbe{library.Proc(), 0, 3, 0};
    ASSERT_EQ(Call(SER_SETPARAM, reinterpret_cast<void*>(&IdleAbortingLater), OPT_IDLEFUNC).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_INTERNALTO, 10).result, DRV_OK);
    uint8_t buffer[4];
    const DriverResult r = Call(DRV_READ, buffer, 4);
    EXPECT_EQ(r.result, DRV_E_ABORT);
    EXPECT_EQ(r.aux, 0);
    EXPECT_EQ(g_idle.calls, 3) << "called once per read, the abort ends it before the next";

    ASSERT_EQ(Call(SER_SETPARAM, nullptr, OPT_IDLEFUNC).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_TIMEOUT, 30).result, DRV_OK);
    EXPECT_EQ(Call(DRV_READ, buffer, 1).result, DRV_E_TIMEOUT);
    EXPECT_EQ(g_idle.calls, 3);
}

TEST_F(PtyDriverTest, NestedCallFromTheIdleFunctionIsRefused) {
    InitAndOpen(":4800,N,8,1");
    g_idle = IdleProbe{library.Proc(), 0, 0, 0};
    ASSERT_EQ(Call(SER_SETPARAM, reinterpret_cast<void*>(&IdleCallingTheDriver), OPT_IDLEFUNC).result,
              DRV_OK);
    uint8_t byte = 0;
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_ABORT);
    EXPECT_EQ(g_idle.calls, 1);
    EXPECT_EQ(g_idle.nestedResult, DRV_E_BUSY);
    EXPECT_EQ(StateBits(), ST_INIT | ST_OPEN) << "the driver is free again after the call";
}

// ---- Queue, purge, options, trace control ----------------------------------

TEST_F(PtyDriverTest, CountsWaitingBytesAndClearsThem) {
    InitAndOpen(":4800,N,8,1,TO100");
    EXPECT_EQ(Call(SER_INQUEUE).result, 0);
    pty.Send(std::vector<uint8_t>{7, 8, 9});
    EXPECT_EQ(WaitForWaiting(3), 3);
    EXPECT_EQ(Call(SER_INQUEUE).result, 3) << "counting does not consume";

    EXPECT_EQ(Call(SER_PURGE, nullptr, PURGE_TX | PURGE_RX).result, DRV_OK);
    EXPECT_EQ(Call(SER_INQUEUE).result, 0);
    uint8_t byte = 0;
    EXPECT_EQ(Call(DRV_READ, &byte, 1).result, DRV_E_TIMEOUT);

    pty.Send(std::vector<uint8_t>{5, 6});
    EXPECT_EQ(WaitForWaiting(2), 2);
    uint8_t two[2] = {};
    EXPECT_EQ(Call(DRV_READ, two, 2).result, DRV_OK);
    EXPECT_EQ(two[1], 6);
    EXPECT_EQ(Call(SER_INQUEUE).result, 0);
}

TEST_F(PtyDriverTest, LineSettingOptionsChangeThePort) {
    const int observer = pty.ObserverFd();
    InitAndOpen(":4800,N,8,1");
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_BAUD, 9600).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_DATABITS, 7).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_PARITY, PARITY_EVEN).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_STOPBITS, STOPBITS_TWO).result, DRV_OK);
    termios tio{};
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), speed_t{B9600});
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);

    // Refused: the port keeps what it had, and the refusal is not a success.
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_STOPBITS, STOPBITS_ONE5).result, EINVAL);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_DATABITS, 9).result, EINVAL);
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), speed_t{B9600});
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
}

TEST_F(PtyDriverTest, OptionsAboveEightChangeNothing) {
    const int observer = pty.ObserverFd();
    InitAndOpen(":4800,N,8,1");
    termios before{};
    ASSERT_EQ(::tcgetattr(observer, &before), 0);
    for (const int32_t option : {9, 100, -1}) {
        const DriverResult r = Call(SER_SETPARAM, nullptr, option, 1234);
        EXPECT_EQ(r.result, DRV_OK) << option;
    }
    termios after{};
    ASSERT_EQ(::tcgetattr(observer, &after), 0);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    const DriverResult status = Call(DRV_STATUS);
    EXPECT_EQ(status.len, ST_INIT | ST_OPEN);
    EXPECT_EQ(status.aux, 0);
}

TEST_F(PtyDriverTest, TraceControlWithoutATraceFile) {
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_QUERY, 7).aux, 0);
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_SWITCH, 1).result, DRV_OK);
    EXPECT_EQ(Call(SER_TRACE, nullptr, TRACE_QUERY, 7).aux, 0);
}

// ---- Unloading ------------------------------------------------------------

TEST_F(PtyDriverTest, UnloadingClosesAPortLeftOpen) {
    InitAndOpen(":4800,N,8,1");
    EXPECT_FALSE(DeviceIsFree(pty.SlavePath()));
    library.Unload();
    EXPECT_TRUE(DeviceIsFree(pty.SlavePath()));

    const DriverLibrary reloaded = LoadSerialDriver();
    EXPECT_EQ(CallDriver(reloaded.Proc(), DRV_STATUS).len, 0) << "a fresh load starts without state";
}

} // namespace
