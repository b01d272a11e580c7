// ProgressProc and IdleProc as the drivers call them: through their C
// function pointer shapes, with and without a progress window.
#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"
#include "host/ScriptedHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/Drivers.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vexa {
namespace {

// The shapes the drivers hold them in.
const TDriverProc kProgress = ProgressProc;
const TIdleFunc kIdle = IdleProc;

// Passes the address of its own copy of the counter, as a driver passes len; the other arguments
// are fillers that ProgressProc ignores.
int32_t CallProgress(int32_t counter) {
    int32_t scratch = 0;
    return kProgress(0, nullptr, &counter, &scratch);
}

// Runs each test with a scripted host installed as the current one. The abort flag outlives a
// single test, so it is cleared on both sides.
class ProgressCallbacks : public ::testing::Test {
protected:
    void SetUp() override { SetUserAbort(false); }
    void TearDown() override { SetUserAbort(false); }

    ScriptedHost host_;
    // Declared after host_ so that it is destroyed first and does not refer to a dead host.
    HostScope scope_{host_};
};

TEST_F(ProgressCallbacks, TheDialogOpensWithItsCaptionAndClosesOnEveryPath) {
    {
        ProgressDialog dialog(host_, "Auslesen Vexa");
        EXPECT_TRUE(host_.ProgressOpen());
        EXPECT_EQ(host_.ProgressCaption(), "Auslesen Vexa");
        EXPECT_EQ(CurrentProgressDialog(), &dialog);
        // The failed step leaves the dialog open; its destructor at the end of the block does the
        // closing checked below.
        EXPECT_THROW(dialog.ShowStep("kein Wert", pmSetMax), EConvertError);
    }
    EXPECT_FALSE(host_.ProgressOpen());
    EXPECT_EQ(CurrentProgressDialog(), nullptr);
}

TEST_F(ProgressCallbacks, ShowStepRedrawsAndProcessesInput) {
    ProgressDialog dialog(host_, "Programm in Vexa laden");
    dialog.ShowStep("250", pmSetMax);
    ASSERT_EQ(host_.Progress().size(), 1u);
    // The label stays empty because pmSetMax uses its text as the maximum only.
    EXPECT_EQ(host_.Progress().back(), (ProgressState{pmSetMax, "", 0, 250}));
    EXPECT_EQ(host_.ProcessMessagesCalls(), 1);
}

TEST_F(ProgressCallbacks, DriverCountReadsTheCounterThroughTheLenPointer) {
    ProgressDialog dialog(host_, "Auslesen Vexa");
    dialog.ShowStep("Lesen Archiv 2, Datenblock %d", pmDriverCount);
    EXPECT_EQ(CallProgress(130), DRV_OK);
    EXPECT_EQ(host_.Progress().back(),
              (ProgressState{pmDriverCount, "Lesen Archiv 2, Datenblock 130", 30, 100}));
    // One call came from ShowStep and one from the callback.
    EXPECT_EQ(host_.ProcessMessagesCalls(), 2);

    // The idle function comes between bytes: it leaves the block count
    // alone, but still takes the input.
    const std::size_t redraws = host_.Progress().size();
    EXPECT_EQ(kIdle(), DRV_OK);
    EXPECT_EQ(host_.Progress().size(), redraws);
    EXPECT_EQ(dialog.Model().State(),
              (ProgressState{pmDriverCount, "Lesen Archiv 2, Datenblock 130", 30, 100}));
    EXPECT_EQ(host_.ProcessMessagesCalls(), 3);
}

TEST_F(ProgressCallbacks, TheIdleFunctionStepsOnlyTheTimedBar) {
    struct Case {
        ProgressMode Mode;
        // The two callbacks pass 1 and 2: pmCount counts two calls, pmCountTenths has 2 / 10 = 0,
        // and pmDriverCount takes the last value passed.
        int32_t Position; // after two progress callbacks and three idle calls
    };
    // The clock stands still: the timed bar steps once, at the first call.
    const Case cases[] = {{pmTimed, 10}, {pmCount, 2}, {pmCountTenths, 0}, {pmDriverCount, 2}, {pmText, 0}};
    for (const Case& c : cases) {
        // The first idle call finds 5000 above the initial 0, moves the bar to 10 and sets the
        // next step to after 6000, so the other two change nothing.
        ProgressDialog dialog(host_, "Auslesen Vexa", [] { return uint64_t{5000}; });
        dialog.ShowStep("Lesen", c.Mode);
        // ProgressProc would step the timed bar as well, and the 10 would no longer show that the
        // idle function did it.
        if (c.Mode != pmTimed) {
            EXPECT_EQ(CallProgress(1), DRV_OK);
            EXPECT_EQ(CallProgress(2), DRV_OK);
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kIdle(), DRV_OK);
        EXPECT_EQ(dialog.Model().State().Position, c.Position) << "mode " << static_cast<int>(c.Mode);
    }
}

TEST_F(ProgressCallbacks, TheIdleFunctionWithoutCancelKeepsTheWindowAliveButNeverEndsTheWait) {
    ProgressDialog dialog(host_, "Auslesen Vexa", [] { return uint64_t{5000}; });
    dialog.ShowStep("Gerät 4711 wird im Vexa gelöscht", pmTimed);
    // Installed after ShowStep, which processes input too and would otherwise set the flag before
    // the idle function runs.
    host_.OnProcessMessages([this] { host_.SetUserAbort(true); });
    const TIdleFunc withoutCancel = IdleProcWithoutCancel;
    EXPECT_EQ(withoutCancel(), DRV_OK);
    EXPECT_TRUE(UserAbort()) << "the button was taken";
    EXPECT_EQ(dialog.Model().State().Position, 10);
    EXPECT_EQ(host_.ProcessMessagesCalls(), 2);
    // The ordinary idle function reports the same cancel at once.
    EXPECT_EQ(kIdle(), DRV_E_ABORT);

    // The exception is caught and its failure result dropped, so this variant still reports
    // success where IdleProc would abort.
    host_.OnProcessMessages([] { throw std::runtime_error("front end gone"); });
    EXPECT_EQ(withoutCancel(), DRV_OK);
}

TEST_F(ProgressCallbacks, AModeWithoutCallbackWorkDoesNotRedraw) {
    ProgressDialog dialog(host_, "Auslesen Vexa");
    dialog.ShowStep("Lesen der allgemeinen Archivinformationen", pmText);
    const std::size_t redraws = host_.Progress().size();
    EXPECT_EQ(CallProgress(5), DRV_OK);
    EXPECT_EQ(kIdle(), DRV_OK);
    EXPECT_EQ(host_.Progress().size(), redraws);
    // Input is processed in ShowStep and in both callbacks, even though neither of those redraws.
    EXPECT_EQ(host_.ProcessMessagesCalls(), 3);
}

// With no window there is nothing to update or draw, but the current host still gets its turn and
// the flag is still read.
TEST_F(ProgressCallbacks, WithoutADialogTheyStillProcessInputAndSeeTheCancel) {
    EXPECT_EQ(CallProgress(1), DRV_OK);
    EXPECT_EQ(kIdle(), DRV_OK);
    EXPECT_EQ(host_.ProcessMessagesCalls(), 2);
    EXPECT_TRUE(host_.Progress().empty());
    SetUserAbort(true);
    EXPECT_EQ(kIdle(), DRV_E_ABORT);
}

TEST_F(ProgressCallbacks, ACancelPressedBetweenCallbacksEndsTheNextOne) {
    ProgressDialog dialog(host_, "Auslesen Vexa");
    dialog.ShowStep("Lesen %d", pmCount);
    EXPECT_EQ(CallProgress(1), DRV_OK);
    host_.SetUserAbort(true); // the button, while no callback runs
    EXPECT_TRUE(UserAbort());
    // The count goes to 2 before the flag is read, which is why the text checked below has moved
    // on although the call reports an abort.
    EXPECT_EQ(CallProgress(2), DRV_E_ABORT);
    EXPECT_EQ(kIdle(), DRV_E_ABORT);
    // The window still counted: the update comes before the flag is read
    // (the idle function counts nothing).
    EXPECT_EQ(host_.Progress().back().Text, "Lesen 2");
    // The callbacks keep no memory of an abort: once the flag is cleared, the next call succeeds.
    host_.SetUserAbort(false);
    EXPECT_EQ(CallProgress(4), DRV_OK);
}

TEST_F(ProgressCallbacks, ACancelHandledInsideTheCallbackCountsAtOnce) {
    // The flag is still clear when the callback starts and is set while it processes input, so
    // this passes only if the flag is read after that.
    host_.OnProcessMessages([this] { host_.SetUserAbort(true); });
    EXPECT_EQ(CallProgress(1), DRV_E_ABORT);
}

TEST_F(ProgressCallbacks, AFailingHostStopsTheTransferInsteadOfCrossingTheDriver) {
    // Nobody cancels here: the abort code comes from the caught exception, not from the flag.
    host_.OnProcessMessages([] { throw std::runtime_error("front end gone"); });
    EXPECT_EQ(CallProgress(1), DRV_E_ABORT);
    EXPECT_EQ(kIdle(), DRV_E_ABORT);
}

// No HostScope exists, so the callback falls back to the host that the dialog was opened with. The
// two counted calls are ShowStep and the idle function.
TEST(ProgressCallbacksWithoutHost, ADialogAloneIsEnough) {
    SetUserAbort(false);
    ScriptedHost host;
    ASSERT_EQ(CurrentHost(), nullptr);
    // Declared after the host, since its destructor still closes the window through it.
    ProgressDialog dialog(host, "Werte im Vexa setzen");
    dialog.ShowStep("Verbindungsaufbau zum Vexa", pmTimed);
    EXPECT_EQ(IdleProc(), DRV_OK);
    EXPECT_EQ(host.ProcessMessagesCalls(), 2);
    EXPECT_EQ(host.Progress().back().Position, 10);
}

// Scopes work as a stack: leaving the inner one restores the outer host, and leaving the last one
// restores none.
TEST(HostScopeNesting, PutsBackTheHostBefore) {
    ScriptedHost outer;
    ScriptedHost inner;
    {
        HostScope a(outer);
        {
            HostScope b(inner);
            EXPECT_EQ(CurrentHost(), &inner);
        }
        EXPECT_EQ(CurrentHost(), &outer);
    }
    EXPECT_EQ(CurrentHost(), nullptr);
}

} // namespace
} // namespace vexa
