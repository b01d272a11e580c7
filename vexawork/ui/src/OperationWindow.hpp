// The window that runs the operations on the Vexa: it disables itself and
// its operation actions while one runs, so that no second one can start.
#pragma once

namespace vexa {

class OperationWindow {
public:
    virtual ~OperationWindow() = default;
    virtual void SetOperationRunning(bool running) = 0;
};

// Keeps the window disabled for its own lifetime, so that it is enabled
// again on every way out of an operation, an exception included.
class OperationRunningScope {
public:
    explicit OperationRunningScope(OperationWindow& window) : window_(window) {
        window_.SetOperationRunning(true);
    }
    ~OperationRunningScope() { window_.SetOperationRunning(false); }
    OperationRunningScope(const OperationRunningScope&) = delete;
    OperationRunningScope& operator=(const OperationRunningScope&) = delete;

private:
    OperationWindow& window_;
};

} // namespace vexa
