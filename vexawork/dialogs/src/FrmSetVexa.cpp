/*
 * Connects the dialog's widgets to a SetVexaModel, which holds the texts and the mode and decides
 * about closing. Edits, focus changes, key presses, mode changes and timer ticks go to the model;
 * its answers come back through TextChanged, FocusRequested and Closed. OK and Cancel do not end
 * the dialog themselves: accept and reject ask the model first. The model must outlive the dialog,
 * whose destructor still calls it.
 */
#include "FrmSetVexa.hpp"

#include "SetVexaLayout.hpp"
#include "ui_FrmSetVexa.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace vexa {
namespace {

constexpr char32_t kEscapeChar = 0x1B;
constexpr char32_t kBackspaceChar = 0x08;

// The field's number is its place in edits_, so the enum and the list filled in the constructor
// must keep the same order.
std::size_t IndexOf(SetVexaField field) {
    return static_cast<std::size_t>(field);
}

// Focus that leaves with the window's activation (a message box, another
// program) or for a context menu stays in the field as far as the dialog's
// logic goes.
bool LeavesDialog(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

} // namespace

// CustomizeWindowHint drops the default title bar hints and only the title is added again, so no
// close button is asked for.
TFrmSetVexa::TFrmSetVexa(SetVexaModel& model, QWidget* parent, HelpOpener help)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model),
      help_(std::move(help)), ui_(std::make_unique<Ui::TFrmSetVexa>()) {
    ui_->setupUi(this);
    edits_ = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6};
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        QLineEdit* edit = edits_[i];
        edit->clear();
        edit->installEventFilter(this);
        const auto field = static_cast<SetVexaField>(i);
        // textEdited reports the user's changes but not setText, so a text written by TextChanged
        // does not run back into the model.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { model_.SetText(field, text.toStdString()); });
    }

    modeButtons_ = new QButtonGroup(this);
    // The ids are the model's radio indexes; ShowModel uses them to find the button for an index.
    modeButtons_->addButton(ui_->RadioButton1, 0);
    modeButtons_->addButton(ui_->RadioButton2, 1);
    // A change of mode toggles two buttons, one off and one on; only the one switched on counts.
    connect(modeButtons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) model_.SetRadioIndex(id);
    });

    connect(ui_->BtnOK, &QPushButton::clicked, this, &TFrmSetVexa::accept);
    connect(ui_->BtnCancel, &QPushButton::clicked, this, &TFrmSetVexa::reject);
    connect(ui_->BtnHelp, &QPushButton::clicked, this, &TFrmSetVexa::BtnHelpClick);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &TFrmSetVexa::BtnHelpClick);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kTimerInterval);
    connect(timer_, &QTimer::timeout, this, &TFrmSetVexa::Timer1Timer);

    ArrangeSetVexaForm(*this, *ui_);
    // Takes over the model's state once. Later changes arrive through the listener, which is set
    // when the widgets are ready for them.
    ShowModel();
    model_.SetListener(this);
    if (model_.TimerEnabled()) timer_->start();
}

TFrmSetVexa::~TFrmSetVexa() {
    // Otherwise the model would keep a pointer to a destroyed listener.
    model_.SetListener(nullptr);
}

QLineEdit* TFrmSetVexa::Edit(SetVexaField field) const {
    return edits_[IndexOf(field)];
}

void TFrmSetVexa::ShowModel() {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        TextChanged(static_cast<SetVexaField>(i));
    // An index without a button gives null and leaves the buttons alone.
    if (QAbstractButton* button = modeButtons_->button(model_.RadioIndex())) button->setChecked(true);
}

// Once the model is closed, its result decides the dialog's code, whichever button was used.
// Before that the model is only asked, and the dialog stays open unless it reports Closed.
void TFrmSetVexa::accept() {
    if (model_.Closed()) {
        QDialog::done(model_.ModalResult() == TModalResult::Ok ? Accepted : Rejected);
        return;
    }
    // On success the model reports Closed, which ends the dialog.
    model_.RequestClose(TModalResult::Ok);
}

void TFrmSetVexa::reject() {
    if (model_.Closed()) {
        QDialog::done(model_.ModalResult() == TModalResult::Ok ? Accepted : Rejected);
        return;
    }
    model_.RequestClose(TModalResult::Cancel);
}

// The model decides after each tick whether more are wanted. Only the constructor starts the
// timer, so once stopped it stays off for this dialog.
void TFrmSetVexa::Timer1Timer() {
    model_.TimerTick();
    if (!model_.TimerEnabled()) timer_->stop();
}

void TFrmSetVexa::BtnHelpClick() {
    if (help_) help_(kSetVexaHelpContext);
}

int TFrmSetVexa::FieldIndexOf(const QObject* object) const {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i] == object) return static_cast<int>(i);
    return -1;
}

// Returning true swallows the event before the line edit sees it. Focus events are reported to the
// model and then passed on; for a key press EditKeyPress gives the answer.
bool TFrmSetVexa::eventFilter(QObject* watched, QEvent* event) {
    const int index = FieldIndexOf(watched);
    if (index < 0) return QDialog::eventFilter(watched, event);
    const auto field = static_cast<SetVexaField>(index);
    switch (event->type()) {
    case QEvent::FocusIn:
        model_.EditEnter(field);
        break;
    case QEvent::FocusOut:
        if (!LeavesDialog(*static_cast<QFocusEvent*>(event))) model_.EditExit(field);
        break;
    case QEvent::KeyPress:
        return EditKeyPress(field, *static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// True means the key is used up. The model judges a typed character before the line edit gets it;
// if it agrees, the edit inserts the character and textEdited then brings the new text to the
// model.
bool TFrmSetVexa::EditKeyPress(SetVexaField field, const QKeyEvent& key) {
    switch (key.key()) {
    // The dialog's own keys: OK by the default button, moving between fields.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // Keys that edit rather than type.
    case Qt::Key_Delete:
        return false;
    case Qt::Key_Escape:
        // Puts back the text the field had on entry; never closes the dialog.
        model_.EditKeyPress(field, kEscapeChar);
        return true;
    case Qt::Key_Backspace:
        // The answer is turned round: when the model agrees, false lets the line edit do the
        // deleting itself.
        return !model_.EditKeyPress(field, kBackspaceChar);
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty()) return false; // cursor keys and the like type nothing
    // One key event can carry several characters, and a single refusal drops the whole event.
    // toUcs4 gives full code points, so a surrogate pair reaches the model as one character.
    for (const char32_t ch : text.toUcs4())
        if (!model_.EditKeyPress(field, ch)) return true;
    return false;
}

void TFrmSetVexa::TextChanged(SetVexaField field) {
    QLineEdit* edit = Edit(field);
    const QString text = QString::fromStdString(model_.Text(field));
    // setText moves the cursor to the end and clears the undo history, so a text that is already
    // there is left alone.
    if (edit->text() != text) edit->setText(text);
}

// The window is activated first, since a field receives the keyboard only in the active window.
// Selecting the text lets the next typed character replace it.
void TFrmSetVexa::FocusRequested(SetVexaField field) {
    raise();
    activateWindow();
    QLineEdit* edit = Edit(field);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void TFrmSetVexa::Closed(TModalResult result) {
    timer_->stop();
    // Calls done directly, because accept and reject would turn to the model again.
    QDialog::done(result == TModalResult::Ok ? Accepted : Rejected);
}

void TFrmSetVexa::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Runs after the base class has handled the event, so the form is arranged with the new font
    // in place.
    if (event->type() == QEvent::FontChange) ArrangeSetVexaForm(*this, *ui_);
}

void TFrmSetVexa::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog gets this event each time it is shown; the flag limits the centring to the first,
    // so a later position is kept.
    if (centred_) return;
    centred_ = true;
    // Subtracting the dialog's own centre gives its top left corner. With the screen's centre at
    // (960, 540) and a dialog of 400 by 300, rect().center() is (199, 149) and the dialog moves to
    // (761, 391).
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
}

} // namespace vexa
