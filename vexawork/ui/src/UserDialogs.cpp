/*
 * Builds the program's question and message boxes, places them and runs them until they are
 * answered. Ask and ShowMessage follow the same path: a Make function creates the box with its
 * buttons, PlaceClearOfProgress moves it off the progress window, and ExecWithHelp shows it, again
 * after each use of the help button. Ask then translates the clicked button back into an Answer by
 * comparing pointers, so the box must live until that is done.
 */
#include "UserDialogs.hpp"

#include "FrmProgress.hpp"

#include <algorithm>
#include <array>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace vexa {
namespace {

// The context must be the same "QtDialogs" that the QT_TRANSLATE_NOOP marks use, or the
// translation is not found.
QString DialogText(const char* text) {
    return QCoreApplication::translate("QtDialogs", text);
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

// The button pointers in the result belong to Box and are valid only as long as it is. Buttons are
// added in the order of the choices table, whatever the bits in the mask.
QuestionBox MakeQuestionBox(QWidget* parent, const QString& caption, const QString& question,
                            unsigned buttons) {
    QuestionBox questionBox;
    questionBox.Box = std::make_unique<QMessageBox>(
        QMessageBox::Question,
        caption.isEmpty() ? DialogText(QT_TRANSLATE_NOOP("QtDialogs", "Bestätigung")) : caption, question,
        QMessageBox::NoButton, parent);
    // Own button texts, so that the language module translates them too.
    struct Choice {
        unsigned Button;
        const char* Text;
        QMessageBox::ButtonRole Role;
        Answer Result;
    };
    const std::array<Choice, 4> choices{{
        {ButtonYes, QT_TRANSLATE_NOOP("QtDialogs", "&Ja"), QMessageBox::YesRole, Answer::Yes},
        {ButtonNo, QT_TRANSLATE_NOOP("QtDialogs", "&Nein"), QMessageBox::NoRole, Answer::No},
        {ButtonOk, QT_TRANSLATE_NOOP("QtDialogs", "OK"), QMessageBox::AcceptRole, Answer::Ok},
        {ButtonCancel, QT_TRANSLATE_NOOP("QtDialogs", "Abbrechen"), QMessageBox::RejectRole, Answer::Cancel},
    }};
    for (const Choice& choice : choices) {
        if ((buttons & choice.Button) == 0) continue;
        QPushButton* button = questionBox.Box->addButton(DialogText(choice.Text), choice.Role);
        questionBox.Answers.emplace_back(button, choice.Result);
        if (choice.Result == Answer::Cancel) questionBox.Box->setEscapeButton(button);
        // The first button added becomes the default: Yes for Yes, No and Cancel, but No when only
        // No and Cancel are asked for.
        if (questionBox.Answers.size() == 1) questionBox.Box->setDefaultButton(button);
    }
    if ((buttons & ButtonHelp) != 0)
        questionBox.Help = questionBox.Box->addButton(DialogText(QT_TRANSLATE_NOOP("QtDialogs", "&Hilfe")),
                                                      QMessageBox::HelpRole);
    return questionBox;
}

MessageBox MakeMessageBox(QWidget* parent, const QString& caption, const QString& text, MessageKind kind,
                          bool withHelp) {
    MessageBox messageBox;
    messageBox.Box =
        std::make_unique<QMessageBox>(IconOf(kind), caption, text, QMessageBox::NoButton, parent);
    QPushButton* ok =
        messageBox.Box->addButton(DialogText(QT_TRANSLATE_NOOP("QtDialogs", "OK")), QMessageBox::AcceptRole);
    messageBox.Box->setDefaultButton(ok);
    // Named explicitly because a box with a help button has two buttons, and Qt would then find no
    // escape button by itself.
    messageBox.Box->setEscapeButton(ok);
    if (withHelp)
        messageBox.Help = messageBox.Box->addButton(DialogText(QT_TRANSLATE_NOOP("QtDialogs", "&Hilfe")),
                                                    QMessageBox::HelpRole);
    return messageBox;
}

// Example: on a screen area of 1920 x 1080 at 0,0, a progress window with top 500 and bottom 699
// and a box 150 high give 699 + 8 + 150 = 857, which fits, so the box goes to y 707. With top 800
// and bottom 999 the sum is 1157, past 1079, so it goes above, to 800 - 8 - 150 = 642. When
// neither side has room the box is not moved.
void PlaceClearOfProgress(QMessageBox& box, const QWidget* parent) {
    if (qobject_cast<const TFrmProgress*>(parent) == nullptr || !parent->isVisible()) return;
    const QScreen* screen = parent->screen();
    if (screen == nullptr) return;
    constexpr int kGap = 8;
    const QRect area = screen->availableGeometry();
    const QRect window = parent->frameGeometry();
    // The box's final size is set when it is shown; its size hint is close,
    // and the top left corner is what is kept.
    box.ensurePolished();
    const QSize size = box.sizeHint();
    // Centres the box on the window but keeps it within the screen's sides. The inner max keeps
    // the upper limit from falling below the lower one, which std::clamp requires; a box wider
    // than the screen starts at the left edge.
    const int left = std::clamp(window.center().x() - size.width() / 2, area.left(),
                                std::max(area.left(), area.right() + 1 - size.width()));
    if (window.bottom() + kGap + size.height() <= area.bottom())
        box.move(left, window.bottom() + kGap);
    else if (window.top() - kGap - size.height() >= area.top())
        box.move(left, window.top() - kGap - size.height());
}

QAbstractButton* QtDialogs::ExecWithHelp(QMessageBox& box, const QAbstractButton* help,
                                         int helpContext) const {
    for (;;) {
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        // Without a help button the first click ends the loop. A click on help also ends exec(),
        // so the loop has to show the box again.
        if (help == nullptr || clicked != help) return clicked;
        if (openHelp_) openHelp_(helpContext);
        // The help button took the focus: Enter would open the help again.
        if (QPushButton* byDefault = box.defaultButton()) {
            box.setDefaultButton(byDefault);
            byDefault->setFocus();
        }
    }
}

Answer QtDialogs::Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
                      int helpContext) {
    const QuestionBox questionBox = MakeQuestionBox(parent, caption, question, buttons);
    PlaceClearOfProgress(*questionBox.Box, parent);
    const QAbstractButton* clicked = ExecWithHelp(*questionBox.Box, questionBox.Help, helpContext);
    for (const auto& [button, answer] : questionBox.Answers)
        if (button == clicked) return answer;
    // Reached when the clicked button is not among the answers, or when there was none.
    return Answer::Cancel;
}

void QtDialogs::ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageKind kind,
                            int helpContext) {
    const MessageBox messageBox = MakeMessageBox(parent, caption, text, kind, helpContext != 0);
    PlaceClearOfProgress(*messageBox.Box, parent);
    ExecWithHelp(*messageBox.Box, messageBox.Help, helpContext);
}

} // namespace vexa
