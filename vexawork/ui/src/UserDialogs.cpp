#include "UserDialogs.hpp"

#include <array>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vexa {
namespace {

QString DialogText(const char* text) {
    return QCoreApplication::translate("TQtDialogs", text);
}

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

TQuestionBox MakeQuestionBox(QWidget* parent, const QString& caption, const QString& question,
                             unsigned buttons) {
    TQuestionBox questionBox;
    questionBox.Box = std::make_unique<QMessageBox>(
        QMessageBox::Question,
        caption.isEmpty() ? DialogText(QT_TRANSLATE_NOOP("TQtDialogs", "Bestätigung")) : caption, question,
        QMessageBox::NoButton, parent);
    // Own button texts, so that the language module translates them too.
    struct Choice {
        unsigned Button;
        const char* Text;
        QMessageBox::ButtonRole Role;
        Answer Result;
    };
    const std::array<Choice, 4> choices{{
        {ButtonYes, QT_TRANSLATE_NOOP("TQtDialogs", "&Ja"), QMessageBox::YesRole, Answer::Yes},
        {ButtonNo, QT_TRANSLATE_NOOP("TQtDialogs", "&Nein"), QMessageBox::NoRole, Answer::No},
        {ButtonOk, QT_TRANSLATE_NOOP("TQtDialogs", "OK"), QMessageBox::AcceptRole, Answer::Ok},
        {ButtonCancel, QT_TRANSLATE_NOOP("TQtDialogs", "Abbrechen"), QMessageBox::RejectRole, Answer::Cancel},
    }};
    for (const Choice& choice : choices) {
        if ((buttons & choice.Button) == 0) continue;
        QPushButton* button = questionBox.Box->addButton(DialogText(choice.Text), choice.Role);
        questionBox.Answers.emplace_back(button, choice.Result);
        if (choice.Result == Answer::Cancel) questionBox.Box->setEscapeButton(button);
        if (questionBox.Answers.size() == 1) questionBox.Box->setDefaultButton(button);
    }
    if ((buttons & ButtonHelp) != 0)
        questionBox.Help = questionBox.Box->addButton(DialogText(QT_TRANSLATE_NOOP("TQtDialogs", "&Hilfe")),
                                                      QMessageBox::HelpRole);
    return questionBox;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& caption, const QString& text,
                                            MessageKind kind) {
    auto box = std::make_unique<QMessageBox>(IconOf(kind), caption, text, QMessageBox::NoButton, parent);
    box->addButton(DialogText(QT_TRANSLATE_NOOP("TQtDialogs", "OK")), QMessageBox::AcceptRole);
    return box;
}

Answer TQtDialogs::Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
                       int helpContext) {
    const TQuestionBox questionBox = MakeQuestionBox(parent, caption, question, buttons);
    for (;;) {
        questionBox.Box->exec();
        const QAbstractButton* clicked = questionBox.Box->clickedButton();
        if (questionBox.Help != nullptr && clicked == questionBox.Help) {
            if (openHelp_) openHelp_(helpContext);
            continue; // the question stays open
        }
        for (const auto& [button, answer] : questionBox.Answers)
            if (button == clicked) return answer;
        return Answer::Cancel;
    }
}

void TQtDialogs::ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageKind kind) {
    MakeMessageBox(parent, caption, text, kind)->exec();
}

} // namespace vexa
