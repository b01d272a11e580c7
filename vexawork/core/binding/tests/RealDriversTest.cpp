// The binding with the real serdrv32.so and protdrv32.so as the build made
// them, loaded from a copy of the build's bin directory so a test can take
// a library away or replace it; the Vexa is vexasim on a pseudo-terminal.
#include "binding/DriverBinding.hpp"
#include "binding/UserAbort.hpp"
#include "BindingTestSupport.hpp"
#include "EnglishCatalogue.hpp"
#include "GermanText.hpp"
#include "host/CurrentHost.hpp"
#include "host/ScriptedHost.hpp"
#include "PortHoldingProcess.hpp"
#include "progress/ProgressDialog.hpp"
#include "PtyPair.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace vexa {
namespace {

using testing::CopyFile;
using testing::IsLoaded;
using testsupport::BinDir;
using testsupport::FileExists;
using testsupport::HasLineStartingWith;
using Lines = std::vector<std::string>;

constexpr const char* kScenario = R"({
  "vexa": {
    "VEXASERIALNO": "000000012345", "VEXAREADER": "TOUR 7      ", "VEXAZUTCODE": "00001234",
    "VEXADATE": "241299", "VEXATIME": "235959", "VEXASWVERSION": "1.23", "VEXARIGHTS": 1,
    "VEXAIOSIGN": "1F", "NUMBER6": "000042", "clock": "fixed"
  },
  "loggers": []
})";

// A port that cannot exist.
constexpr const char* kMissingPort = "/nonexistent/ttyVexa";

// The loader's own message for a path, as the binding must pass it on.
std::string LoaderMessageFor(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) {
        ::dlclose(handle);
        return "(loaded)";
    }
    return ::dlerror();
}

class RealDrivers : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FileExists(BinDir() + "/serdrv32.so") || !FileExists(BinDir() + "/protdrv32.so"))
            GTEST_SKIP() << "serdrv32.so or protdrv32.so not built in VEXA_BIN_DIR='" << BinDir() << "'";
        CopyFile(BinDir() + "/serdrv32.so", SerialPath());
        CopyFile(BinDir() + "/protdrv32.so", ProtocolPath());
        SetUserAbort(false);
    }
    void TearDown() override { SetUserAbort(false); }

    std::string SerialPath() const { return dir_.File("serdrv32.so"); }
    std::string ProtocolPath() const { return dir_.File("protdrv32.so"); }
    void ExpectNothingLoaded() const {
        EXPECT_FALSE(IsLoaded(SerialPath()));
        EXPECT_FALSE(IsLoaded(ProtocolPath()));
    }

    // The start of an operation: load and initialise, then ask and connect.
    int32_t StartOperation(DriverBinding& drivers, const std::string& port, Lines& identity) {
        drivers.InitDrivers(dir_.Path(), port, IdleProc);
        return drivers.ConnectVexa(host_, identity);
    }

    // State bits and last error (protocol) or line flags (serial).
    static std::pair<int32_t, int32_t> Status(const DriverBinding& drivers, bool protocol) {
        int32_t len = 0;
        int32_t aux = 0;
        if (protocol)
            drivers.CallProtocol(DRV_STATUS, nullptr, len, aux);
        else
            drivers.CallSerial(DRV_STATUS, nullptr, len, aux);
        return {len, aux};
    }

    testsupport::TempDir dir_;
    ScriptedHost host_;
};

#define REQUIRE_SIMULATOR()                                                                                  \
    if (!FileExists(BinDir() + "/vexasim")) GTEST_SKIP() << "vexasim not built in '" << BinDir() << "'"

TEST_F(RealDrivers, MissingProtocolLibraryNamesTheLoaderErrorAndTheSerialOneIsUnloaded) {
    std::filesystem::remove(ProtocolPath());
    const std::string expected =
        "Fehler '" + LoaderMessageFor(ProtocolPath()) + "' beim Laden der DLL 'protdrv32.so'";
    {
        DriverBinding drivers;
        try {
            drivers.InitDrivers(dir_.Path(), kMissingPort, IdleProc);
            FAIL() << "no error";
        } catch (const ELoadDriver& e) {
            EXPECT_EQ(e.Message(), expected);
        }
        EXPECT_TRUE(IsLoaded(SerialPath()));
    }
    EXPECT_FALSE(IsLoaded(SerialPath()));
}

TEST_F(RealDrivers, ALibraryWithoutDriverProcIsRefusedAndUnloadedAtOnce) {
    CopyFile(testing::FakeDriverDir() + "/noentry.so", ProtocolPath());
    DriverBinding drivers;
    try {
        drivers.InitDrivers(dir_.Path(), kMissingPort, IdleProc);
        FAIL() << "no error";
    } catch (const ELoadDriver& e) {
        EXPECT_STREQ(e.what(), "Funktion DriverProc nicht in 'protdrv32.so' gefunden");
    }
    EXPECT_FALSE(IsLoaded(ProtocolPath()));
    drivers.DoneDrivers();
    ExpectNothingLoaded();
}

TEST_F(RealDrivers, AMissingPortFailsTheSerialDriverAndAsksNothing) {
    Lines identity;
    {
        DriverBinding drivers;
        try {
            StartOperation(drivers, kMissingPort, identity);
            FAIL() << "no error";
        } catch (const ELoadDriver& e) {
            // The start-up message, then the port's name and the cause.
            const std::string expected =
                std::string("Fehler -3 beim Initialisieren des Kommunikationstreibers. "
                            "Die Schnittstelle '") +
                kMissingPort + "' gibt es nicht. ";
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
        }
    }
    EXPECT_TRUE(host_.Questions().empty());
    ExpectNothingLoaded();
}

// A terminal program that has the port open without locking it would read
// along: the operation does not start, and says who holds the port.
TEST_F(RealDrivers, APortHeldOpenByAnotherProgramIsRefusedWithItsName) {
    REQUIRE_SIMULATOR();
    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{kScenario});
    HostScope scope(host_);
    host_.Script({Answer::Yes});
    Lines identity;
    {
        const testsupport::PortHoldingProcess terminal(vexa.LinkPath(), "terminal");
        DriverBinding drivers;
        try {
            StartOperation(drivers, vexa.LinkPath(), identity);
            FAIL() << "no error";
        } catch (const ELoadDriver& e) {
            const std::string expected =
                "Die Schnittstelle '" + vexa.LinkPath() + "' ist geöffnet in " + terminal.HolderText() + ".";
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << e.what();
        }
        EXPECT_TRUE(host_.Questions().empty());
    }
    ExpectNothingLoaded();

    // Once it has ended, the same port is used.
    DriverBinding drivers;
    EXPECT_EQ(StartOperation(drivers, vexa.LinkPath(), identity), 0);
}

TEST_F(RealDrivers, EnglishUsersGetTheStartUpFailuresAndTheQuestionInEnglish) {
    REQUIRE_SIMULATOR();
    const testsupport::EnglishCatalogue english;
    const struct {
        const char* What;
        std::function<void()> Prepare;
        std::function<std::string()> Message; // the start of the failure's message, once prepared
    } cases[] = {
        {"missing port", [] {},
         [] {
             return std::string("Error -3 while initialising the communication driver. The port '") +
                    kMissingPort + "' does not exist. ";
         }},
        {"missing protocol driver", [this] { std::filesystem::remove(ProtocolPath()); },
         [this] {
             return "Error '" + LoaderMessageFor(ProtocolPath()) +
                    "' while loading the library 'protdrv32.so'";
         }},
        {"protocol driver without entry",
         [this] { CopyFile(testing::FakeDriverDir() + "/noentry.so", ProtocolPath()); },
         [] { return std::string("Function DriverProc not found in 'protdrv32.so'"); }},
    };
    Lines identity;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        CopyFile(BinDir() + "/protdrv32.so", ProtocolPath());
        c.Prepare();
        DriverBinding drivers;
        try {
            StartOperation(drivers, kMissingPort, identity);
            ADD_FAILURE() << "no error";
        } catch (const ELoadDriver& e) {
            const std::string expected = c.Message();
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
            EXPECT_EQ(testsupport::GermanWordsIn(e.what()), std::vector<std::string>{}) << e.what();
        }
    }
    EXPECT_TRUE(host_.Questions().empty());

    CopyFile(BinDir() + "/protdrv32.so", ProtocolPath());
    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{kScenario});
    HostScope scope(host_);
    host_.Script({Answer::Cancel});
    DriverBinding drivers;
    EXPECT_EQ(StartOperation(drivers, vexa.LinkPath(), identity), -31);
    ASSERT_EQ(host_.Questions().size(), 1u);
    EXPECT_EQ(host_.Questions()[0].Text, "Is the Vexa connected and ready?");
}

TEST_F(RealDrivers, ConnectsToTheVexaAndUnloadsBothAfterwards) {
    REQUIRE_SIMULATOR();
    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{kScenario});
    HostScope scope(host_);
    host_.Script({Answer::Yes});
    Lines identity;
    {
        DriverBinding drivers;
        ASSERT_EQ(StartOperation(drivers, vexa.LinkPath(), identity), 0);
        EXPECT_TRUE(HasLineStartingWith(identity, "VEXASERIALNO=")) << ::testing::PrintToString(identity);
        EXPECT_TRUE(HasLineStartingWith(identity, "VEXASWVERSION=")) << ::testing::PrintToString(identity);
        EXPECT_EQ(Status(drivers, false).first, ST_INIT | ST_OPEN);
        EXPECT_EQ(Status(drivers, true).first, ST_INIT | ST_ATTACHED | ST_OPEN);
        EXPECT_EQ(drivers.SetIdleFunction(nullptr), 0);
        EXPECT_TRUE(IsLoaded(SerialPath()));
        EXPECT_TRUE(IsLoaded(ProtocolPath()));
    }
    ExpectNothingLoaded();
    // DoneDrivers ended the connection with the end mark.
    EXPECT_TRUE(HasLineStartingWith(vexa.WaitForJournalPrefix("END"), "END"));
}

TEST_F(RealDrivers, CancelInTheQuestionNeverReachesTheProtocolDriver) {
    REQUIRE_SIMULATOR();
    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{kScenario});
    HostScope scope(host_);
    host_.Script({Answer::Cancel, Answer::Yes});
    DriverBinding drivers;
    Lines identity;
    EXPECT_EQ(StartOperation(drivers, vexa.LinkPath(), identity), -31);
    // No connection attempt: not open, no error stored, nothing on the line.
    EXPECT_EQ(Status(drivers, true), std::make_pair(ST_INIT | ST_ATTACHED, 0));
    EXPECT_FALSE(HasLineStartingWith(vexa.Journal(), "PROBE"));

    // The same line does carry a connection once the answer is Yes.
    EXPECT_EQ(drivers.ConnectVexa(host_, identity), 0);
    EXPECT_TRUE(HasLineStartingWith(vexa.WaitForJournalPrefix("PROBE"), "PROBE"));
}

TEST_F(RealDrivers, ADriverFileCanBeReplacedBetweenOperations) {
    REQUIRE_SIMULATOR();
    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{kScenario});
    HostScope scope(host_);
    host_.Script({Answer::Yes});
    {
        DriverBinding drivers;
        Lines identity;
        ASSERT_EQ(StartOperation(drivers, vexa.LinkPath(), identity), 0);
    }
    // A new file under the same name: the next operation must load it.
    const std::string replacement = dir_.File("new-protdrv32.so");
    CopyFile(testing::FakeDriverDir() + "/noentry.so", replacement);
    std::filesystem::rename(replacement, ProtocolPath());
    DriverBinding drivers;
    try {
        drivers.InitDrivers(dir_.Path(), vexa.LinkPath(), IdleProc);
        FAIL() << "the old protocol driver is still in use";
    } catch (const ELoadDriver& e) {
        EXPECT_STREQ(e.what(), "Funktion DriverProc nicht in 'protdrv32.so' gefunden");
    }
}

TEST_F(RealDrivers, TheIdleFunctionKeepsTheHostAliveAndCancelsTheWait) {
    // Nobody answers on this line: the serial driver waits and calls the
    // idle function, which hands the host its input; the cancel pressed
    // there ends the wait.
    testsupport::PtyPair line;
    HostScope scope(host_);
    host_.Script({Answer::Yes});
    host_.OnProcessMessages([] { SetUserAbort(true); });
    DriverBinding drivers;
    Lines identity;
    const int32_t rc = StartOperation(drivers, line.SlavePath(), identity);
    EXPECT_GT(host_.ProcessMessagesCalls(), 0);
    // The handshake counts a cancelled probe as unanswered (-24), but the
    // person asked for the end: the connection ends as cancelled.
    EXPECT_EQ(Status(drivers, true).second, DRV_E_NOTOPEN);
    EXPECT_EQ(rc, DRV_E_ABORT);
}

} // namespace
} // namespace vexa
