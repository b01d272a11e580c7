#include "info/InfoRun.hpp"

#include <utility>

namespace vexa {

InfoParams InfoParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host) {
    InfoParams params;
    params.ComPort = settings.ComPort;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

InfoRun::InfoRun(const InfoParams& params) : OperationRun(params.Host, "InfoRun"), params_(params) {}

InfoOutcome InfoRun::Run() {
    Execute();
    return outcome_;
}

void InfoRun::Work() {
    LoadDrivers(params_.ProgramDir, params_.ComPort, IdleProc);
    OpenProgress(InfoCaption());
    ShowStep(Tr("Info", "Verbindungsaufbau zum Vexa"), pmTimed);
    outcome_.Result = Drivers().ConnectVexa(Host(), outcome_.Values);
    // Nothing more is read: no driver call hands control back to the person.
    Drivers().SetIdleFunction(nullptr);
}

void InfoRun::CaptureError(const std::string& text) {
    outcome_.Failed = true;
    outcome_.ErrorText = text;
    outcome_.Result = 1;
}

void InfoRun::ReleaseObjects() {
    // Asked while the protocol driver is loaded: a lost line's reason.
    if (!outcome_.Failed && outcome_.Result != DRV_OK)
        outcome_.ResultText = Drivers().ErrorText(outcome_.Result);
}

} // namespace vexa
