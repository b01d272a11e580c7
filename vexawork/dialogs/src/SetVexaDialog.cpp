#include "SetVexaDialog.hpp"

#include "FrmSetVexa.hpp"

#include <QPointer>

namespace vexa {

void RunSetVexaDialog(SetVexaModel& model, QWidget* parent, const HelpOpener& help) {
    TFrmSetVexa dialog(model, parent, help);
    // Ends when the model has closed; should the dialog end otherwise, the
    // operation takes it as Cancel.
    if (!model.Closed()) dialog.exec();
}

SetVexaDialogFunction SetVexaDialogRunner(QWidget* parent, HelpOpener help) {
    QPointer<QWidget> guardedParent(parent);
    return [guardedParent, help = std::move(help)](SetVexaModel& model) {
        RunSetVexaDialog(model, guardedParent.data(), help);
    };
}

} // namespace vexa
