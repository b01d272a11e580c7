// The binding against two recording driver libraries: the exact commands,
// arguments and order, the messages of each failing step, the connection
// question, and that nothing stays loaded.
#include "binding/DriverBinding.hpp"
#include "binding/UserAbort.hpp"
#include "BindingTestSupport.hpp"
#include "host/ScriptedHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "TestFiles.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace vexa {
namespace {

using testing::CopyFile;
using testing::FakeDriverDir;
using testing::IsLoaded;
using testsupport::ReadLines;
using Lines = std::vector<std::string>;

// The full log of a successful InitDrivers: driver, command number, len and aux as passed in, then
// the kind of data. The serial driver's 77 is still there in the last line because InitDrivers
// keeps serialAux across its calls, while each protocol call starts from 0. The failing-step test
// uses prefixes of this list, so the order matters there too.
const Lines kInitCalls = {
    "serial 0 len=0 aux=0 data=none",
    // aux as the serial driver left it (the fake leaves 77)
    "serial 2 len=0 aux=77 data='ttyS0:4800,N,8,1,BIN,RS0,DS0'",
    "protocol 0 len=0 aux=0 data=none",
    "protocol 10 len=0 aux=0 data=none",
    "protocol 1 len=0 aux=0 data=entry(ident 204)",
    "serial 11 len=5 aux=77 data=function",
};

// The log of DoneDrivers with both drivers loaded. The protocol driver comes first and gets one
// command more, the detach from the serial driver, which must still be loaded at that point.
const Lines kDoneCalls = {
    "protocol 6 len=0 aux=0 data=none", "protocol 7 len=0 aux=0 data=none",
    "protocol 8 len=0 aux=0 data=none", "serial 6 len=0 aux=0 data=none",
    "serial 8 len=0 aux=0 data=none",
};

// Takes the first list by value, so that the shared constants stay unchanged.
Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives each test its own directory with copies of the two fake libraries, so that the checks for
// loaded files concern these copies alone. The environment carries the settings to the fakes:
// where to log their calls and which command is to fail with which result.
class FakeDrivers : public ::testing::Test {
protected:
    void SetUp() override {
        CopyFile(FakeDriverDir() + "/serdrv32.so", SerialPath());
        CopyFile(FakeDriverDir() + "/protdrv32.so", ProtocolPath());
        ::setenv("VEXA_FAKE_DRIVER_LOG", dir_.File("calls.log").c_str(), 1);
        ::unsetenv("VEXA_FAKE_DRIVER_FAIL");
    }
    // The environment belongs to the whole process, so a failure left set would reach the tests
    // that run later.
    void TearDown() override {
        ::unsetenv("VEXA_FAKE_DRIVER_LOG");
        ::unsetenv("VEXA_FAKE_DRIVER_FAIL");
    }

    std::string SerialPath() const { return dir_.File("serdrv32.so"); }
    std::string ProtocolPath() const { return dir_.File("protdrv32.so"); }
    Lines Calls() const { return ReadLines(dir_.File("calls.log")); }
    void ExpectNothingLoaded() const {
        EXPECT_FALSE(IsLoaded(SerialPath()));
        EXPECT_FALSE(IsLoaded(ProtocolPath()));
    }

    testsupport::TempDir dir_;
};

// Follows one binding through start, explicit shutdown and destruction, and compares the whole log
// after each stage, so that an extra call is noticed as well as a missing one.
TEST_F(FakeDrivers, InitAndDoneRunTheCommandsInOrder) {
    {
        DriverBinding drivers;
        drivers.InitDrivers(dir_.Path(), "ttyS0", IdleProc);
        EXPECT_EQ(Calls(), kInitCalls);
        EXPECT_TRUE(IsLoaded(SerialPath()));
        EXPECT_TRUE(IsLoaded(ProtocolPath()));
        EXPECT_NE(drivers.SerialDriverProc(), nullptr);
        EXPECT_NE(drivers.ProtocolDriverProc(), nullptr);

        drivers.DoneDrivers();
        EXPECT_EQ(Calls(), Concat(kInitCalls, kDoneCalls));
        ExpectNothingLoaded();
        EXPECT_EQ(drivers.SerialDriverProc(), nullptr);
        EXPECT_EQ(drivers.ProtocolDriverProc(), nullptr);

        drivers.DoneDrivers(); // nothing loaded: nothing called
    }
    // The destructor has run DoneDrivers a third time by now; with nothing loaded it adds no line
    // to the log.
    EXPECT_EQ(Calls(), Concat(kInitCalls, kDoneCalls));
}

TEST_F(FakeDrivers, WithoutIdleFunctionTheOptionCarriesNone) {
    DriverBinding drivers;
    // The trailing slash and the port given as a path vary the input: the libraries must still be
    // found, and the port name must reach the driver unchanged.
    drivers.InitDrivers(dir_.Path() + "/", "/tmp/vexa0", nullptr);
    const Lines calls = Calls();
    ASSERT_EQ(calls.size(), kInitCalls.size());
    EXPECT_EQ(calls[1], "serial 2 len=0 aux=77 data='/tmp/vexa0:4800,N,8,1,BIN,RS0,DS0'");
    EXPECT_EQ(calls.back(), "serial 11 len=5 aux=77 data=none");
}

// Leaves the shutdown to the destructor, as happens when an operation ends early through an
// exception.
TEST_F(FakeDrivers, TheBindingGoingAwayShutsDownAndUnloads) {
    {
        DriverBinding drivers;
        drivers.InitDrivers(dir_.Path(), "ttyS0", IdleProc);
    }
    EXPECT_EQ(Calls(), Concat(kInitCalls, kDoneCalls));
    ExpectNothingLoaded();
}

// CallsMade includes the failing call itself: 2 means that the serial initialisation and the
// failed open were logged and nothing after them.
struct FailingStep {
    const char* Failure; // VEXA_FAKE_DRIVER_FAIL
    std::size_t CallsMade;
    const char* Message;
    // How the port's diagnosis that follows a failed open begins; none
    // when the port was not the cause.
    const char* Diagnosis = nullptr;
};

// Lets each command of the start sequence fail in turn. A failure is written as driver, command
// and result, so "serial:2:22" makes the serial open return 22. The serial results -3 and 22 bring
// the port's diagnosis after the message, while -23 from the initialisation does not. A failed
// idle option counts as a protocol driver error although the serial driver reports it.
TEST_F(FakeDrivers, EachFailingStepStopsWithItsMessage) {
    const FailingStep steps[] = {
        {"serial:0:-23", 1, "Fehler -23 beim Initialisieren des Kommunikationstreibers"},
        {"serial:2:-3", 2, "Fehler -3 beim Initialisieren des Kommunikationstreibers",
         ". Die Schnittstelle 'ttyS0' (/dev/ttyS0) "},
        {"serial:2:22", 2, "Fehler 22 beim Initialisieren des Kommunikationstreibers",
         ". Die Schnittstelle 'ttyS0' (/dev/ttyS0) nimmt die Leitungseinstellungen nicht an: Das Argument "
         "ist "
         "ungültig."},
        {"protocol:0:-28", 3, "Fehler -28 beim Initialisieren des Protokolltreibers"},
        {"protocol:10:-21", 4, "Fehler -21 beim Initialisieren des Protokolltreibers"},
        {"protocol:1:-26", 5, "Fehler -26 beim Initialisieren des Protokolltreibers"},
        {"serial:11:-24", 6, "Fehler -24 beim Initialisieren des Protokolltreibers"},
    };
    for (const FailingStep& step : steps) {
        SCOPED_TRACE(step.Failure);
        // The log is compared from its first line, so each round needs a new one.
        std::filesystem::remove(dir_.File("calls.log"));
        ::setenv("VEXA_FAKE_DRIVER_FAIL", step.Failure, 1);
        {
            DriverBinding drivers;
            try {
                drivers.InitDrivers(dir_.Path(), "ttyS0", IdleProc);
                ADD_FAILURE() << "no error";
            } catch (const ELoadDriver& e) {
                const std::string expected =
                    std::string(step.Message) + (step.Diagnosis ? step.Diagnosis : "");
                // An expected text that ends in a full stop is complete and is compared whole, as
                // is one without a diagnosis. The diagnosis in the -3 row breaks off after the
                // device name because the rest depends on the machine, so only the beginning is
                // compared.
                if (step.Diagnosis == nullptr || expected.back() == '.')
                    EXPECT_EQ(e.what(), expected);
                else
                    EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
            }
            const Lines calls = Calls();
            EXPECT_EQ(calls,
                      Lines(kInitCalls.begin(), kInitCalls.begin() + static_cast<long>(step.CallsMade)));
            // Both stay loaded until the operation's DoneDrivers.
            EXPECT_TRUE(IsLoaded(SerialPath()));
            EXPECT_TRUE(IsLoaded(ProtocolPath()));
            // Called by hand so that the log can be checked while the binding still exists. The
            // shutdown commands run in full whichever step failed, because DoneDrivers asks only
            // whether a library is loaded.
            drivers.DoneDrivers();
            EXPECT_EQ(Calls(), Concat(calls, kDoneCalls));
        }
        ExpectNothingLoaded();
    }
}

TEST_F(FakeDrivers, AMissingProtocolLibraryLeavesTheSerialOneForDone) {
    // InitDrivers loads the serial library first, so the missing file makes it throw with just
    // that one loaded.
    std::filesystem::remove(ProtocolPath());
    DriverBinding drivers;
    EXPECT_THROW(drivers.InitDrivers(dir_.Path(), "ttyS0", IdleProc), ELoadDriver);
    EXPECT_TRUE(Calls().empty()); // no command before both are loaded
    EXPECT_TRUE(IsLoaded(SerialPath()));
    drivers.DoneDrivers();
    // The protocol part is skipped as a whole, since calling a driver that is not loaded would
    // throw.
    EXPECT_EQ(Calls(), (Lines{"serial 6 len=0 aux=0 data=none", "serial 8 len=0 aux=0 data=none"}));
    EXPECT_FALSE(IsLoaded(SerialPath()));
}

// Starts each test with initialised drivers, so a failure set in the test body cannot disturb the
// start sequence. InitDrivers throws on failure, so a test body can count on the full start log.
class FakeConnect : public FakeDrivers {
protected:
    void SetUp() override {
        FakeDrivers::SetUp();
        drivers_.InitDrivers(dir_.Path(), "ttyS0", IdleProc);
    }
    Lines CallsAfterInit() const {
        // Drops the lines of the start sequence, which SetUp has already logged, and leaves what
        // the test itself caused.
        const Lines calls = Calls();
        return Lines(calls.begin() + static_cast<long>(kInitCalls.size()), calls.end());
    }

    DriverBinding drivers_;
    ScriptedHost host_;
};

TEST_F(FakeConnect, YesConnectsAndListsTheIdentity) {
    host_.Script({Answer::Yes});
    // The old entry shows that ConnectVexa empties the list instead of adding to it.
    Lines lines{"old entry"};
    EXPECT_EQ(drivers_.ConnectVexa(host_, lines), 0);
    EXPECT_EQ(lines, (Lines{"VEXASERIALNO=000000012345", "VEXASWVERSION=0123"}));
    EXPECT_EQ(CallsAfterInit(), Lines{"protocol 2 len=0 aux=0 data=buffer"});

    ASSERT_EQ(host_.Questions().size(), 1u);
    const ScriptedHost::Question& q = host_.Questions()[0];
    EXPECT_EQ(q.Text, "Ist das Vexa angeschlossen und bereit?");
    EXPECT_EQ(q.Buttons, ButtonYes | ButtonCancel | ButtonHelp);
    EXPECT_EQ(q.HelpContext, 600);
}

// The list is emptied before the question is asked, so a cancel leaves no identity of an earlier
// connection behind.
TEST_F(FakeConnect, CancelNeverReachesTheProtocolDriver) {
    host_.Script({Answer::Cancel});
    Lines lines{"old entry"};
    EXPECT_EQ(drivers_.ConnectVexa(host_, lines), -31);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(CallsAfterInit().empty());
    EXPECT_EQ(host_.Questions().size(), 1u);
}

// ConnectVexa splits the buffer before it looks at the result, so the lines arrive together with
// the -24.
TEST_F(FakeConnect, AFailedConnectStillListsWhatTheDriverWrote) {
    ::setenv("VEXA_FAKE_DRIVER_FAIL", "protocol:2:-24", 1);
    host_.Script({Answer::Yes});
    Lines lines;
    EXPECT_EQ(drivers_.ConnectVexa(host_, lines), -24);
    EXPECT_EQ(lines, (Lines{"VEXASERIALNO=000000012345", "VEXASWVERSION=0123"}));
}

TEST_F(FakeConnect, AConnectThatFailsAfterTheCancelEndsAsCancelled) {
    struct Case {
        const char* Failure; // VEXA_FAKE_DRIVER_FAIL, empty for none
        int32_t Result;
    };
    // The handshake reports a cancelled probe as "no Vexa" (-24); a
    // connection that succeeded all the same stays a success, and the
    // operation's own loop sees the cancel.
    const Case cases[] = {{"protocol:2:-24", DRV_E_ABORT}, {"protocol:2:-13", DRV_E_ABORT}, {"", DRV_OK}};
    // With the flag set, -24 and -13 both turn into DRV_E_ABORT. In the last case the driver
    // returns DRV_OK, so the flag is not consulted and the result stays as it is.
    for (const Case& c : cases) {
        if (c.Failure[0] != '\0')
            ::setenv("VEXA_FAKE_DRIVER_FAIL", c.Failure, 1);
        else
            ::unsetenv("VEXA_FAKE_DRIVER_FAIL");
        host_.Script({Answer::Yes});
        // Set before the call, as if the person had cancelled during the handshake; ConnectVexa
        // reads the flag only after the driver has failed.
        SetUserAbort(true);
        Lines lines;
        EXPECT_EQ(drivers_.ConnectVexa(host_, lines), c.Result) << c.Failure;
        // The flag is shared by the whole process and ConnectVexa does not clear it, so it is
        // reset for the tests that follow.
        SetUserAbort(false);
    }
}

TEST_F(FakeConnect, SetIdleFunctionUsesTheIdleOption) {
    ::setenv("VEXA_FAKE_DRIVER_FAIL", "serial:11:-24", 1);
    EXPECT_EQ(drivers_.SetIdleFunction(nullptr), -24);
    // The aux is 0 here, not the 77 of the start sequence, because SetIdleFunction passes fresh
    // variables of its own. The -24 comes back as a plain result, where InitDrivers would throw.
    EXPECT_EQ(CallsAfterInit(), Lines{"serial 11 len=5 aux=0 data=none"});
}

TEST(DriverBindingWithoutDrivers, CallingAnUnloadedDriverIsRefused) {
    DriverBinding drivers;
    ScriptedHost host;
    // The answer must be Yes: a Cancel would return before the driver is called, and nothing would
    // be thrown.
    host.Script({Answer::Yes});
    Lines lines;
    EXPECT_THROW(drivers.ConnectVexa(host, lines), std::logic_error);
    EXPECT_THROW(drivers.SetIdleFunction(nullptr), std::logic_error);
    drivers.DoneDrivers(); // safe with nothing loaded
}

} // namespace
} // namespace vexa
