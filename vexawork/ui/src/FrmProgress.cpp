#include "FrmProgress.hpp"

#include "binding/UserAbort.hpp"
#include "ui_FrmProgress.h"
#include "UiText.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

namespace vexa {

TFrmProgress::TFrmProgress(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFrmProgress>()) {
    ui_->setupUi(this);
    // System menu, minimise and help; no maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint);
    setModal(false);
    connect(ui_->Button1, &QPushButton::clicked, this, &TFrmProgress::Button1Click);
    FormCreate();
}

TFrmProgress::~TFrmProgress() = default;

void TFrmProgress::FormCreate() {
    // Everything follows from the label: its margins, the bar under it, the
    // button centred under the bar.
    const QRect label = ui_->Label1->geometry();
    const int clientWidth = label.width() + 2 * label.left();
    ui_->ProgressBar1->setGeometry(label.left(), ui_->ProgressBar1->y(), label.width(),
                                   ui_->ProgressBar1->height());
    const QRect button = ui_->Button1->geometry();
    const int clientHeight = button.top() + button.height() + label.top();
    ui_->Button1->move((clientWidth - button.width()) / 2, button.top());
    resize(clientWidth, clientHeight);
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmProgress::SetCaption(const std::string& caption) {
    caption_ = caption;
    setWindowTitle(ToQ(caption_));
}

void TFrmProgress::Render(const ProgressState& state) {
    if (!state.Text.empty()) ui_->Label1->setText(ToQ(state.Text));
    ui_->ProgressBar1->setMaximum(state.Maximum);
    ui_->ProgressBar1->setValue(state.Position);
    repaint();
}

void TFrmProgress::Button1Click() {
    SetUserAbort(true);
}

void TFrmProgress::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
    // Minimising the window minimises the whole application; the window
    // itself never shows minimised but leaves with it. It is not set back
    // to normal here: a window manager that minimises the main window's
    // dialogs along with it would bring the whole program back.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && !window->isMinimized()) window->showMinimized();
    hiddenWithApplication_ = true;
    hide();
}

void TFrmProgress::RestoreFromApplication() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Hidden while minimised, the window would be mapped minimised again.
    if (QWindow* window = windowHandle())
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    if (hiddenWithApplication_) {
        hiddenWithApplication_ = false;
        show();
    }
}

void TFrmProgress::closeEvent(QCloseEvent* event) {
    // The operation that opened the window closes it when it ends.
    event->ignore();
}

QLabel* TFrmProgress::Label1() const {
    return ui_->Label1;
}

QProgressBar* TFrmProgress::ProgressBar1() const {
    return ui_->ProgressBar1;
}

QPushButton* TFrmProgress::Button1() const {
    return ui_->Button1;
}

void TFrmProgress::ReloadForm() {
    // The label shows the operation's text, which the layout does not hold.
    const QString text = ui_->Label1->text();
    ui_->retranslateUi(this);
    ui_->Label1->setText(text);
    if (!caption_.empty()) setWindowTitle(ToQ(caption_));
}

} // namespace vexa
