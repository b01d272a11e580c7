#include "setvalues/SetVexaRun.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace vexa {

namespace {

const SetVexaParams& RequireDialogRunner(const SetVexaParams& params) {
    if (!params.ShowDialog) throw std::invalid_argument("SetVexaValues needs a dialog runner");
    return params;
}

SetVexaEnd EndOfDialog(const SetVexaModel& model) {
    if (model.LinkLost()) return SetVexaEnd::LinkLost;
    if (model.ModalResult() != TModalResult::Ok) return SetVexaEnd::Cancelled;
    return model.FailedWrites().empty() ? SetVexaEnd::Closed : SetVexaEnd::WriteFailed;
}

} // namespace

SetVexaRun::SetVexaRun(const SetVexaParams& params)
    : OperationRun(params.Host, "SetVexaValues"), params_(RequireDialogRunner(params)), link_(Drivers()) {}

SetVexaOutcome SetVexaRun::Run() {
    Execute();
    return outcome_;
}

void SetVexaRun::Work() {
    dialog_.emplace(Host(), link_, params_.TickCount);
    LoadDrivers(params_.ProgramDir, params_.ComPort, IdleProc);
    OpenProgress(Tr("SetValues", kSetVexaCaption));

    ShowStep(Tr("SetValues", kConnectStepText), pmTimed);
    std::vector<std::string> values;
    connectResult_ = Drivers().ConnectVexa(Host(), values);
    dialog_->SetValues(std::move(values));
    // From here on no driver call hands control back to the person.
    Drivers().SetIdleFunction(nullptr);
    CloseProgress();

    if (connectResult_ != DRV_OK) {
        outcome_.End = SetVexaEnd::NotConnected;
        return;
    }
    dialog_->SetTimerEnabled(true);
    dialog_->FormShow();
    dialogShown_ = true;
    params_.ShowDialog(*dialog_);
    if (!dialog_->Closed()) dialog_->RequestClose(TModalResult::Cancel);
    outcome_.End = EndOfDialog(*dialog_);
}

void SetVexaRun::CaptureError(const std::string& text) {
    outcome_.End = SetVexaEnd::Failed;
    outcome_.ErrorText = text;
}

void SetVexaRun::ReleaseObjects() {
    // The writes so far count also when the dialog ended by an error.
    if (dialog_) outcome_.WriteCount = dialog_->WriteCount();
    dialog_.reset();
    // Asked while the protocol driver is loaded: a lost line's reason.
    if (connectResult_ != DRV_OK) connectResultText_ = Drivers().ErrorText(connectResult_);
}

void SetVexaRun::Finish() {
    outcome_.Result = connectResult_;
    const std::string caption = Tr("SetValues", kSetVexaCaption);
    if (connectResult_ != DRV_OK) Host().ShowMessage(caption, connectResultText_, MessageKind::Error);
    // An error before the dialog (the drivers, the connection) has no
    // dialog of its own to belong to: the general error display shows it.
    if (outcome_.End == SetVexaEnd::Failed && !dialogShown_)
        Host().ShowError(outcome_.ErrorText);
    else if (outcome_.End == SetVexaEnd::Failed)
        Host().ShowMessage(caption, Format(Tr("SetValues", "Fehler: '%s'"), {outcome_.ErrorText}),
                           MessageKind::Error);
}

} // namespace vexa
