/*
 * Runs one operation from connection to clean-up and turns both kinds of failure, a result code
 * other than 0 and an exception, into one error box. The result and the error text live outside
 * the try block, so the steps after it serve every outcome alike.
 */
#include "OperationFrame.hpp"

#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"
#include "UiText.hpp"
#include "vexa/Drivers.h"

#include <exception>
#include <optional>
#include <QCoreApplication>

namespace vexa {

int32_t RunOperationFrame(TOperationWindow& window, OperationHost& host, const TOperationSetup& setup,
                          const TOperationBody& body) {
    // Clears a cancel left over from an earlier operation, which would otherwise still be set when
    // this one starts.
    SetUserAbort(false);
    HostScope hostScope(host);
    int32_t result = 0;
    std::string errorText;
    DriverBinding drivers;
    std::optional<ProgressDialog> progress;

    window.SetOperationRunning(true);
    try {
        progress.emplace(host, setup.Caption);
        drivers.InitDrivers(setup.ProgramDir, setup.ComPort, IdleProc);
        progress->ShowStep("Verbindungsaufbau zum Vexa", pmTimed);
        std::vector<std::string> identity;
        result = drivers.ConnectVexa(host, identity);
        if (result == DRV_E_ABORT) {
            result = 0; // cancelled in the question: end without a word
        } else if (result == DRV_OK) {
            drivers.SetIdleFunction(nullptr); // from here on the protocol driver reports progress
            TOperationRun run{drivers, *progress, host, std::move(identity)};
            result = body(run);
        }
    } catch (const std::exception& e) {
        errorText = e.what();
        result = 1;
    }

    // Clean-up on every outcome.
    progress.reset();
    drivers.DoneDrivers();
    window.SetOperationRunning(false);
    // Comes last because the box waits for the user: the drivers are done and the window is
    // enabled by then.
    if (result != 0) {
        // An exception brings its own text; a code returned by ConnectVexa or the body leaves
        // errorText empty and is looked up instead.
        const QString message = errorText.empty() ? CoreText(DriverErrorText(result)) : CoreText(errorText);
        const QString text =
            FormatText(QCoreApplication::translate("TOperationFrame", "Fehler: '%s'"), {FromQ(message)});
        host.ShowMessage(setup.Caption, FromQ(text), MessageKind::Error);
    }
    return result;
}

} // namespace vexa
