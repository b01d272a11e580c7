/*
 * Shows program file entries in a list and hands back the user's choice. The rows of ListBox1
 * follow the order of entries_, so a row number is also an index into entries_; ShowEntries builds
 * the rows and SelectedIndex reads one back. ProgramFileChooser wraps the dialog in a function
 * that the download can call.
 */
#include "FrmSelectHexFile.hpp"

#include "ui_FrmSelectHexFile.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <utility>

namespace vexa {

// Starts with no entries and lists the files in the body, once the other constructor has created
// the widgets.
TFrmSelectHexFile::TFrmSelectHexFile(QWidget* parent, std::string hexPath, HelpOpener help)
    : TFrmSelectHexFile(parent, std::move(hexPath), {}, std::move(help)) {
    FillFileList();
}

TFrmSelectHexFile::TFrmSelectHexFile(QWidget* parent, std::string hexPath,
                                     std::vector<ProgramFileEntry> entries, HelpOpener help)
    : QDialog(parent), hexPath_(std::move(hexPath)), help_(std::move(help)), entries_(std::move(entries)),
      ui_(std::make_unique<Ui::TFrmSelectHexFile>()) {
    ui_->setupUi(this);
    ui_->Bevel1->hide();
    ui_->OKBtn->setDefault(true);
    connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->HelpBtn, &QPushButton::clicked, this, &TFrmSelectHexFile::HelpBtnClick);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &TFrmSelectHexFile::HelpBtnClick);
    connect(ui_->ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    ShowEntries();
}

// Defined here because deleting ui_ needs the complete Ui class, which the header only declares.
TFrmSelectHexFile::~TFrmSelectHexFile() = default;

QListWidget* TFrmSelectHexFile::ListBox1() const {
    return ui_->ListBox1;
}

void TFrmSelectHexFile::FillFileList() {
    // The qualifier is needed: inside the class the bare name means this method, not the free
    // function.
    entries_ = vexa::FillFileList(hexPath_);
    ShowEntries();
}

void TFrmSelectHexFile::ShowEntries() {
    ui_->ListBox1->clear();
    for (const ProgramFileEntry& entry : entries_)
        ui_->ListBox1->addItem(QString::fromStdString(entry.Description));
}

int TFrmSelectHexFile::SelectedIndex() const {
    const QList<QListWidgetItem*> selected = ui_->ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ui_->ListBox1->row(selected.first());
}

std::string TFrmSelectHexFile::GetSelectedFile() const {
    return vexa::GetSelectedFile(hexPath_, entries_, SelectedIndex());
}

void TFrmSelectHexFile::HelpBtnClick() {
    if (help_) help_(kHelpSelectHexFile);
}

ChooseProgramFile ProgramFileChooser(QWidget* parent, std::string hexPath, HelpOpener help) {
    // The returned function may outlive parent. QPointer becomes null when the widget is deleted,
    // and the dialog then opens without a parent.
    QPointer<QWidget> guardedParent(parent);
    return [guardedParent, hexPath = std::move(hexPath),
            help = std::move(help)](const std::vector<ProgramFileEntry>& entries) {
        TFrmSelectHexFile dialog(guardedParent.data(), hexPath, entries, help);
        ProgramChoice choice;
        choice.Ok = dialog.exec() == QDialog::Accepted;
        // Read while the dialog still exists, and also after a cancel, so Selected counts only
        // together with Ok.
        choice.Selected = dialog.SelectedIndex();
        return choice;
    };
}

} // namespace vexa
