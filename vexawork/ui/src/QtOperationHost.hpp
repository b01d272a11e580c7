// The OperationHost of the Qt front end: messages go to the main window's
// message list and run log, questions and boxes to UserDialogs, progress
// to the progress window TFrmProgress.
#pragma once

#include "host/OperationHost.hpp"

#include <memory>
#include <QPointer>

class QWidget;

namespace vexa {

class TFrmProgress;
class UserDialogs;

class QtOperationHost final : public OperationHost {
public:
    // owner: the main window, which owns the progress window and parents
    // the boxes. messages: its AddMessage.
    QtOperationHost(QWidget& owner, MessageSink& messages, UserDialogs& dialogs);
    ~QtOperationHost() override;
    QtOperationHost(const QtOperationHost&) = delete;
    QtOperationHost& operator=(const QtOperationHost&) = delete;

    void AddMessage(int code, std::string_view text) override;
    void OpenProgress(const std::string& caption) override;
    void ShowProgress(const ProgressState& state) override;
    void CloseProgress() override;
    void ProcessMessages() override;
    Answer Ask(const std::string& caption, const std::string& question, unsigned buttons,
               int helpContext) override;
    // An error box's text also goes to the message list once it is closed.
    void ShowMessage(const std::string& caption, const std::string& text, MessageKind kind) override;
    void ShowMessageWithHelp(const std::string& caption, const std::string& text, MessageKind kind,
                             int helpContext) override;
    // Under the program's name, as its other unexpected errors.
    void ShowError(const std::string& text) override;

    // The progress window while an operation shows one, else none.
    TFrmProgress* Progress() const { return progress_.get(); }

    // The program is ending (a termination signal): the running operation
    // is cancelled, questions are answered No or Cancel without being
    // shown, and boxes are left out (the run log has their text).
    void SetEnding() { ending_ = true; }
    bool Ending() const;

private:
    QWidget* DialogParent() const;
    void KeepInMessageList(const std::string& caption, const std::string& text);

    QWidget& owner_;
    MessageSink& messages_;
    UserDialogs& dialogs_;
    std::unique_ptr<TFrmProgress> progress_;
    bool ending_ = false;
    // Termination signals that arrived before this host: not its ending.
    int signalsAtStart_ = 0;
};

} // namespace vexa
