/*
 * Fills an operation's parameters from the settings and the front end's parts, adds the Qt dialog
 * as a callback and returns the core's outcome unchanged; the dialog runs inside the operation's
 * call, on the same thread.
 */
#include "OperationActions.hpp"

#include "FrmSelectHexFile.hpp"
#include "SetVexaDialog.hpp"

namespace vexa {

SetVexaOutcome RunSetVexaAction(const DialogFrontEndParts& frontEnd, const AppSettings& settings) {
    SetVexaParams params = SetVexaParamsFrom(settings, frontEnd.ProgramDir, frontEnd.Host);
    params.ShowDialog = SetVexaDialogRunner(frontEnd.Parent, frontEnd.Help);
    return SetVexaValues(params);
}

DownloadOutcome RunDownloadAction(const DialogFrontEndParts& frontEnd, const AppSettings& settings) {
    const DownloadParams params = DownloadParamsFrom(settings, frontEnd.ProgramDir, frontEnd.Host);
    return VexaDownload(params, ProgramFileChooser(frontEnd.Parent, settings.HexPath, frontEnd.Help));
}

} // namespace vexa
