// The progress window of a running operation and the two driver callbacks
// that drive it.
//
// An operation opens a ProgressDialog for its run (caption "Auslesen Vexa",
// "Werte im Vexa setzen" or "Programm in Vexa laden") and changes it with
// ShowStep. While it exists it is the current progress window, which the
// callbacks ProgressProc and IdleProc update from inside driver calls.
#pragma once

#include "host/OperationHost.hpp"
#include "progress/ProgressModel.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

class ProgressDialog {
public:
    // Opens the window through the host and makes it the current one.
    ProgressDialog(OperationHost& host, const std::string& caption,
                   ProgressClock clock = MonotonicMilliseconds);
    // Closes the window and puts back the one that was current before.
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // Applies the step (ProgressModel::ShowStep), redraws at once and lets
    // the host process pending input. Raises EConvertError for a pmSetMax
    // text that is not an integer.
    void ShowStep(std::string_view text, ProgressMode mode);

    // The same for ProgressModel::ShowDriverCountStep.
    void ShowDriverCountStep(std::string_view templateText, int64_t first);

    // One driver callback: updates the model and redraws when it changed.
    void OnCallback(int32_t counter);
    // One call of the idle function (ProgressModel::OnIdle).
    void OnIdle();

    const ProgressModel& Model() const { return model_; }
    OperationHost& Host() const { return host_; }

private:
    OperationHost& host_;
    ProgressModel model_;
    ProgressDialog* previous_;
};

// The current progress window, or none.
ProgressDialog* CurrentProgressDialog();

// The progress callback handed to the protocol driver with each read (and
// called by the program download itself), in the shape of DriverProc: when
// a progress window exists it does what the mode says, reading the counter
// through len in pmDriverCount; then it lets the current host process its
// input and returns DRV_E_ABORT (-31) when UserAbort is set, else 0.
// command, data and aux are not used.
extern "C" int32_t ProgressProc(int32_t command, void* data, int32_t* len, int32_t* aux);

// The idle function for the serial driver, called between received bytes
// and in every slice of a silent line: steps the timed bar (the counting
// modes are left to ProgressProc), lets the current host process its input
// and returns DRV_E_ABORT (-31) when UserAbort is set, else 0. It stays
// installed while an operation talks to the Vexa, so that a cancel ends any
// wait for the Vexa at once, a silent Vexa included.
extern "C" int32_t IdleProc(void);

// The idle function for a wait that must not be cut short (the Vexa's own
// deletion of a logger, which it finishes whatever the host does): the
// window stays alive and the cancel button is taken, but the wait goes on;
// always 0.
extern "C" int32_t IdleProcWithoutCancel(void);

} // namespace vexa
