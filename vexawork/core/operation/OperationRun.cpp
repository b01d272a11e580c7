#include "operation/OperationRun.hpp"

#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"

#include <exception>
#include <stdexcept>

namespace vexa {

namespace {

OperationHost& RequireHost(OperationHost* host, const char* operationName) {
    if (host == nullptr) throw std::invalid_argument(std::string(operationName) + " needs a host");
    return *host;
}

} // namespace

OperationRun::OperationRun(OperationHost* host, const char* operationName)
    : host_(RequireHost(host, operationName)) {}

OperationRun::~OperationRun() = default;

void OperationRun::Execute() {
    // A cancel of an earlier operation must not end this one. (A console
    // host sets the flag again for a signal that came before.)
    SetUserAbort(false);
    // The driver callbacks are plain functions: they reach the person
    // through the current host.
    HostScope hostScope(host_);
    try {
        Work();
    } catch (const std::exception& e) {
        CaptureError(e.what());
    } catch (...) {
        CaptureError(UnknownErrorText());
    }
    progress_.reset();
    ReleaseObjects();
    drivers_.DoneDrivers();
    Finish();
}

void OperationRun::LoadDrivers(const std::string& programDir, const std::string& port, TIdleFunc idleFunc) {
    drivers_.InitDrivers(programDir, port, idleFunc);
}

void OperationRun::OpenProgress(const std::string& caption) {
    progress_.emplace(host_, caption);
}

void OperationRun::CloseProgress() {
    progress_.reset();
}

void OperationRun::ShowStep(const std::string& text, ProgressMode mode) {
    if (progress_) progress_->ShowStep(text, mode);
}

} // namespace vexa
