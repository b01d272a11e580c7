#include "QtOperationHost.hpp"

#include "binding/UserAbort.hpp"
#include "FrmProgress.hpp"
#include "TerminationSignals.hpp"
#include "UiText.hpp"
#include "UserDialogs.hpp"

#include <algorithm>
#include <QCoreApplication>
#include <QGuiApplication>

namespace vexa {

QtOperationHost::QtOperationHost(QWidget& owner, MessageSink& messages, UserDialogs& dialogs)
    : owner_(owner), messages_(messages), dialogs_(dialogs),
      signalsAtStart_(TerminationSignals::ReceivedCount()) {}

QtOperationHost::~QtOperationHost() = default;

void QtOperationHost::AddMessage(int code, std::string_view text) {
    messages_.AddMessage(code, text);
}

void QtOperationHost::OpenProgress(const std::string& caption) {
    progress_ = std::make_unique<TFrmProgress>(&owner_);
    progress_->SetCaption(caption);
    progress_->show();
    progress_->repaint();
}

void QtOperationHost::ShowProgress(const ProgressState& state) {
    if (progress_) progress_->Render(state);
}

void QtOperationHost::CloseProgress() {
    progress_.reset();
}

void QtOperationHost::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // An operation that started after the signal cleared the flag at its start.
    if (Ending()) SetUserAbort(true);
}

Answer QtOperationHost::Ask(const std::string& caption, const std::string& question, unsigned buttons,
                            int helpContext) {
    if (Ending()) return (buttons & ButtonCancel) != 0 ? Answer::Cancel : Answer::No;
    return dialogs_.Ask(DialogParent(), ToQ(caption), ToQ(question), buttons, helpContext);
}

void QtOperationHost::ShowMessage(const std::string& caption, const std::string& text, MessageKind kind) {
    ShowMessageWithHelp(caption, text, kind, 0);
}

void QtOperationHost::ShowMessageWithHelp(const std::string& caption, const std::string& text,
                                          MessageKind kind, int helpContext) {
    if (Ending()) return;
    dialogs_.ShowMessage(DialogParent(), ToQ(caption), ToQ(text), kind, helpContext);
    if (kind == MessageKind::Error) KeepInMessageList(caption, text);
}

void QtOperationHost::ShowError(const std::string& text) {
    ShowMessage(FromQ(QGuiApplication::applicationDisplayName()), text, MessageKind::Error);
}

void QtOperationHost::KeepInMessageList(const std::string& caption, const std::string& text) {
    // A box closed too quickly leaves its error to read in the list; the
    // run log has it from the operation already.
    std::string line = caption.empty() ? text : caption + ": " + text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    messages_.AddMessage(MSG_MEMO_ONLY, line);
}

bool QtOperationHost::Ending() const {
    // The handler's own flag, not only the event loop's word of it: an
    // operation may end and show its box before the loop has read the pipe.
    return ending_ || TerminationSignals::ReceivedCount() != signalsAtStart_;
}

QWidget* QtOperationHost::DialogParent() const {
    if (progress_ && progress_->isVisible()) return progress_.get();
    return &owner_;
}

} // namespace vexa
