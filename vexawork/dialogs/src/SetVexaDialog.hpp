// The Qt runner of the set-values dialog for the operation "Vexa setzen"
// (SetVexaValues): shows TFrmSetVexa modally over the model.
#pragma once

#include "DialogHelp.hpp"
#include "setvalues/SetVexaValues.hpp"

class QWidget;

namespace vexa {

// Shows the dialog modally over model and returns when it has closed.
void RunSetVexaDialog(SetVexaModel& model, QWidget* parent, const HelpOpener& help = {});

// RunSetVexaDialog bound to parent and help, as SetVexaParams::ShowDialog.
SetVexaDialogFunction SetVexaDialogRunner(QWidget* parent, HelpOpener help = {});

} // namespace vexa
