#include "OperationActions.hpp"

#include "FrmSelectHexFile.hpp"
#include "SetVexaDialog.hpp"

namespace vexa {
namespace {

// The window stays disabled for exactly the operation's run, also when it
// ends by an exception.
class TRunningScope {
public:
    explicit TRunningScope(const std::function<void(bool)>& setRunning) : setRunning_(setRunning) {
        if (setRunning_) setRunning_(true);
    }
    ~TRunningScope() {
        if (setRunning_) setRunning_(false);
    }
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;

private:
    const std::function<void(bool)>& setRunning_;
};

} // namespace

TSetVexaOutcome RunSetVexaAction(const TDialogFrontEnd& frontEnd, const TAppSettings& settings) {
    TRunningScope running(frontEnd.SetOperationRunning);
    TSetVexaParams params;
    params.ComPort = settings.ComPort;
    params.ProgramDir = frontEnd.ProgramDir;
    params.Host = &frontEnd.Host;
    params.ShowDialog = SetVexaDialogRunner(frontEnd.Parent, frontEnd.Help);
    return SetVexaValues(params);
}

TDownloadOutcome RunDownloadAction(const TDialogFrontEnd& frontEnd, const TAppSettings& settings) {
    TRunningScope running(frontEnd.SetOperationRunning);
    const TDownloadParams params = DownloadParamsFrom(settings, frontEnd.ProgramDir, frontEnd.Host);
    return VexaDownload(params, ProgramFileChooser(frontEnd.Parent, settings.HexPath, frontEnd.Help));
}

} // namespace vexa
