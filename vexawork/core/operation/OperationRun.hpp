// The steps that every operation on the Vexa shares, written once: the
// cancel flag cleared at the start, the host installed for the driver
// callbacks, the drivers loaded and the progress window opened on request,
// one place that catches what ends the work, and an end that runs on every
// outcome (progress window closed, the operation's objects released while
// the drivers are still loaded, the drivers unloaded, the closing report).
//
// An operation derives from OperationRun, does its work in Work() and
// calls Execute() once from its own Run(). Its steps reach the drivers and
// the progress window through Drivers() and Progress().
#pragma once

#include "binding/DriverBinding.hpp"
#include "host/OperationHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "vexa/Drivers.h"

#include <optional>
#include <string>

namespace vexa {

class OperationRun {
public:
    virtual ~OperationRun();
    OperationRun(const OperationRun&) = delete;
    OperationRun& operator=(const OperationRun&) = delete;

protected:
    // host must outlive the run. A missing host is a fault of the caller:
    // std::invalid_argument "<operationName> needs a host".
    OperationRun(OperationHost* host, const char* operationName);

    // The whole frame, on the calling thread. Never throws: an error that
    // ends Work() goes to CaptureError.
    void Execute();

    // The operation's own work.
    virtual void Work() = 0;
    // The message of the error (exception) that ended Work(); the
    // operation keeps it for its outcome and closing report.
    virtual void CaptureError(const std::string& text) = 0;
    // After the progress window has closed, before the drivers are
    // unloaded: release what uses them, ask them what only they know.
    virtual void ReleaseObjects() {}
    // After the drivers are unloaded, still with the host installed: the
    // closing message or box.
    virtual void Finish() {}

    // Loads and initialises both drivers for port (DriverBinding::InitDrivers).
    void LoadDrivers(const std::string& programDir, const std::string& port, TIdleFunc idleFunc);
    void OpenProgress(const std::string& caption);
    void CloseProgress();
    // A step of the progress window while it is open; nothing otherwise.
    void ShowStep(const std::string& text, ProgressMode mode);

    OperationHost& Host() const { return host_; }
    DriverBinding& Drivers() { return drivers_; }
    const DriverBinding& Drivers() const { return drivers_; }
    // The progress window while it is open; null otherwise.
    ProgressDialog* Progress() { return progress_ ? &*progress_ : nullptr; }

private:
    OperationHost& host_;
    DriverBinding drivers_;
    std::optional<ProgressDialog> progress_;
};

} // namespace vexa
