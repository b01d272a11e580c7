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

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A question with the buttons of AskButtons. The help button opens the
    // help at helpContext and leaves the question open. Closing the box
    // without a button counts as Cancel.
    virtual Answer Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
                       int helpContext) = 0;

    // A message box; with a helpContext other than 0 it has a help button
    // that opens the help there and leaves the box open.
    virtual void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageKind kind,
                             int helpContext) = 0;
};

// A question box as the program shows it, not yet shown: its buttons in
// the language in use, each with its answer; Help is null without a help
// button.
struct QuestionBox {
    std::unique_ptr<QMessageBox> Box;
    std::vector<std::pair<QAbstractButton*, Answer>> Answers;
    QAbstractButton* Help = nullptr;
};
QuestionBox MakeQuestionBox(QWidget* parent, const QString& caption, const QString& question,
                            unsigned buttons);

// A message box as the program shows it, not yet shown; Help is null
// without a help button.
struct MessageBox {
    std::unique_ptr<QMessageBox> Box;
    QAbstractButton* Help = nullptr;
};
MessageBox MakeMessageBox(QWidget* parent, const QString& caption, const QString& text, MessageKind kind,
                          bool withHelp = false);

// A box over the progress window would hide the step it is about: it goes
// below the window, or above it when the screen has no room below. Other
// parents keep the box centred over them.
void PlaceClearOfProgress(QMessageBox& box, const QWidget* parent);

class QtDialogs final : public UserDialogs {
public:
    using HelpOpener = std::function<void(int helpContext)>;
    explicit QtDialogs(HelpOpener openHelp) : openHelp_(std::move(openHelp)) {}

    Answer Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
               int helpContext) override;
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageKind kind,
                     int helpContext) override;

private:
    // Shows the box until a button other than help ends it; help opens the
    // help and the box comes back with the focus on its default button.
    QAbstractButton* ExecWithHelp(QMessageBox& box, const QAbstractButton* help, int helpContext) const;

    HelpOpener openHelp_;
};

} // namespace vexa
