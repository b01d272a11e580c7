// What a person reads during an operation: the boxes with a help button
// (placed clear of the progress text, the focus back on the default button
// after the help) in both languages, and the message list, which wraps
// long lines instead of hiding their ends.
#include "FrmMain.hpp"
#include "FrmProgress.hpp"
#include "LanguageModules.hpp"
#include "QtOperationHost.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace vexa;
using namespace vexa::uitest;

namespace {

enum class BoxKind { ConnectQuestion, DownloadSucceeded, DownloadTimedOut };

// What the box looked like when it came back after its help button.
struct BoxSeen {
    QRect Frame;
    QStringList Buttons;
    QString FocusAfterHelp;
};

} // namespace

class MessagesTest final : public QObject {
    Q_OBJECT

private slots:
    void boxWithHelpOverTheProgressWindow_data();
    void boxWithHelpOverTheProgressWindow();
    void messageListWrapsLongLines();
};

void MessagesTest::boxWithHelpOverTheProgressWindow_data() {
    QTest::addColumn<int>("langId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");

    const auto rows = [](const char* language, int langId, const QStringList& yesCancelHelp,
                         const QStringList& okHelp) {
        QTest::addRow("%s connection question", language)
            << langId << int(BoxKind::ConnectQuestion) << 600 << yesCancelHelp << yesCancelHelp.front();
        QTest::addRow("%s download succeeded", language)
            << langId << int(BoxKind::DownloadSucceeded) << 1001 << okHelp << okHelp.front();
        QTest::addRow("%s download timed out", language)
            << langId << int(BoxKind::DownloadTimedOut) << 1002 << okHelp << okHelp.front();
    };
    rows("German", 1031, {"&Ja", "Abbrechen", "&Hilfe"}, {"OK", "&Hilfe"});
    rows("English", 1033, {"&Yes", "Cancel", "&Help"}, {"OK", "&Help"});
}

void MessagesTest::boxWithHelpOverTheProgressWindow() {
    QFETCH(int, langId);
    QFETCH(int, kind);
    QFETCH(int, helpContext);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);

    LanguageSwitch language;
    if (langId != 1031) {
        language.Install(LoadLanguageModule(BinDir() + "/vexawork", langId));
        QVERIFY(language.Current() != nullptr);
    }
    QWidget owner;
    CollectedMessages messages;
    QList<int> helpOpened;
    QtDialogs dialogs([&helpOpened](int context) { helpOpened << context; });
    QtOperationHost host(owner, messages, dialogs);
    host.OpenProgress("Werte im Vexa setzen");
    host.ShowProgress({pmTimed, "Verbindungsaufbau zum Vexa", 0, 100});
    TFrmProgress* progress = host.Progress();
    QVERIFY(QTest::qWaitForWindowExposed(progress));

    // The person presses the help button with the mouse, reads the help,
    // comes back and presses Enter.
    BoxSeen seen;
    WhenModalOpens([&seen, &buttons](QWidget* box) {
        seen.Frame = box->frameGeometry();
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->isVisible()) seen.Buttons << button->text();
        QAbstractButton* help = nullptr;
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->text() == buttons.back()) help = button;
        if (help == nullptr) {
            box->close();
            return;
        }
        WhenModalOpens([&seen](QWidget* again) {
            // On a desktop the box becomes the active window only once the
            // window manager has mapped it again.
            again->activateWindow();
            if (!QTest::qWaitFor([again] { return QApplication::activeWindow() == again; })) {
                again->close();
                return;
            }
            QWidget* focus = again->focusWidget();
            if (auto* button = qobject_cast<QAbstractButton*>(focus)) seen.FocusAfterHelp = button->text();
            QTest::keyClick(focus, Qt::Key_Return);
            // Help opened again instead: the box must not stay open.
            WhenModalOpens([](QWidget* stillOpen) { stillOpen->close(); });
        });
        // A mouse press on a button gives it the focus, as on a desktop.
        help->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(help, Qt::LeftButton);
    });
    switch (BoxKind(kind)) {
    case BoxKind::ConnectQuestion:
        QVERIFY(host.Ask("", "Ist das Vexa angeschlossen und bereit?", ButtonYes | ButtonCancel | ButtonHelp,
                         helpContext) == Answer::Yes);
        break;
    case BoxKind::DownloadSucceeded:
        host.ShowMessageWithHelp("Information", "Das Programm wurde erfolgreich übertragen",
                                 MessageKind::Information, helpContext);
        break;
    case BoxKind::DownloadTimedOut:
        host.ShowMessageWithHelp("Warnung", "Die maximale Wartezeit wurde überschritten.",
                                 MessageKind::Warning, helpContext);
        break;
    }

    QCOMPARE(helpOpened, QList<int>{helpContext});
    QCOMPARE(seen.Buttons, buttons);
    QCOMPARE(seen.FocusAfterHelp, defaultButton);
    const QRect label(progress->Label1()->mapToGlobal(QPoint(0, 0)), progress->Label1()->size());
    QVERIFY2(!seen.Frame.intersects(label), qPrintable(QString("box %1,%2 %3x%4 over the label at %5,%6")
                                                           .arg(seen.Frame.x())
                                                           .arg(seen.Frame.y())
                                                           .arg(seen.Frame.width())
                                                           .arg(seen.Frame.height())
                                                           .arg(label.x())
                                                           .arg(label.y())));
    // Neither is an error: the message list stays as it was.
    QCOMPARE(messages.Lines, QStringList());
}

void MessagesTest::messageListWrapsLongLines() {
    MainWindowFixture f;
    QVERIFY(f.Main->FormCreate());
    f.Main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Main.get()));
    auto* memo = f.Main->findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo != nullptr);
    const QStringList before = f.Main->MessageLines();

    // A stored file's path without a blank and a remedy with blanks.
    const QString path = "/var/lib/vexa/" + QString("archiv-").repeated(30) + "4712_0001.AGR";
    const QString remedy = "Vexa auslesen nicht möglich: " + QString("das Verzeichnis fehlt ").repeated(12);
    for (const QString& line : {path, remedy})
        f.Main->AddMessage(MSG_MEMO_ONLY, FromQ(line));

    // Still one line each, each shown in several rows of the list.
    const QStringList expected = before + QStringList{path, remedy};
    QCOMPARE(f.Main->MessageLines(), expected);
    for (QTextBlock block = memo->document()->findBlockByNumber(static_cast<int>(before.size()));
         block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() > 1, qPrintable(block.text()));
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(MessagesTest)
#include "MessagesTest.moc"
