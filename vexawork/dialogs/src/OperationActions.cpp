#include "OperationActions.hpp"

#include "FrmSelectHexFile.hpp"
#include "SetVexaDialog.hpp"

namespace vexa {

TSetVexaOutcome RunSetVexaAction(const TDialogFrontEnd& frontEnd, const TAppSettings& settings) {
    TSetVexaParams params = SetVexaParamsFrom(settings, frontEnd.ProgramDir, frontEnd.Host);
    params.ShowDialog = SetVexaDialogRunner(frontEnd.Parent, frontEnd.Help);
    return SetVexaValues(params);
}

TDownloadOutcome RunDownloadAction(const TDialogFrontEnd& frontEnd, const TAppSettings& settings) {
    const TDownloadParams params = DownloadParamsFrom(settings, frontEnd.ProgramDir, frontEnd.Host);
    return VexaDownload(params, ProgramFileChooser(frontEnd.Parent, settings.HexPath, frontEnd.Help));
}

} // namespace vexa
