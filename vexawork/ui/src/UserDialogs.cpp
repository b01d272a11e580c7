#include "UserDialogs.hpp"

#include <array>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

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

Answer TQtDialogs::Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
                       int helpContext) {
    QMessageBox box(QMessageBox::Question,
                    caption.isEmpty() ? DialogText(QT_TRANSLATE_NOOP("TQtDialogs", "Bestätigung")) : caption,
                    question, QMessageBox::NoButton, parent);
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
    std::vector<std::pair<QAbstractButton*, Answer>> answers;
    for (const Choice& choice : choices) {
        if ((buttons & choice.Button) == 0) continue;
        QPushButton* button = box.addButton(DialogText(choice.Text), choice.Role);
        answers.emplace_back(button, choice.Result);
        if (choice.Result == Answer::Cancel) box.setEscapeButton(button);
        if (answers.size() == 1) box.setDefaultButton(button);
    }
    QPushButton* help = nullptr;
    if ((buttons & ButtonHelp) != 0)
        help = box.addButton(DialogText(QT_TRANSLATE_NOOP("TQtDialogs", "&Hilfe")), QMessageBox::HelpRole);

    for (;;) {
        box.exec();
        const QAbstractButton* clicked = box.clickedButton();
        if (help != nullptr && clicked == help) {
            if (openHelp_) openHelp_(helpContext);
            continue; // the question stays open
        }
        for (const auto& [button, answer] : answers)
            if (button == clicked) return answer;
        return Answer::Cancel;
    }
}

void TQtDialogs::ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageKind kind) {
    QMessageBox box(IconOf(kind), caption, text, QMessageBox::NoButton, parent);
    box.addButton(DialogText(QT_TRANSLATE_NOOP("TQtDialogs", "OK")), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace vexa
