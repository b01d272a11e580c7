// serdrv32.so, loaded with dlopen, over real pseudo-terminals: the driver
// opens the slave by its path, the test is the far end on the master.
#include "PtyDriverSupport.hpp"
#include "PtyPair.hpp"
#include "TermiosBaud.hpp"
#include "vexa/DriverCall.hpp"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using vexa::CallDriver;
using vexa::DriverLibrary;
using vexa::DriverResult;
using vexa::serial::ptytest::DeviceIsFree;
using vexa::serial::ptytest::LoadSerialDriver;
using vexa::testsupport::PtyPair;

// Every test gets its own pseudo-terminal and drives the loaded library through its one entry
// point with command codes. What the driver did is judged from its result, len and aux, and from
// outside by the terminal's settings and the exclusive lock on the device. DRV_INIT has to come
// before DRV_OPEN, and a failed open leaves the driver initialised, so a test can try again
// without a second DRV_INIT.
class PtyDriverTest : public ::testing::Test {
protected:
    // Arguments that a command does not use stay null or zero; answers can come back in len and
    // aux as well as in result.
    DriverResult Call(int32_t command, void* data = nullptr, int32_t len = 0, int32_t aux = 0) {
        return CallDriver(library.Proc(), command, data, len, aux);
    }
    DriverResult Open(const std::string& settings) {
        // The driver takes a writable pointer, so path and settings are joined in a local string
        // that lives only until this call returns.
        std::string text = pty.SlavePath() + settings;
        return Call(DRV_OPEN, text.data());
    }
    // The ASSERT macros need a function returning void, and a failure leaves only this helper, not
    // the test that called it.
    void InitAndOpen(const std::string& settings) {
        ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
        ASSERT_EQ(Open(settings).result, DRV_OK);
    }
    // The state bits come back in len, not in result.
    int32_t StateBits() { return Call(DRV_STATUS).len; }

    PtyPair pty;
    // Declared after pty and therefore destroyed before it.
    DriverLibrary library = LoadSerialDriver();
};

// ---- Parameter strings ----------------------------------------------------

struct ParameterCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string settings; // appended to the slave path
    // What the slave shows.
    uint32_t baud = 0;
    bool stopBit2 = false; // CSTOPB: 1.5 with 5 data bits, else 2
    // Checking is expected even with parity N; only IGP turns it off.
    bool parityCheck = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.name;
}

// PtyDriverTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ParameterStringTest : public PtyDriverTest, public ::testing::WithParamInterface<ParameterCase> {};

// A pseudo-terminal has no line format (the kernel forces 8 bits without
// parity), so the driver keeps data bits and parity to itself there; the
// slave shows speed, stop bits, parity checking and raw mode. The flags for
// data bits and parity are checked in TermiosSettingsTest.
TEST_P(ParameterStringTest, OpensWithTheSettings) {
    const ParameterCase& c = GetParam();
    // Line settings belong to the terminal, not to one descriptor, so this one shows what the
    // driver set through its own.
    const int observer = pty.ObserverFd();
    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(Open(c.settings).result, DRV_OK);
    EXPECT_EQ(StateBits(), ST_INIT | ST_OPEN);
    termios tio{};
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    uint32_t baud = 0;
    // cfgetospeed would not do here, as the rate 12345 has no B constant.
    ASSERT_EQ(vexa::serial::ReadBaudRate(observer, baud), 0);
    EXPECT_EQ(baud, c.baud);
    EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.stopBit2);
    EXPECT_EQ((tio.c_iflag & INPCK) != 0, c.parityCheck);
    // Raw, marks on, nothing that drops or changes bytes.
    EXPECT_NE(tio.c_iflag & PARMRK, 0u);
    // For example, ISTRIP would cut a mark's FF to 7F, and IGNPAR would discard the very bytes
    // that PARMRK is to mark.
    EXPECT_EQ(tio.c_iflag & (IGNPAR | ISTRIP | IGNBRK | BRKINT | ICRNL | IXON), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD | HUPCL), tcflag_t{CLOCAL | CREAD | HUPCL});
    // With VMIN and VTIME both 0, a read returns at once with whatever has arrived, even nothing.
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);
}

// As long as a field may be; being an unknown option, it must not stop the open.
const std::string kLongestField(99, 'X');

// Members left out keep their defaults, so most cases expect one stop bit and parity checking. A
// stop field of 2 with five data bits and one of 3 with eight both show as CSTOPB.
INSTANTIATE_TEST_SUITE_P(
    Strings, ParameterStringTest,
    ::testing::Values(ParameterCase{"ProgramDefault", ":4800,N,8,1,BIN,RS0,DS0", 4800},
                      ParameterCase{"EvenSevenIgnoreParity", ":9600,E,7,1,IGP,TO2000", 9600, false, false},
                      ParameterCase{"Odd", ":19200,O,6,1", 19200}, ParameterCase{"Mark", ":4800,M,8,1", 4800},
                      ParameterCase{"Space", ":4800,S,8,1", 4800},
                      ParameterCase{"OneAndAHalfWithFiveBits", ":4800,N,5,2", 4800, true},
                      ParameterCase{"TwoStopBits", ":4800,N,8,3", 4800, true},
                      ParameterCase{"RateWithoutConstant", ":12345,N,8,1", 12345},
                      ParameterCase{"EmptyFieldsMerge", ":4800,,E,,7,1", 4800},
                      ParameterCase{"LongestField", ":4800,N,8,1," + kLongestField, 4800}),
    [](const ::testing::TestParamInfo<ParameterCase>& param) { return std::string(param.param.name); });

TEST_F(PtyDriverTest, NameAloneKeepsThePortsSettings) {
    const int observer = pty.ObserverFd();
    termios tio{};
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    // CSIZE is a field of several bits and must be cleared first; CS7 merged into an existing CS8
    // would still read as CS8.
    tio.c_cflag = (tio.c_cflag & ~tcflag_t{CSIZE}) | CS7 | PARENB | PARODD | CSTOPB;
    // Cleared so that finding INPCK set after the open proves that the driver set it.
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
    // Covers a missing path, a missing bare name, a device that exists but is no terminal, and an
    // empty name. Each literal becomes a std::string because the call needs writable text.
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
    // The fork comes before the parent opens anything through the driver, so the child's lock sits
    // on an open of its own; a descriptor inherited across fork would share the lock. One pipe
    // reports the child's outcome, the other keeps it alive until the parent has tried the port.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another instance of the driver holds the port.
        std::string text = pty.SlavePath() + ":4800,N,8,1";
        // Stays F unless both the init and the open succeed.
        char status = 'F';
        if (CallDriver(library.Proc(), DRV_INIT).ok() &&
            CallDriver(library.Proc(), DRV_OPEN, text.data()).ok())
            status = 'O';
        (void)!::write(toParent[1], &status, 1);
        // Blocks with the port still open until the parent writes. The child then leaves through
        // _exit, so it runs neither destructors nor the remaining tests.
        char done = 0;
        (void)!::read(toChild[0], &done, 1);
        ::_exit(0);
    }
    char status = 0;
    // Waits for the child's report, so the parent's open below cannot run before the lock is
    // taken.
    ASSERT_EQ(::read(toParent[0], &status, 1), 1);
    ASSERT_EQ(status, 'O');

    ASSERT_EQ(Call(DRV_INIT).result, DRV_OK);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_E_PORT);
    EXPECT_EQ(StateBits(), ST_INIT);

    ASSERT_EQ(::write(toChild[1], "x", 1), 1);
    int childStatus = 0;
    // The lock goes away when the child's descriptors are closed at its exit, so the port may be
    // tried again only after this wait.
    ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
    EXPECT_EQ(Open(":4800,N,8,1").result, DRV_OK) << "free again once the other process has ended";
}

TEST_F(PtyDriverTest, PortLockedByAnotherOpenCannotBeOpened) {
    // A flock lock belongs to the open file description, so this separate open conflicts with the
    // driver's even within one process.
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
    // No DRV_CLOSE comes first; the open itself has to let go of the earlier port.
    EXPECT_EQ(Call(DRV_OPEN, text.data()).result, DRV_OK);
    EXPECT_TRUE(DeviceIsFree(pty.SlavePath())) << "the first port is closed";
    EXPECT_FALSE(DeviceIsFree(other.SlavePath()));
}

// ---- Options ---------------------------------------------------------------

TEST_F(PtyDriverTest, LineSettingOptionsChangeThePort) {
    const int observer = pty.ObserverFd();
    InitAndOpen(":4800,N,8,1");
    // SER_SETPARAM takes the option in len and its new value in aux.
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_BAUD, 9600).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_DATABITS, 7).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_PARITY, PARITY_EVEN).result, DRV_OK);
    EXPECT_EQ(Call(SER_SETPARAM, nullptr, OPT_STOPBITS, STOPBITS_TWO).result, DRV_OK);
    termios tio{};
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    // Speed and stop bits must differ from the 4800 and one stop bit of the open. For data bits
    // and parity, DRV_OK is all that is checked here.
    EXPECT_EQ(::cfgetospeed(&tio), speed_t{B9600});
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
}

// ---- A lost line ----------------------------------------------------------

// A hung-up terminal takes no more bytes: the write falls short without a
// result of its own (the contract reports only line errors), so the reason
// is asked for. It is the first failure's, also after later failures and
// after the port was closed, and a new open starts without one.
TEST_F(PtyDriverTest, TheFirstFailureOfALostLineIsKeptUntilTheNextOpen) {
    InitAndOpen(":4800,N,8,1");
    // Closing the master hangs up the slave, whose writes then fail with EIO.
    pty.CloseMaster();
    uint8_t bytes[] = {'L', '1', '\r'};
    const DriverResult write = Call(DRV_WRITE, bytes, 3);
    EXPECT_EQ(write.result, DRV_OK);
    EXPECT_LT(write.aux, 3);
    // The errno value of the failure comes back in aux.
    EXPECT_EQ(Call(SER_LINEERROR).aux, EIO);

    EXPECT_EQ(Call(SER_INQUEUE).result, DRV_E_LINE) << "a hung-up port has no queue to look at";
    EXPECT_EQ(Call(DRV_CLOSE).result, DRV_OK);
    EXPECT_EQ(Call(SER_LINEERROR).aux, EIO);

    PtyPair other;
    std::string parameters = other.SlavePath() + ":4800,N,8,1";
    ASSERT_EQ(Call(DRV_OPEN, parameters.data()).result, DRV_OK);
    // The 7 passed in aux makes sure that the 0 coming back was set by the driver and is not just
    // the argument returned.
    EXPECT_EQ(Call(SER_LINEERROR, nullptr, 0, 7).aux, 0);
}

// ---- Unloading ------------------------------------------------------------

TEST_F(PtyDriverTest, UnloadingClosesAPortLeftOpen) {
    InitAndOpen(":4800,N,8,1");
    EXPECT_FALSE(DeviceIsFree(pty.SlavePath()));
    // There is no DRV_CLOSE before this, so the unloading itself must release the port.
    library.Unload();
    EXPECT_TRUE(DeviceIsFree(pty.SlavePath()));

    // Were the old library still loaded, dlopen would hand back the same instance with its state,
    // and the status would not be 0.
    const DriverLibrary reloaded = LoadSerialDriver();
    EXPECT_EQ(CallDriver(reloaded.Proc(), DRV_STATUS).len, 0) << "a fresh load starts without state";
}

} // namespace
