#include "SetVexaDialog.hpp"

#include "FrmSetVexa.hpp"

#include <QPointer>

namespace vexa {

void RunSetVexaDialog(TSetVexaModel& model, QWidget* parent, const THelpOpener& help) {
    TFrmSetVexa dialog(model, parent, help);
    // Ends when the model has closed; should the dialog end otherwise, the
    // operation takes it as Cancel.
    if (!model.Closed()) dialog.exec();
}

TSetVexaDialogRunner SetVexaDialogRunner(QWidget* parent, THelpOpener help) {
    QPointer<QWidget> guardedParent(parent);
    return [guardedParent, help = std::move(help)](TSetVexaModel& model) {
        RunSetVexaDialog(model, guardedParent.data(), help);
    };
}

} // namespace vexa
