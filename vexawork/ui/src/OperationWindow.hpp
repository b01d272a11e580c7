// The window that runs the operations on the Vexa: it disables itself and
// its operation actions while one runs, so that no second one can start.
#pragma once

namespace vexa {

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

} // namespace vexa
