// The three operations started from the main window, with the real driver
// libraries and vexasim: the window disabled while they run, the progress
// window, the questions and dialogs, the boxes, and the drivers unloaded and
// the window enabled again on every outcome.
#include "binding/UserAbort.hpp"
#include "BindingTestSupport.hpp"
#include "download/DownloadTexts.hpp"
#include "FrmMain.hpp"
#include "FrmProgress.hpp"
#include "FrmSelectHexFile.hpp"
#include "FrmSetVexa.hpp"
#include "PtyPair.hpp"
#include "SimulatorProcess.hpp"
#include "TerminationSignals.hpp"
#include "TestFiles.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"

#include <csignal>
#include <memory>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <thread>

using namespace vexa;
using namespace vexa::uitest;

namespace {

const QString kConnectedQuestion = QStringLiteral("Ist das Vexa angeschlossen und bereit?");
const QString kDownloadModeQuestion =
    QStringLiteral("Bitte schalten Sie das Vexa-20 ein und wechseln Sie in den Downloadmodus");
constexpr unsigned kConnectButtons = ButtonYes | ButtonCancel | ButtonHelp;
constexpr unsigned kDownloadButtons = ButtonOk | ButtonCancel | ButtonHelp;
// The one program offered for the download.
const QString kProgramDescription = QStringLiteral("Version 2.0");
const QByteArray kProgramLine = ":00000001FF";

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A scenario of the simulator's own, or one of the readout tests'.
std::string SimulatorScenario(const QString& name) {
    return testsupport::ReadFile(testsupport::ScenarioPath(name.toStdString()));
}

std::string ReadoutScenario(const QString& name) {
    return ReadFile(QStringLiteral(VEXA_READOUT_TEST_DATA "/") + name).toStdString();
}

int LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    int count = 0;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) ++count;
    return count;
}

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
        // The program's directory: the built drivers and the archive
        // definitions the readout needs.
        programDir = settings.MakeDir("program");
        for (const char* driver : {"/serdrv32.so", "/protdrv32.so"})
            if (!QFile::link(BinDir() + driver, programDir + driver))
                throw std::runtime_error("cannot link the drivers");
        WriteFile(programDir + "/ARCHIV.DEF", ReadFile(QStringLiteral(VEXA_READOUT_TEST_DATA "/ARCHIV.DEF")));
        // One program for the download.
        WriteFile(settings.DataDir("hex") + "/V2.PDC", kProgramDescription.toUtf8() + ",V2.HEX\r\n");
        WriteFile(settings.DataDir("hex") + "/V2.HEX", kProgramLine + "\r\n");

        ShellContext context = TestContext(settings, {port}, dialogs, urls);
        context.ProgramDir = FromQ(programDir) + "/";
        main = std::make_unique<TFrmMain>(std::move(context));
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
    // The download's choice: takes the one program offered and notes what
    // the list showed. Shares its notes rather than pointing into the
    // fixture, which a late look must not reach.
    void ChooseTheProgramWhenAsked() {
        WhenModalOpens([offered = offeredPrograms](QWidget* modal) {
            auto* choice = qobject_cast<TFrmSelectHexFile*>(modal);
            if (choice == nullptr) return;
            for (int row = 0; row < choice->ListBox1()->count(); ++row)
                offered->append(choice->ListBox1()->item(row)->text());
            choice->ListBox1()->setCurrentRow(0);
            choice->accept();
        });
    }
    void ExpectIdleAgain() const {
        QVERIFY(main->FrmProgress() == nullptr);
        QVERIFY(main->centralWidget()->isEnabled());
        QVERIFY(main->menuBar()->isEnabled());
        QVERIFY(Action("ActReadout")->isEnabled());
        QVERIFY(Action("ActSet")->isEnabled());
        QVERIFY(Action("ActProgDL")->isEnabled());
        for (const QString& dir : {programDir, BinDir()}) {
            QVERIFY(!testing::IsLoaded(FromQ(dir) + "/serdrv32.so"));
            QVERIFY(!testing::IsLoaded(FromQ(dir) + "/protdrv32.so"));
        }
    }

    TestSettings settings;
    QString programDir;
    ScriptedDialogs dialogs;
    QList<QUrl> urls;
    std::shared_ptr<QStringList> offeredPrograms = std::make_shared<QStringList>();
    std::unique_ptr<TFrmMain> main;
};

// The caption of each operation's error box; empty for the program's
// general error display, which shows the error's own text.
void AddActionRows() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::newRow("readout") << "ActReadout"
                             << "Auslesen Vexa";
    QTest::newRow("set values") << "ActSet" << QString();
    QTest::newRow("download") << "ActProgDL"
                              << "Programm in Vexa laden";
}

} // namespace

class OperationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void missingPortShowsTheDriverError_data() { AddActionRows(); }
    void missingPortShowsTheDriverError();
    void cancelInTheQuestionEndsTheOperation_data();
    void cancelInTheQuestionEndsTheOperation();
    void cancelWhileWaitingForTheVexaEndsTheWait();
    void cancelWhileTheVexaIsSilentEndsTheReadout();
    void readoutEmptiesTheVexa_data();
    void readoutEmptiesTheVexa();
    void readoutErrorIsTheCoresText();
    void terminationSignalCancelsTheReadoutThenEndsTheProgram();
    void setValuesShowsTheVexasValuesAndCancelWritesNothing();
    void downloadSendsTheChosenProgram();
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
    if (action == "ActProgDL") f.ChooseTheProgramWhenAsked();
    f.Action(action)->trigger();

    QCOMPARE(f.dialogs.Questions.size(), 0);
    QCOMPARE(f.dialogs.Messages.size(), 1);
    const bool general = caption.isEmpty();
    QCOMPARE(f.dialogs.Messages[0].Caption, general ? QGuiApplication::applicationDisplayName() : caption);
    // The start-up message, then the port's name and the cause.
    const QString text = f.dialogs.Messages[0].Text;
    QVERIFY2(text.startsWith(QStringLiteral("%1Fehler -3 beim Initialisieren des Kommunikationstreibers. "
                                            "Die Schnittstelle '/nonexistent/ttyVexa' gibt es nicht. ")
                                 .arg(general ? "" : "Fehler: '")),
             qPrintable(text));
    QVERIFY(f.dialogs.Messages[0].Kind == MessageKind::Error);
    // Once the box is closed, the error stays readable in the message list.
    QCOMPARE(f.NewMessages(), QStringList{f.dialogs.Messages[0].Caption + ": " + text});
    f.ExpectIdleAgain();
}

void OperationsTest::cancelInTheQuestionEndsTheOperation_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("question");
    QTest::addColumn<unsigned>("buttons");
    QTest::addColumn<QStringList>("boxes"); // caption|text of each box shown
    // The readout and the download end without a word; the setting of
    // values reports the refused question.
    QTest::newRow("readout") << "ActReadout" << kConnectedQuestion << kConnectButtons << QStringList();
    QTest::newRow("set values") << "ActSet" << kConnectedQuestion << kConnectButtons
                                << QStringList{"Werte im Vexa setzen|Abbruch durch den Anwender"};
    QTest::newRow("download") << "ActProgDL" << kDownloadModeQuestion << kDownloadButtons << QStringList();
}

void OperationsTest::cancelInTheQuestionEndsTheOperation() {
    QFETCH(QString, action);
    QFETCH(QString, question);
    QFETCH(unsigned, buttons);
    QFETCH(QStringList, boxes);

    testsupport::PtyPair line;
    OperationFixture f(line.SlavePath());
    QVERIFY(f.Start());
    DuringQuestion seen;
    f.WatchQuestion(seen);
    if (action == "ActProgDL") f.ChooseTheProgramWhenAsked();
    f.dialogs.Script({Answer::Cancel});
    f.Action(action)->trigger();

    QCOMPARE(f.dialogs.Questions.size(), 1);
    QCOMPARE(f.dialogs.Questions[0].Text, question);
    QCOMPARE(f.dialogs.Questions[0].Buttons, buttons);
    QVERIFY(!seen.ClientEnabled);
    QVERIFY(!seen.MenuEnabled);
    QVERIFY(!seen.ActionsEnabled);
    QVERIFY(seen.CloseRefused);
    QStringList shown;
    for (const ScriptedDialogs::Shown& box : f.dialogs.Messages)
        shown.append(box.Caption + "|" + box.Text);
    QCOMPARE(shown, boxes);
    // An error box leaves its text in the message list.
    QCOMPARE(f.NewMessages(), boxes.replaceInStrings("|", ": "));
    f.ExpectIdleAgain();
}

void OperationsTest::cancelWhileWaitingForTheVexaEndsTheWait() {
    // Nobody answers on this line: the serial driver waits and calls the
    // idle function, which lets the window handle the press of "Abbruch".
    testsupport::PtyPair line;
    OperationFixture f(line.SlavePath());
    QVERIFY(f.Start());
    f.dialogs.Script({Answer::Yes});
    f.dialogs.OnAsk = [&f] {
        QMetaObject::invokeMethod(f.main->FrmProgress()->Button1(), &QPushButton::click,
                                  Qt::QueuedConnection);
    };
    f.Action("ActReadout")->trigger();

    QVERIFY(UserAbort());
    // Each probe of the handshake ends at once; the protocol driver counts
    // them as misses and gives up on the connection, but the person asked
    // for the end: the readout ends without a word, as after Cancel in the
    // question, not with "no connection".
    QCOMPARE(f.dialogs.Messages.size(), 0);
    QCOMPARE(f.NewMessages(), QStringList());
    f.ExpectIdleAgain();
}

void OperationsTest::cancelWhileTheVexaIsSilentEndsTheReadout() {
    // The Vexa falls silent in the middle of the Kyto-20's first archive
    // (it still reads): "Abbruch" must end the wait for the next record.
    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{ReadoutScenario("mixed.json")},
                                       {"--silence-at", "2:M1@2"});
    OperationFixture f(vexa.LinkPath());
    QVERIFY(f.Start());
    f.dialogs.Script({Answer::Yes});
    // The timer runs whenever the readout lets the window handle its input;
    // it presses the button once the journal shows that the Vexa is silent.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TFrmProgress* progress = f.main->FrmProgress();
        if (progress == nullptr || !testsupport::JournalHas(vexa.Journal(), "SILENT")) return;
        watch.stop();
        progress->Button1()->click();
    });
    watch.start(10);
    f.Action("ActReadout")->trigger();
    watch.stop();

    QVERIFY(UserAbort());
    QCOMPARE(f.dialogs.Messages.size(), 1);
    QCOMPARE(f.dialogs.Messages[0].Caption, QStringLiteral("Auslesen Vexa"));
    QCOMPARE(f.dialogs.Messages[0].Text, QStringLiteral("Abbruch durch den Anwender; 1 Gerät(e) ausgelesen"));
    QVERIFY(f.dialogs.Messages[0].Kind == MessageKind::Information);
    // The Kyto-10 before is complete; nothing of the Kyto-20 is written, and
    // it stays in the Vexa, which learns of the cancel from the abort mark.
    QCOMPARE(QDir(f.settings.DataDir("temp")).entryList(QDir::Files).size(), 1);
    QCOMPARE(QDir(f.settings.DataDir("archive")).entryList(QDir::Files).size(), 0);
    f.ExpectIdleAgain();
    const std::vector<std::string> journal = vexa.WaitForJournalPrefix("END");
    QCOMPARE(LinesStartingWith(journal, "DELETE "), 1);
    QVERIFY(testsupport::JournalHas(journal, "ABORT"));
}

void OperationsTest::readoutEmptiesTheVexa_data() {
    QTest::addColumn<std::string>("scenario");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("tempFiles");
    QTest::addColumn<int>("archiveFiles");
    QTest::newRow("no logger") << SimulatorScenario("empty.json") << "Auszulesendes Vexa: 815 V 0.05" << 0
                               << 0 << 0;
    // A Kyto-10, a Kyto-20 with three archives and another Kyto-10.
    QTest::newRow("three loggers") << ReadoutScenario("mixed.json") << "Auszulesendes Vexa: 12345 V 1.23" << 3
                                   << 2 << 3;
}

void OperationsTest::readoutEmptiesTheVexa() {
    QFETCH(std::string, scenario);
    QFETCH(QString, identity);
    QFETCH(int, devices);
    QFETCH(int, tempFiles);
    QFETCH(int, archiveFiles);

    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{scenario});
    OperationFixture f(vexa.LinkPath());
    QVERIFY(f.Start());
    DuringQuestion seen;
    f.WatchQuestion(seen);
    f.dialogs.Script({Answer::Yes});
    f.Action("ActReadout")->trigger();

    QVERIFY(seen.Asked);
    QVERIFY(!seen.ClientEnabled);
    QVERIFY(!seen.MenuEnabled);
    QVERIFY(!seen.ActionsEnabled);
    QVERIFY(seen.CloseRefused);
    QCOMPARE(seen.ProgressCaption, QStringLiteral("Auslesen Vexa"));
    QCOMPARE(seen.ProgressText, QStringLiteral("Verbindungsaufbau zum Vexa"));
    QCOMPARE(f.dialogs.Questions.size(), 1);
    QCOMPARE(f.dialogs.Questions[0].Text, kConnectedQuestion);
    QCOMPARE(f.dialogs.Questions[0].HelpContext, 600);
    QCOMPARE(f.dialogs.Questions[0].Buttons, kConnectButtons);

    // The summary box.
    QCOMPARE(f.dialogs.Messages.size(), 1);
    QCOMPARE(f.dialogs.Messages[0].Caption, QStringLiteral("Auslesen Vexa"));
    QCOMPARE(f.dialogs.Messages[0].Text, QString::number(devices) + " Gerät(e) ausgelesen");
    QVERIFY(f.dialogs.Messages[0].Kind == MessageKind::Information);
    // The readout reports through the window's message list.
    const QStringList messages = f.NewMessages();
    QVERIFY(messages.size() >= 2);
    QCOMPARE(messages.mid(0, 2), QStringList({"", identity}));
    QCOMPARE(messages.filter(" gespeichert in '").size(), tempFiles + archiveFiles);
    // The files went to the directories of the settings.
    QCOMPARE(QDir(f.settings.DataDir("temp")).entryList(QDir::Files).size(), tempFiles);
    QCOMPARE(QDir(f.settings.DataDir("archive")).entryList(QDir::Files).size(), archiveFiles);
    f.ExpectIdleAgain();
    // Exactly the counted loggers were deleted, and the drivers ended the
    // connection on the way out.
    const std::vector<std::string> journal = vexa.WaitForJournalPrefix("END");
    QVERIFY(testsupport::HasLineStartingWith(journal, "END"));
    QCOMPARE(LinesStartingWith(journal, "DELETE "), devices);
}

void OperationsTest::readoutErrorIsTheCoresText() {
    // The Kyto-20 of mixed.json ends its first archive's records with E1,
    // after the Kyto-10 before it was read and deleted: the window shows the
    // core's text as vexacli prints it (its fault matrix checks the same).
    std::string scenario = ReadoutScenario("mixed.json");
    const std::string types = "\"types\": \"(4)(10)(4)(3)\"";
    const std::size_t at = scenario.find(types);
    QVERIFY(at != std::string::npos);
    scenario.insert(at + types.size(), ", \"end_status\": 1");
    testsupport::SimulatorProcess vexa(testsupport::ScenarioText{scenario});
    OperationFixture f(vexa.LinkPath());
    QVERIFY(f.Start());
    f.dialogs.Script({Answer::Yes});
    f.Action("ActReadout")->trigger();

    QCOMPARE(f.dialogs.Messages.size(), 1);
    QCOMPARE(f.dialogs.Messages[0].Caption, QStringLiteral("Auslesen Vexa"));
    QCOMPARE(
        f.dialogs.Messages[0].Text,
        QStringLiteral(
            "Das Vexa meldet Status E1 beim Lesen von Archiv 1 von Gerät 4712; das Gerät bleibt im Vexa"));
    QVERIFY(f.dialogs.Messages[0].Kind == MessageKind::Error);
    QCOMPARE(QDir(f.settings.DataDir("archive")).entryList(QDir::Files).size(), 0);
    QCOMPARE(QDir(f.settings.DataDir("temp")).entryList(QDir::Files).size(), 1);
    f.ExpectIdleAgain();
    QCOMPARE(LinesStartingWith(vexa.WaitForJournalPrefix("END"), "DELETE "), 1);
}

// SIGTERM (a logout, a shutdown) in the middle of a readout: the readout
// ends as after "Abbruch" with its end line in the run log, no box waits for
// a person who is not there, and then the program ends.
void OperationsTest::terminationSignalCancelsTheReadoutThenEndsTheProgram() {
    TerminationSignals::Install();
    // The demo Vexa takes 800 ms for each deletion and holds four loggers:
    // the signal finds the readout running.
    testsupport::SimulatorProcess vexa(testsupport::ScenarioPath("demo.json"));
    OperationFixture f(vexa.LinkPath());
    QVERIFY(f.Start());
    f.main->show();
    f.dialogs.Script({Answer::Yes});
    // Sent from outside the window's thread once the first logger is gone,
    // as another process would.
    std::thread sender([&vexa] {
        vexa.WaitForJournalPrefix("DELETE ");
        ::kill(::getpid(), SIGTERM);
    });
    f.Action("ActReadout")->trigger();
    sender.join();

    // The window learns of the signal in its event loop.
    QTRY_VERIFY(f.main->EndRequested());
    QCOMPARE(f.dialogs.Messages.size(), 0);
    QTRY_VERIFY(!f.main->isVisible());
    f.ExpectIdleAgain();
    const std::vector<std::string> journal = vexa.WaitForJournalPrefix("END");
    QCOMPARE(LinesStartingWith(journal, "DELETE "), 1);
    const QStringList logs = QDir(f.settings.DataDir("log")).entryList({"TR*.LOG"}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    const QString log = QString::fromUtf8(ReadFile(f.settings.DataDir("log") + "/" + logs[0]));
    QVERIFY2(log.contains(" - Abbruch durch den Anwender"), qPrintable(log));
    QVERIFY2(log.contains(" - Beendet durch das Signal SIGTERM\r\n"), qPrintable(log));
}

void OperationsTest::setValuesShowsTheVexasValuesAndCancelWritesNothing() {
    testsupport::SimulatorProcess vexa(testsupport::ScenarioPath("small.json"));
    OperationFixture f(vexa.LinkPath());
    QVERIFY(f.Start());
    DuringQuestion seen;
    f.WatchQuestion(seen);
    f.dialogs.Script({Answer::Yes});
    // What the dialog showed; shared, not pointing into this function.
    struct InDialog {
        QString SerialNo;
        bool ClientEnabled = true;
    };
    auto inDialog = std::make_shared<InDialog>();
    WhenModalOpens([inDialog, main = QPointer<TFrmMain>(f.main.get())](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmSetVexa*>(modal);
        if (dialog == nullptr || main == nullptr) return;
        inDialog->SerialNo = dialog->Edit(SetVexaField::Edit1)->text();
        inDialog->ClientEnabled = main->centralWidget()->isEnabled();
        dialog->reject();
    });
    f.Action("ActSet")->trigger();

    QVERIFY(seen.Asked);
    QVERIFY(!seen.ClientEnabled);
    QVERIFY(!seen.ActionsEnabled);
    QVERIFY(seen.CloseRefused);
    QCOMPARE(seen.ProgressCaption, QStringLiteral("Werte im Vexa setzen"));
    QCOMPARE(seen.ProgressText, QStringLiteral("Verbindungsaufbau zum Vexa"));
    QCOMPARE(f.dialogs.Questions[0].Text, kConnectedQuestion);
    QCOMPARE(f.dialogs.Questions[0].HelpContext, 600);
    // The dialog showed the Vexa's values over the still disabled window.
    QCOMPARE(inDialog->SerialNo, QStringLiteral("000000012345"));
    QVERIFY(!inDialog->ClientEnabled);

    QCOMPARE(f.dialogs.Messages.size(), 0);
    f.ExpectIdleAgain();
    const std::vector<std::string> journal = vexa.WaitForJournalPrefix("END");
    QVERIFY(testsupport::HasLineStartingWith(journal, "END"));
    QCOMPARE(LinesStartingWith(journal, "WRITE"), 0);
}

void OperationsTest::downloadSendsTheChosenProgram() {
    testsupport::SimulatorProcess vexa(testsupport::ScenarioPath("small.json"));
    OperationFixture f(vexa.LinkPath());
    QVERIFY(f.Start());
    DuringQuestion seen;
    f.WatchQuestion(seen);
    f.ChooseTheProgramWhenAsked();
    f.dialogs.Script({Answer::Ok});
    f.Action("ActProgDL")->trigger();

    QCOMPARE(*f.offeredPrograms, QStringList{kProgramDescription});
    QVERIFY(seen.Asked);
    QVERIFY(!seen.ClientEnabled);
    QVERIFY(!seen.ActionsEnabled);
    QVERIFY(seen.CloseRefused);
    QCOMPARE(f.dialogs.Questions.size(), 1);
    QCOMPARE(f.dialogs.Questions[0].Text, kDownloadModeQuestion);
    QCOMPARE(f.dialogs.Questions[0].Buttons, kDownloadButtons);

    QCOMPARE(f.dialogs.Messages.size(), 1);
    QCOMPARE(f.dialogs.Messages[0].Caption, QStringLiteral("Information"));
    QCOMPARE(f.dialogs.Messages[0].Text, QStringLiteral("Das Programm wurde erfolgreich übertragen"));
    QCOMPARE(f.dialogs.Messages[0].HelpContext, kDownloadSucceededHelp);
    f.ExpectIdleAgain();
    const std::vector<std::string> journal = vexa.WaitForJournalPrefix("DOWNLOAD-ANSWER");
    QVERIFY(testsupport::HasLineStartingWith(journal, "DOWNLOAD " + kProgramLine.toStdString()));
}

QTEST_MAIN(OperationsTest)
#include "OperationsTest.moc"
