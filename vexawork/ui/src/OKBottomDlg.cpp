/*
 * Gives dialogs their OK and Cancel behaviour, with the layout made here or one that a derived
 * class sets up. The derived class must call BindButtons after its own setupUi, because the second
 * constructor leaves ui_ and cancelButton_ null.
 */
#include "OKBottomDlg.hpp"

#include "ui_OKBottomDlg.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vexa {

TOKBottomDlg::TOKBottomDlg(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TOKBottomDlg>()) {
    ui_->setupUi(this);
    BindButtons(ui_->OKBtn, ui_->CancelBtn);
}

TOKBottomDlg::TOKBottomDlg(QWidget* parent, DerivedLayout) : QDialog(parent) {}

TOKBottomDlg::~TOKBottomDlg() = default;

void TOKBottomDlg::ReloadForm() {
    if (ui_) ui_->retranslateUi(this);
}

void TOKBottomDlg::BindButtons(QPushButton* okButton, QPushButton* cancelButton) {
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    cancelButton_ = cancelButton;
}

void TOKBottomDlg::keyPressEvent(QKeyEvent* event) {
    // QDialog rejects on Escape whatever the button's state, so the key is swallowed here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelButton_ != nullptr &&
        !cancelButton_->isEnabled()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vexa
