#include "progress/ProgressDialog.hpp"

#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"
#include "vexa/Drivers.h"

namespace vexa {

namespace {
// Like the one global reference to the progress form: only the operation's
// thread uses it.
ProgressDialog* currentDialog = nullptr;

enum class CallbackKind { Progress, Idle };

// Updates the window and lets the host process its input; false when the
// front end failed.
bool UpdateAndProcess(CallbackKind kind, int32_t counter) noexcept {
    try {
        ProgressDialog* dialog = currentDialog;
        if (dialog != nullptr) {
            if (kind == CallbackKind::Progress)
                dialog->OnCallback(counter);
            else
                dialog->OnIdle();
        }
        OperationHost* host = CurrentHost();
        if (host == nullptr && dialog != nullptr) host = &dialog->Host();
        if (host != nullptr) host->ProcessMessages();
        return true;
    } catch (...) {
        return false;
    }
}

int32_t Callback(CallbackKind kind, int32_t counter) noexcept {
    // Nothing may cross the driver's C frames; stopping the transfer is the
    // only safe answer left when the front end fails.
    if (!UpdateAndProcess(kind, counter)) return DRV_E_ABORT;
    // Read last, so a cancel handled while processing input counts at once.
    return UserAbort() ? DRV_E_ABORT : DRV_OK;
}

} // namespace

ProgressDialog::ProgressDialog(OperationHost& host, const std::string& caption, ProgressClock clock)
    : host_(host), model_(std::move(clock)), previous_(currentDialog) {
    host_.OpenProgress(caption);
    currentDialog = this;
}

ProgressDialog::~ProgressDialog() {
    currentDialog = previous_;
    host_.CloseProgress();
}

void ProgressDialog::ShowStep(std::string_view text, ProgressMode mode) {
    model_.ShowStep(text, mode);
    host_.ShowProgress(model_.State());
    host_.ProcessMessages();
}

void ProgressDialog::ShowDriverCountStep(std::string_view templateText, int64_t first) {
    model_.ShowDriverCountStep(templateText, first);
    host_.ShowProgress(model_.State());
    host_.ProcessMessages();
}

void ProgressDialog::OnCallback(int32_t counter) {
    if (model_.OnCallback(counter)) host_.ShowProgress(model_.State());
}

void ProgressDialog::OnIdle() {
    if (model_.OnIdle()) host_.ShowProgress(model_.State());
}

ProgressDialog* CurrentProgressDialog() {
    return currentDialog;
}

extern "C" int32_t ProgressProc(int32_t /*command*/, void* /*data*/, int32_t* len, int32_t* /*aux*/) {
    return Callback(CallbackKind::Progress, len != nullptr ? *len : 0);
}

extern "C" int32_t IdleProc(void) {
    return Callback(CallbackKind::Idle, 0);
}

extern "C" int32_t IdleProcWithoutCancel(void) {
    // A failing front end cannot stop this wait either; the operation meets
    // the failure again at its next step.
    UpdateAndProcess(CallbackKind::Idle, 0);
    return DRV_OK;
}

} // namespace vexa
