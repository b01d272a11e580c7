// The main window's actions "Vexa setzen" and "Programm in Vexa laden" with
// the Qt dialogs: each runs its operation of the core on the calling thread
// and shows the dialog it needs. Every message goes through the host.
//
// In TFrmMain (vexaui), for example:
//     DialogFrontEndParts frontEnd{host_, this, context_.ProgramDir,
//                              [this](int context) { help_.ShowContext(context); }};
//     RunSetVexaAction(frontEnd, settings_);   // ActSetExecute
//     RunDownloadAction(frontEnd, settings_);  // ActProgDLExecute
// The caller keeps its window disabled around the call
// (OperationRunningScope).
#pragma once

#include "DialogHelp.hpp"
#include "download/VexaDownload.hpp"
#include "host/OperationHost.hpp"
#include "settings/RegData.hpp"
#include "setvalues/SetVexaValues.hpp"

#include <functional>
#include <string>

class QWidget;

namespace vexa {

struct DialogFrontEndParts {
    OperationHost& Host;
    QWidget* Parent = nullptr; // the main window; parents the dialogs
    std::string ProgramDir;    // where the driver libraries are
    HelpOpener Help;           // empty: no help
};

// "Vexa setzen": connects, shows TFrmSetVexa and writes what was changed
// (SetVexaValues with settings.ComPort).
SetVexaOutcome RunSetVexaAction(const DialogFrontEndParts& frontEnd, const AppSettings& settings);

// "Programm in Vexa laden": TFrmSelectHexFile over settings.HexPath, then
// the transfer (VexaDownload).
DownloadOutcome RunDownloadAction(const DialogFrontEndParts& frontEnd, const AppSettings& settings);

} // namespace vexa
