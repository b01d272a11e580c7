// The modal boxes of the program: questions and messages. The Qt front end
// shows them with QMessageBox; tests put their own answers in.
#pragma once

#include "host/OperationHost.hpp"

#include <functional>
#include <memory>
#include <QString>
#include <utility>
#include <vector>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace vexa {

class TUserDialogs {
public:
    virtual ~TUserDialogs() = default;

    // A question with the buttons of AskButtons. The help button opens the
    // help at helpContext and leaves the question open. Closing the box
    // without a button counts as Cancel.
    virtual Answer Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
                       int helpContext) = 0;

    virtual void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                             MessageKind kind) = 0;
};

// A question box as the program shows it, not yet shown: its buttons in
// the language in use, each with its answer; Help is null without a help
// button.
struct TQuestionBox {
    std::unique_ptr<QMessageBox> Box;
    std::vector<std::pair<QAbstractButton*, Answer>> Answers;
    QAbstractButton* Help = nullptr;
};
TQuestionBox MakeQuestionBox(QWidget* parent, const QString& caption, const QString& question,
                             unsigned buttons);

// A message box as the program shows it, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& caption, const QString& text,
                                            MessageKind kind);

class TQtDialogs final : public TUserDialogs {
public:
    using HelpOpener = std::function<void(int helpContext)>;
    explicit TQtDialogs(HelpOpener openHelp) : openHelp_(std::move(openHelp)) {}

    Answer Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
               int helpContext) override;
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageKind kind) override;

private:
    HelpOpener openHelp_;
};

} // namespace vexa
