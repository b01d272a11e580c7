// The frame that every operation runs in, with the real driver libraries
// opening a pseudo-terminal whose far end stays silent: what each part of
// the frame finds when it runs, for each way the work can end.
#include "operation/OperationRun.hpp"

#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"
#include "host/ScriptedHost.hpp"
#include "PtyPair.hpp"
#include "TestFiles.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vexa {
namespace {

// What a part of the frame saw when it ran.
struct Seen {
    bool Ran = false;
    bool HostInstalled = false;
    bool DriversLoaded = false;
    bool ProgressOpen = false;
    bool UserAbortSet = false;
};

// An operation whose work is given by the test and whose parts record what
// they find.
class RecordingRun : public OperationRun {
public:
    RecordingRun(OperationHost* host, std::function<void(RecordingRun&)> work)
        : OperationRun(host, "RecordingRun"), work_(std::move(work)) {}

    void Run() { Execute(); }

    // For the work of a test.
    void Load(const std::string& port) { LoadDrivers(testsupport::BinDir(), port, IdleProc); }
    void Open() {
        OpenProgress("Probe");
        ShowStep("Schritt", pmText);
    }

    Seen InWork, InRelease, InFinish;
    std::vector<std::string> Errors;

private:
    Seen Look() const {
        return {true, CurrentHost() == &Host(), Drivers().SerialDriverProc() != nullptr,
                CurrentProgressDialog() != nullptr, UserAbort()};
    }
    void Work() override {
        InWork = Look();
        work_(*this);
    }
    void CaptureError(const std::string& text) override { Errors.push_back(text); }
    void ReleaseObjects() override { InRelease = Look(); }
    void Finish() override { InFinish = Look(); }

    std::function<void(RecordingRun&)> work_;
};

struct EndCase {
    const char* Name;
    std::function<void(RecordingRun&, const std::string& port)> Work;
    const char* Error; // how the message CaptureError was given begins; null: none
};

// The case's name instead of its bytes in the test's listing.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

class OperationRunTest : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override {
        if (!testsupport::FileExists(testsupport::BinDir() + "/serdrv32.so"))
            GTEST_SKIP() << "serdrv32.so not built in '" << testsupport::BinDir() << "'";
    }
    testsupport::PtyPair pty_;
    ScriptedHost host_;
};

TEST_P(OperationRunTest, EveryEndClosesTheWindowUnloadsTheDriversAndReportsInsideTheHostScope) {
    const EndCase& c = GetParam();
    ScriptedHost outer;
    HostScope outerScope(outer);
    // A cancel left over from an earlier operation.
    SetUserAbort(true);

    RecordingRun run(&host_, [&](RecordingRun& r) { c.Work(r, pty_.SlavePath()); });
    run.Run();

    EXPECT_TRUE(run.InWork.HostInstalled);
    EXPECT_FALSE(run.InWork.UserAbortSet) << "the earlier cancel must not end this run";
    if (c.Error == nullptr) {
        EXPECT_TRUE(run.Errors.empty()) << run.Errors.front();
    } else {
        ASSERT_EQ(run.Errors.size(), 1u);
        EXPECT_EQ(run.Errors.front().rfind(c.Error, 0), 0u) << run.Errors.front();
    }

    ASSERT_TRUE(run.InRelease.Ran);
    EXPECT_FALSE(run.InRelease.ProgressOpen);
    EXPECT_FALSE(host_.ProgressOpen());
    EXPECT_TRUE(run.InRelease.HostInstalled);

    ASSERT_TRUE(run.InFinish.Ran);
    EXPECT_FALSE(run.InFinish.DriversLoaded);
    EXPECT_TRUE(run.InFinish.HostInstalled) << "the closing report may still meet a driver callback's host";

    EXPECT_EQ(CurrentHost(), &outer) << "the host before the run is back";
}

// Only a run that loaded the drivers finds them loaded while it releases its
// objects (a lost line's reason is asked then).
TEST_F(OperationRunTest, TheDriversAreStillLoadedWhileTheObjectsAreReleased) {
    RecordingRun run(&host_, [&](RecordingRun& r) {
        r.Load(pty_.SlavePath());
        r.Open();
        throw std::runtime_error("Schreibfehler");
    });
    run.Run();
    EXPECT_TRUE(run.InWork.Ran);
    EXPECT_TRUE(run.InRelease.DriversLoaded);
    EXPECT_EQ(host_.ProgressCaption(), "Probe");
    EXPECT_EQ(run.Errors, std::vector<std::string>{"Schreibfehler"});
}

TEST_F(OperationRunTest, WithoutAHostTheRunRefusesToStart) {
    try {
        RecordingRun run(nullptr, [](RecordingRun&) {});
        FAIL() << "a run without a host was made";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "RecordingRun needs a host");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OperationRunTest,
    ::testing::Values(
        EndCase{"Normal",
                [](RecordingRun& r, const std::string& port) {
                    r.Load(port);
                    r.Open();
                },
                nullptr},
        EndCase{"ErrorAfterLoading",
                [](RecordingRun& r, const std::string& port) {
                    r.Load(port);
                    r.Open();
                    throw std::runtime_error("Datei nicht gefunden");
                },
                "Datei nicht gefunden"},
        EndCase{"ErrorBeforeLoading",
                [](RecordingRun&, const std::string&) { throw std::runtime_error("ARCHIV.DEF fehlt"); },
                "ARCHIV.DEF fehlt"},
        EndCase{"NotAnException", [](RecordingRun&, const std::string&) { throw 42; }, "unbekannter Fehler"},
        EndCase{"PortMissing", [](RecordingRun& r, const std::string&) { r.Load("/nonexistent/ttyVexa"); },
                "Fehler -3 beim Initialisieren des Kommunikationstreibers"}),
    [](const ::testing::TestParamInfo<EndCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace vexa
