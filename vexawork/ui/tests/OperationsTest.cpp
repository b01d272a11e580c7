// The frame of the three operations with the real driver libraries: the
// window disabled while they run, the progress window, the connection
// question, the drivers unloaded on every outcome, the error box.
#include "binding/UserAbort.hpp"
#include "BindingTestSupport.hpp"
#include "FrmMain.hpp"
#include "FrmProgress.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace vexa;
using namespace vexa::uitest;

namespace {

constexpr const char* kScenario = R"({
  "vexa": {
    "VEXASERIALNO": "000000012345", "VEXAREADER": "TOUR 7      ", "VEXAZUTCODE": "00001234",
    "VEXADATE": "241299", "VEXATIME": "235959", "VEXASWVERSION": "1.23", "VEXARIGHTS": 1,
    "VEXAIOSIGN": "1F", "NUMBER6": "000042", "clock": "fixed"
  },
  "loggers": []
})";

// What the window looked like while the question was open.
struct DuringQuestion {
    bool Asked = false;
    bool ClientEnabled = true;
    bool MenuEnabled = true;
    bool ActionsEnabled = true;
    bool CloseRefused = false;
    QString ProgressCaption;
    QString ProgressText;
};

class OperationFixture {
public:
    explicit OperationFixture(const std::string& port) {
        settings.WriteStandardPaths();
        settings.WriteUser("Mirel/VexaRead.conf", "COM=" + QByteArray::fromStdString(port) + "\n");
        main = std::make_unique<TFrmMain>(TestContext(settings, {port}, dialogs, urls));
        SetUserAbort(false);
    }
    ~OperationFixture() { SetUserAbort(false); }

    bool Start() { return main->FormCreate() && (main->AddMessage(MSG_MEMO_ONLY, "--"), true); }
    QAction* Action(const QString& name) const { return main->findChild<QAction*>(name); }
    // The messages since Start.
    QStringList NewMessages() const {
        const QStringList lines = main->MessageLines();
        return lines.mid(lines.indexOf("--") + 1);
    }
    void WatchQuestion(DuringQuestion& seen) {
        dialogs.OnAsk = [this, &seen] {
            seen.Asked = true;
            seen.ClientEnabled = main->centralWidget()->isEnabled();
            seen.MenuEnabled = main->menuBar()->isEnabled();
            seen.ActionsEnabled = Action("ActReadout")->isEnabled() || Action("ActSet")->isEnabled() ||
                                  Action("ActProgDL")->isEnabled();
            seen.CloseRefused = !main->close();
            if (TFrmProgress* progress = main->FrmProgress()) {
                seen.ProgressCaption = progress->windowTitle();
                seen.ProgressText = progress->Label1()->text();
            }
        };
    }
    void ExpectIdleAgain() const {
        QVERIFY(main->FrmProgress() == nullptr);
        QVERIFY(main->centralWidget()->isEnabled());
        QVERIFY(main->menuBar()->isEnabled());
        QVERIFY(Action("ActReadout")->isEnabled());
        QVERIFY(Action("ActSet")->isEnabled());
        QVERIFY(!testing::IsLoaded(FromQ(BinDir()) + "/serdrv32.so"));
        QVERIFY(!testing::IsLoaded(FromQ(BinDir()) + "/protdrv32.so"));
    }

    TTestSettings settings;
    TScriptedDialogs dialogs;
    QList<QUrl> urls;
    std::unique_ptr<TFrmMain> main;
};

void AddActionRows() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("readout") << "ActReadout"
                             << "Auslesen Vexa"
                             << "Vexa auslesen";
    QTest::newRow("set values") << "ActSet"
                                << "Werte im Vexa setzen"
                                << "Vexa setzen";
    QTest::newRow("download") << "ActProgDL"
                              << "Programm in Vexa laden"
                              << "Programm in Vexa laden";
}

} // namespace

class OperationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void missingPortShowsTheDriverError_data() { AddActionRows(); }
    void missingPortShowsTheDriverError();
    void connectedOperationRunsItsFrame_data() { AddActionRows(); }
    void connectedOperationRunsItsFrame();
    void cancelInTheQuestionEndsSilently();
    void cancelWhileWaitingForTheVexaEndsTheWait();
};

void OperationsTest::initTestCase() {
    for (const char* file : {"/serdrv32.so", "/protdrv32.so", "/vexasim"})
        if (!QFileInfo::exists(BinDir() + file)) QSKIP(qPrintable(BinDir() + file + " not built"));
}

void OperationsTest::missingPortShowsTheDriverError() {
    QFETCH(QString, action);
    QFETCH(QString, caption);

    OperationFixture f("/nonexistent/ttyVexa");
    QVERIFY(f.Start());
    f.Action(action)->trigger();

    QCOMPARE(f.dialogs.Questions.size(), 0);
    QCOMPARE(f.dialogs.Messages.size(), 1);
    QCOMPARE(f.dialogs.Messages[0].Caption, caption);
    QCOMPARE(f.dialogs.Messages[0].Text,
             QStringLiteral("Fehler: 'Fehler -3 beim Initialisieren des Kommunikationstreibers'"));
    QVERIFY(f.dialogs.Messages[0].Kind == MessageKind::Error);
    QCOMPARE(f.NewMessages(), QStringList());
    f.ExpectIdleAgain();
}

void OperationsTest::connectedOperationRunsItsFrame() {
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, name);

    testing::SimulatedVexa vexa(kScenario);
    OperationFixture f(vexa.LinkPath());
    QVERIFY(f.Start());
    DuringQuestion seen;
    f.WatchQuestion(seen);
    f.dialogs.Script({Answer::Yes});
    f.Action(action)->trigger();

    QVERIFY(seen.Asked);
    QVERIFY(!seen.ClientEnabled);
    QVERIFY(!seen.MenuEnabled);
    QVERIFY(!seen.ActionsEnabled);
    QVERIFY(seen.CloseRefused);
    QCOMPARE(seen.ProgressCaption, caption);
    QCOMPARE(seen.ProgressText, QStringLiteral("Verbindungsaufbau zum Vexa"));
    QCOMPARE(f.dialogs.Questions[0].Text, QStringLiteral("Ist das Vexa angeschlossen und bereit?"));
    QCOMPARE(f.dialogs.Questions[0].HelpContext, 600);
    QCOMPARE(f.dialogs.Questions[0].Buttons, unsigned{ButtonYes | ButtonCancel | ButtonHelp});

    QCOMPARE(f.dialogs.Messages.size(), 0);
    QCOMPARE(f.NewMessages(),
             QStringList({"Die Funktion '" + name + "' ist in dieser Version nicht verfügbar."}));
    f.ExpectIdleAgain();
    // The drivers ended the connection on the way out.
    QVERIFY(testing::HasLineStartingWith(vexa.WaitForJournal("END"), "END"));
}

void OperationsTest::cancelInTheQuestionEndsSilently() {
    testing::SilentPty line;
    OperationFixture f(line.Path());
    QVERIFY(f.Start());
    f.dialogs.Script({Answer::Cancel});
    f.Action("ActSet")->trigger();

    QCOMPARE(f.dialogs.Questions.size(), 1);
    QCOMPARE(f.dialogs.Messages.size(), 0);
    QCOMPARE(f.NewMessages(), QStringList());
    f.ExpectIdleAgain();
}

void OperationsTest::cancelWhileWaitingForTheVexaEndsTheWait() {
    // Nobody answers on this line: the serial driver waits and calls the
    // idle function, which lets the window handle the press of "Abbruch".
    testing::SilentPty line;
    OperationFixture f(line.Path());
    QVERIFY(f.Start());
    f.dialogs.Script({Answer::Yes});
    f.dialogs.OnAsk = [&f] {
        QMetaObject::invokeMethod(f.main->FrmProgress()->Button1(), &QPushButton::click,
                                  Qt::QueuedConnection);
    };
    f.Action("ActReadout")->trigger();

    QVERIFY(UserAbort());
    // Each probe of the handshake ends at once; the protocol driver counts
    // them as misses and gives up on the connection.
    QCOMPARE(f.dialogs.Messages.size(), 1);
    QCOMPARE(f.dialogs.Messages[0].Caption, QStringLiteral("Auslesen Vexa"));
    QCOMPARE(f.dialogs.Messages[0].Text,
             QStringLiteral("Fehler: 'Verbindung zum Vexa konnte nicht hergestellt werden'"));
    QCOMPARE(f.NewMessages(), QStringList());
    f.ExpectIdleAgain();
}

QTEST_MAIN(OperationsTest)
#include "OperationsTest.moc"
