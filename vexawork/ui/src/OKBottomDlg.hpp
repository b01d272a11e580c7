// TOKBottomDlg: the fixed-size dialog template with a framed bevel and the
// buttons OK (default, accepts) and Abbrechen (Escape, rejects) at the
// bottom. The port dialog derives from it.
#pragma once

#include "ReInit.hpp"

#include <memory>
#include <QDialog>

class QKeyEvent;
class QPushButton;

namespace Ui {
class TOKBottomDlg;
}

namespace vexa {

class TOKBottomDlg : public QDialog, public Retranslatable {
    Q_OBJECT

public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);
    ~TOKBottomDlg() override;

    void ReloadForm() override;

protected:
    // For a derived dialog with a layout of its own that holds the bevel
    // and the buttons.
    struct DerivedLayout {};
    TOKBottomDlg(QWidget* parent, DerivedLayout);

    // OK closes with the result OK (and is the default button); Cancel
    // closes with the result Cancel, as Escape and the close box do.
    void BindButtons(QPushButton* okButton, QPushButton* cancelButton);

    // Escape stands for Cancel: it does nothing while Cancel is disabled.
    // The close box still closes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TOKBottomDlg> ui_;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace vexa
