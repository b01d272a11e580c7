// The frame every operation on the Vexa runs in: the window and its
// operation actions disabled, the progress window, the drivers loaded and
// the connection question asked, the operation's own work, and on every
// outcome the drivers unloaded, the window enabled again and an error box
// "Fehler: '%s'" when the result is not 0.
#pragma once

#include "binding/DriverBinding.hpp"
#include "host/OperationHost.hpp"
#include "progress/ProgressDialog.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexa {

// What the frame hands the operation's work once the Vexa is connected.
struct TOperationRun {
    DriverBinding& Drivers;
    ProgressDialog& Progress;
    OperationHost& Host;
    std::vector<std::string> Identity; // the Vexa's NAME=VALUE lines
};

// The work of an operation: returns a result code (0 success, a driver
// result otherwise) or raises an exception with a message for the user.
using TOperationBody = std::function<int32_t(TOperationRun&)>;

// The window that runs operations: disables and enables itself and its
// operation actions.
class TOperationWindow {
public:
    virtual ~TOperationWindow() = default;
    virtual void SetOperationRunning(bool running) = 0;
};

// Keeps the window disabled for its own lifetime, so that it is enabled
// again on every way out of an operation, an exception included.
class TOperationRunningScope {
public:
    explicit TOperationRunningScope(TOperationWindow& window) : window_(window) {
        window_.SetOperationRunning(true);
    }
    ~TOperationRunningScope() { window_.SetOperationRunning(false); }
    TOperationRunningScope(const TOperationRunningScope&) = delete;
    TOperationRunningScope& operator=(const TOperationRunningScope&) = delete;

private:
    TOperationWindow& window_;
};

struct TOperationSetup {
    std::string Caption;    // German, as the progress window and the error box show it
    std::string ProgramDir; // where the driver libraries are
    std::string ComPort;
};

// Runs body in the frame and returns the final result: 0 when the body
// succeeded or the user cancelled the connection question, else the
// code shown in the error box (1 for an exception).
int32_t RunOperationFrame(TOperationWindow& window, OperationHost& host, const TOperationSetup& setup,
                          const TOperationBody& body);

} // namespace vexa
