/*
 * Shows version texts in a dialog and collects typed digits into a four-digit language request.
 * Key presses arrive through the event filter on the child widgets or through the dialog's own
 * handler, and both pass them to HandleKey and on to FormKeyPress. The version information is held
 * by reference and read again on ReloadForm, so it has to outlive the dialog.
 */
#include "FrmAbout.hpp"

#include "Resources.hpp"
#include "ui_FrmAbout.h"
#include "UiText.hpp"
#include "version/FileInfo.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace vexa {

TFrmAbout::TFrmAbout(QWidget* parent, const TFileVersionInfo& versionInfo)
    : QDialog(parent), ui_((InitVexaUiResources(), std::make_unique<Ui::TFrmAbout>())),
      versionInfo_(versionInfo) {
    ui_->setupUi(this);
    connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // This has to follow setupUi, which creates the children; widgets added later would not be
    // filtered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    FormCreate();
}

TFrmAbout::~TFrmAbout() = default;

void TFrmAbout::FormCreate() {
    FillLabels();
    digitCount_ = 0;
    digitValue_ = 0;
    languageRequest_ = 0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmAbout::FillLabels() {
    ui_->ProductName->setText(VersionBlockText(versionInfo_.FileDescription()));
    ui_->Version->setText(FormatText(tr("Version %s"), {versionInfo_.FileVersion()}));
    ui_->Copyright->setText(ToQ(versionInfo_.LegalCopyright()));
    ui_->Comments->setText(VersionBlockText(versionInfo_.Comments()));
}

void TFrmAbout::FormKeyPress(QChar key) {
    if (key < u'0' || key > u'9') return; // neither counts nor resets
    // The entry 1, 0, 3, 3 builds 1, 10, 103, 1033. The count then returns to 0, so a fifth digit
    // would begin a new number.
    if (digitCount_ == 0) digitValue_ = 0;
    ++digitCount_;
    digitValue_ = digitValue_ * 10 + (key.unicode() - u'0');
    if (digitCount_ < 4) return;
    digitCount_ = 0;
    languageRequest_ = digitValue_;
    QApplication::beep();
    accept();
}

bool TFrmAbout::HandleKey(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1 || !text.front().isDigit()) return false;
    FormKeyPress(text.front());
    return true;
}

bool TFrmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps a digit from the control and from travelling on to keyPressEvent, so it
    // counts once.
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<const QKeyEvent&>(*event))) return true;
    return QDialog::eventFilter(watched, event);
}

void TFrmAbout::keyPressEvent(QKeyEvent* event) {
    if (HandleKey(*event)) return;
    QDialog::keyPressEvent(event);
}

void TFrmAbout::ReloadForm() {
    ui_->retranslateUi(this);
    // The version line is built with tr(), so it has to be filled again in the new language.
    FillLabels();
}

} // namespace vexa
