#include "QtOperationHost.hpp"

#include "FrmProgress.hpp"
#include "UiText.hpp"
#include "UserDialogs.hpp"

#include <QCoreApplication>

namespace vexa {

TQtOperationHost::TQtOperationHost(QWidget& owner, MessageSink& messages, TUserDialogs& dialogs)
    : owner_(owner), messages_(messages), dialogs_(dialogs) {}

TQtOperationHost::~TQtOperationHost() = default;

void TQtOperationHost::AddMessage(int code, std::string_view text) {
    messages_.AddMessage(code, text);
}

void TQtOperationHost::OpenProgress(const std::string& caption) {
    progress_ = std::make_unique<TFrmProgress>(&owner_);
    progress_->SetCaption(caption);
    progress_->show();
    progress_->repaint();
}

void TQtOperationHost::ShowProgress(const ProgressState& state) {
    if (progress_) progress_->Render(state);
}

void TQtOperationHost::CloseProgress() {
    progress_.reset();
}

void TQtOperationHost::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Answer TQtOperationHost::Ask(const std::string& caption, const std::string& question, unsigned buttons,
                             int helpContext) {
    return dialogs_.Ask(DialogParent(), ToQ(caption), ToQ(question), buttons, helpContext);
}

void TQtOperationHost::ShowMessage(const std::string& caption, const std::string& text, MessageKind kind) {
    dialogs_.ShowMessage(DialogParent(), ToQ(caption), ToQ(text), kind);
}

QWidget* TQtOperationHost::DialogParent() const {
    if (progress_ && progress_->isVisible()) return progress_.get();
    return &owner_;
}

} // namespace vexa
