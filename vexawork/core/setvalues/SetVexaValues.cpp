#include "setvalues/SetVexaValues.hpp"

#include "binding/DriverBinding.hpp"
#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"
#include "progress/ProgressDialog.hpp"
#include "setvalues/VexaLink.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vexa {

namespace {

TSetVexaEnd EndOfDialog(const TSetVexaModel& model) {
    if (model.LinkLost()) return TSetVexaEnd::LinkLost;
    if (model.ModalResult() != TModalResult::Ok) return TSetVexaEnd::Cancelled;
    return model.FailedWrites().empty() ? TSetVexaEnd::Closed : TSetVexaEnd::WriteFailed;
}

} // namespace

TSetVexaParams SetVexaParamsFrom(const TAppSettings& settings, std::string programDir, OperationHost& host) {
    TSetVexaParams params;
    params.ComPort = settings.ComPort;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

TSetVexaOutcome SetVexaValues(const TSetVexaParams& params) {
    if (params.Host == nullptr) throw std::invalid_argument("SetVexaValues needs a host");
    if (!params.ShowDialog) throw std::invalid_argument("SetVexaValues needs a dialog runner");
    OperationHost& host = *params.Host;
    SetUserAbort(false);
    // The driver callbacks reach the person through the current host.
    HostScope hostScope(host);

    TSetVexaOutcome outcome;
    int32_t rc = DRV_OK;
    DriverBinding drivers;
    TDriverVexaLink link(drivers);
    std::optional<ProgressDialog> progress;
    std::optional<TSetVexaModel> dialog;
    // An error before the dialog (the drivers, the connection) has no
    // dialog of its own to belong to: the general error display shows it.
    bool dialogShown = false;
    try {
        dialog.emplace(host, link, params.TickCount);
        drivers.InitDrivers(params.ProgramDir, params.ComPort, IdleProc);
        progress.emplace(host, Tr("SetValues", kSetVexaCaption));

        progress->ShowStep(Tr("SetValues", kConnectStepText), pmTimed);
        std::vector<std::string> values;
        rc = drivers.ConnectVexa(host, values);
        dialog->SetValues(std::move(values));
        // From here on no driver call hands control back to the person.
        drivers.SetIdleFunction(nullptr);
        progress.reset();

        if (rc == DRV_OK) {
            dialog->SetTimerEnabled(true);
            dialog->FormShow();
            dialogShown = true;
            params.ShowDialog(*dialog);
            if (!dialog->Closed()) dialog->RequestClose(TModalResult::Cancel);
            outcome.End = EndOfDialog(*dialog);
            outcome.WriteCount = dialog->WriteCount();
        } else {
            outcome.End = TSetVexaEnd::NotConnected;
        }
    } catch (const std::exception& e) {
        outcome.End = TSetVexaEnd::Failed;
        outcome.ErrorText = e.what();
    } catch (...) {
        outcome.End = TSetVexaEnd::Failed;
        outcome.ErrorText = UnknownErrorText();
    }

    // The writes so far count also when the dialog ended by an error.
    if (dialog) outcome.WriteCount = dialog->WriteCount();
    progress.reset();
    dialog.reset();
    // Asked while the protocol driver is loaded: a lost line's reason.
    const std::string rcText = rc != DRV_OK ? drivers.ErrorText(rc) : std::string();
    drivers.DoneDrivers();
    outcome.Result = rc;
    const std::string caption = Tr("SetValues", kSetVexaCaption);
    if (rc != DRV_OK) host.ShowMessage(caption, rcText, MessageKind::Error);
    if (outcome.End == TSetVexaEnd::Failed && !dialogShown)
        host.ShowError(outcome.ErrorText);
    else if (outcome.End == TSetVexaEnd::Failed)
        host.ShowMessage(caption, Format(Tr("SetValues", "Fehler: '%s'"), {outcome.ErrorText}),
                         MessageKind::Error);
    return outcome;
}

} // namespace vexa
