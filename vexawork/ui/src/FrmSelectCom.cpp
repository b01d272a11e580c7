/*
 * Fills a combo box with the port names handed in and returns the chosen one as text. The main
 * window constructs the dialog, calls SelectPort with the stored name, runs exec and reads
 * SelectedPort only after acceptance. The base class handles OK, Cancel and Escape once
 * BindButtons has told it the buttons.
 */
#include "FrmSelectCom.hpp"

#include "HelpFile.hpp"
#include "ui_FrmSelectCom.h"
#include "UiText.hpp"

#include <QKeySequence>
#include <QShortcut>

namespace vexa {

TFrmSelectCom::TFrmSelectCom(QWidget* parent, const std::vector<std::string>& serialPorts,
                             const HelpViewer* help)
    : TOKBottomDlg(parent, DerivedLayout{}), ui_(std::make_unique<Ui::TFrmSelectCom>()), help_(help) {
    ui_->setupUi(this);
    BindButtons(ui_->OKBtn, ui_->CancelBtn);
    connect(ui_->HelpBtn, &QPushButton::clicked, this, &TFrmSelectCom::HelpBtnClick);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &TFrmSelectCom::HelpBtnClick);
    for (const std::string& port : serialPorts)
        ui_->ComboBox1->addItem(ToQ(port));
    // With no ports the index is -1, and SelectedPort then returns an empty string.
    ui_->ComboBox1->setCurrentIndex(ui_->ComboBox1->count() > 0 ? 0 : -1);
}

TFrmSelectCom::~TFrmSelectCom() = default;

void TFrmSelectCom::SelectPort(const std::string& port) {
    // With COM1 and COM3 listed, "COM3" gives index 1; "COM7" gives -1 and falls back to COM1,
    // which OK would then store as the new setting.
    const int index = ui_->ComboBox1->findText(ToQ(port), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui_->ComboBox1->setCurrentIndex(index);
    else if (ui_->ComboBox1->count() > 0)
        ui_->ComboBox1->setCurrentIndex(0);
}

std::string TFrmSelectCom::SelectedPort() const {
    return ui_->ComboBox1->currentIndex() < 0 ? std::string() : FromQ(ui_->ComboBox1->currentText());
}

QPushButton* TFrmSelectCom::CancelBtn() const {
    return ui_->CancelBtn;
}

QComboBox* TFrmSelectCom::ComboBox1() const {
    return ui_->ComboBox1;
}

void TFrmSelectCom::ReloadForm() {
    ui_->retranslateUi(this);
}

void TFrmSelectCom::HelpBtnClick() {
    if (help_ != nullptr) help_->ShowContext(kHelpSelectCom);
}

} // namespace vexa
