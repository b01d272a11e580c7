// The start-up of the main window: settings, the port check with its
// dialog, hidden actions, the path lines, the run log and the fatal error.
#include "FrmMain.hpp"
#include "FrmSelectCom.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"
#include "version/FileInfo.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vexa;
using namespace vexa::uitest;

namespace {

// Gives an empty list both when there is no log file and when there is more than one, so a caller
// that checks the line count notices either case. Skipping empty parts drops the piece after the
// last line end.
QStringList LogLines(const TestSettings& settings) {
    const QDir dir(settings.DataDir("log"));
    const QStringList files = dir.entryList({"TR*.LOG"}, QDir::Files);
    if (files.size() != 1) return {};
    QFile file(dir.filePath(files.front()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Keeps the order of the message list: heading, temporary files, archive, program files, empty
// line. With both flags set that makes five entries, so the archive line has index 2 and the
// program line is the last but one. The tests below rely on these positions.
QStringList PathLines(const TestSettings& settings, bool archive, bool hex) {
    QStringList lines{"Pfadinformationen"};
    if (archive) {
        lines << "Pfad für temporäre Dateien  : " + settings.DataDir("temp")
              << "Pfad für Archiv-Dateien     : " + settings.DataDir("archive");
    }
    if (hex) lines << "Pfad für Vexa-Programm-Dateien: " + settings.DataDir("hex");
    lines << QString();
    return lines;
}

// What the port dialog showed when it was open.
struct PortDialogSeen {
    // Stays false when no port dialog came up, so tests check it before they trust the other
    // fields.
    bool Opened = false;
    bool CancelEnabled = false;
    QStringList Items;
    QString Selected;
};

// Looks at the port dialog once it opens, picks choice (when given) and
// closes it with OK (accept) or Cancel.
void HandlePortDialog(PortDialogSeen& seen, bool accept, const QString& choice = {}) {
    // This only arms the handler and returns, so it has to be called before the step that opens
    // the dialog. The handler runs later: accept and choice are therefore copied, while seen is
    // held by reference and must outlive the dialog.
    WhenModalOpens([&seen, accept, choice](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmSelectCom*>(modal);
        // Another modal window is closed, so that its blocking loop ends. Opened then stays false
        // and the test reports it.
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        seen.Opened = true;
        seen.CancelEnabled = dialog->CancelBtn()->isEnabled();
        for (int i = 0; i < dialog->ComboBox1()->count(); ++i)
            seen.Items << dialog->ComboBox1()->itemText(i);
        // Read before choice is applied, so this is what the dialog had preselected by itself.
        seen.Selected = dialog->ComboBox1()->currentText();
        // findText matches the item text and gives -1 for a port that is not listed, which would
        // leave the box with no selection.
        if (!choice.isEmpty()) dialog->ComboBox1()->setCurrentIndex(dialog->ComboBox1()->findText(choice));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Notes every dialog that is shown and closes it at once, so that a dialog
// nobody expected neither hangs the test nor goes unseen.
class DialogWatch final : public QObject {
public:
    // A filter on the application object sees the events of its widgets before they do, so dialogs
    // need not be known in advance.
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    QStringList Shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                Shown << dialog->objectName();
                // The Show event arrives before exec() has entered its own loop. The queued call
                // runs inside that loop and can end it.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        // The event is only observed here and still goes on to the dialog.
        return QObject::eventFilter(watched, event);
    }
};

// Keeps the given order, so an unsorted list of ports reaches the window unsorted.
std::vector<std::string> Ports(const QStringList& names) {
    std::vector<std::string> ports;
    for (const QString& name : names)
        ports.push_back(FromQ(name));
    return ports;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the test of
// the same name, which then runs once for each row. Every test builds its own settings and window,
// so no row depends on an earlier one.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void storedPortPresentStartsWithoutDialog();
    void portCheckOpensTheDialog_data();
    void portCheckOpensTheDialog();
    void settingsDialogWritesOnlyAChange();
    void missingSettingsHideActions_data();
    void missingSettingsHideActions();
    void fatalStartErrorEndsTheStart_data();
    void fatalStartErrorEndsTheStart();
    void helpOpensAtItsContexts();
    void portDialogKeys_data();
    void portDialogKeys();
};

// The undisturbed start: the stored port ttyS1 is among the ports found, so FormCreate has nothing
// to ask. It then follows three messages to the list and the log.
void StartupTest::storedPortPresentStartsWithoutDialog() {
    TestSettings settings;
    settings.WriteStandardPaths();
    settings.WriteUser("Mirel/VexaRead.conf", "COM=ttyS1\n");
    ScriptedDialogs dialogs;
    QList<QUrl> urls;
    const TFileVersionInfo version(FromQ(BinDir() + "/vexawork"));
    ShellContext context = TestContext(settings, {"ttyS0", "ttyS1"}, dialogs, urls);
    // The context holds only a pointer, so version is declared outside the block in which the
    // window lives.
    context.VersionInfo = &version;
    {
        // The block ends the window before the log is read, because the log is expected to close
        // with the line for the program end. The watch comes before the window, so it would also
        // notice a dialog opened by the constructor.
        DialogWatch watch;
        TFrmMain frmMain(context);
        QVERIFY(frmMain.FormCreate());
        QCOMPARE(watch.Shown, QStringList());
        QCOMPARE(ToQ(frmMain.ComPort()), QStringLiteral("ttyS1"));
        QCOMPARE(frmMain.MessageLines(), PathLines(settings, true, true));
        QVERIFY(frmMain.LogHandle() >= 0);
        QVERIFY(frmMain.findChild<QAction*>("ActReadout")->isVisible());

        // The wiring of the reporting path: list, log or both by the code.
        frmMain.AddMessage(1, "Gerät 4711");
        frmMain.AddMessage(MSG_MEMO_ONLY, "nur Liste");
        frmMain.AddMessage(MSG_LOG_ONLY, "nur Protokoll");
        // Skips the five path lines (heading, three paths, empty line). The log-only text must not
        // appear after them.
        QCOMPARE(frmMain.MessageLines().mid(5), QStringList({"Gerät 4711", "nur Liste"}));
    }
    const QStringList log = LogLines(settings);
    // Program start, the message with code 1, the log-only message and program end. The list-only
    // text must be missing here.
    QCOMPARE(log.size(), 4);
    // Only the code at the front and the text at the end are compared; what stands between them is
    // left open.
    QVERIFY2(log[0].startsWith("-9998,") &&
                 log[0].endsWith(" - Programmstart " + ToQ(version.FileDescription()) + " V " +
                                 ToQ(version.FileVersion())),
             qPrintable(log[0]));
    QVERIFY2(log[1].startsWith("  1,") && log[1].endsWith(" - Gerät 4711"), qPrintable(log[1]));
    QVERIFY2(log[2].endsWith(" - nur Protokoll"), qPrintable(log[2]));
    QVERIFY2(log[3].startsWith("-9998,") && log[3].endsWith(" - Programmende"), qPrintable(log[3]));
    // The start-up switch to the German module of the locale succeeded.
    QCOMPARE(settings.ReadUser("Mirel.conf").trimmed(), QByteArray("LANGID=1031"));
}

// Each row gives the ports found, the content of the user's file and how the dialog is closed,
// then what the dialog must list and preselect and what must be in the file afterwards.
void StartupTest::portCheckOpensTheDialog_data() {
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QByteArray>("storedCom");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QByteArray>("written"); // empty: COM not written

    const QStringList two{"ttyS0", "ttyS1"};
    QTest::newRow("no COM value") << two << QByteArray() << true << two << "ttyS0" << QByteArray("COM=ttyS0");
    // ttyS3 is not among the two ports, so the first entry is preselected instead, and OK replaces
    // the stored value with ttyS0.
    QTest::newRow("COM names a missing port")
        << two << QByteArray("COM=ttyS3\n") << true << two << "ttyS0" << QByteArray("COM=ttyS0");
    // The list is sorted as text, not by number: ttyS10 comes before ttyS2 because the character 1
    // sorts before 2, and ttyS1 comes first as the shorter of two equal beginnings.
    QTest::newRow("listed without case")
        << QStringList{"ttyS2", "ttyS10", "ttyS1"} << QByteArray() << true
        << QStringList{"ttyS1", "ttyS10", "ttyS2"} << "ttyS1" << QByteArray("COM=ttyS1");
    // With nothing to choose from, the dialog still opens, and OK must not write an empty COM
    // value.
    QTest::newRow("no port at all") << QStringList() << QByteArray() << true << QStringList() << QString()
                                    << QByteArray();
    // ttyS0 is preselected here too, but a preselection alone must not be stored.
    QTest::newRow("closed without OK") << two << QByteArray() << false << two << "ttyS0" << QByteArray();
}

void StartupTest::portCheckOpensTheDialog() {
    QFETCH(QStringList, ports);
    QFETCH(QByteArray, storedCom);
    QFETCH(bool, accept);
    QFETCH(QStringList, items);
    QFETCH(QString, preselected);
    QFETCH(QByteArray, written);

    TestSettings settings;
    settings.WriteStandardPaths();
    // For an empty value no file is created at all, which ReadUser reports as empty text just the
    // same.
    if (!storedCom.isEmpty()) settings.WriteUser("Mirel/VexaRead.conf", storedCom);
    ScriptedDialogs dialogs;
    QList<QUrl> urls;
    TFrmMain frmMain(TestContext(settings, Ports(ports), dialogs, urls));
    PortDialogSeen seen;
    // Armed before FormCreate, which opens the dialog itself and comes back only after it has been
    // closed.
    HandlePortDialog(seen, accept);
    // The start goes on in every row, even without a port or with the dialog cancelled.
    QVERIFY(frmMain.FormCreate());

    QVERIFY(seen.Opened);
    // The button is disabled, yet the handler can still end the dialog, because it calls reject()
    // directly instead of clicking.
    QVERIFY(!seen.CancelEnabled);
    QCOMPARE(seen.Items, items);
    QCOMPARE(seen.Selected, preselected);
    // Must be false again once FormCreate is back, after OK and after Cancel alike.
    QVERIFY(!frmMain.StartupCheck());
    // When no write is expected, the file must still hold what was stored before. Trimming removes
    // the line end from both sides of the comparison.
    QCOMPARE(settings.ReadUser("Mirel/VexaRead.conf").trimmed(),
             written.isEmpty() ? storedCom.trimmed() : written);
    // The path lines follow the dialog.
    QCOMPARE(frmMain.MessageLines(), PathLines(settings, true, true));
}

// Opens the dialog three times on one window: OK without a change, Cancel after another choice, OK
// after another choice. The order matters, since the first two must leave ttyS1 in place and the
// file absent for the last one to prove anything.
void StartupTest::settingsDialogWritesOnlyAChange() {
    MainWindowFixture f("ttyS1", {"ttyS0", "ttyS1"});
    QVERIFY(f.Main->FormCreate());
    // Whatever is written from now on shows as a new file.
    f.Settings.RemoveUser("Mirel/VexaRead.conf");
    QAction* settingsAction = f.Main->findChild<QAction*>("ActSettings");

    // Each pass has its own record, so an Opened left over from an earlier pass cannot hide a
    // dialog that failed to open.
    PortDialogSeen same;
    HandlePortDialog(same, true);
    settingsAction->trigger();
    QVERIFY(same.Opened);
    QVERIFY(same.CancelEnabled); // only the start-up check disables it
    QCOMPARE(same.Selected, QStringLiteral("ttyS1"));
    QVERIFY(!f.Settings.UserFileExists("Mirel/VexaRead.conf"));

    PortDialogSeen cancelled;
    // ttyS0 is really selected before Cancel, so this shows that a choice takes effect only with
    // OK.
    HandlePortDialog(cancelled, false, "ttyS0");
    settingsAction->trigger();
    QVERIFY(cancelled.Opened);
    QCOMPARE(ToQ(f.Main->ComPort()), QStringLiteral("ttyS1"));
    QVERIFY(!f.Settings.UserFileExists("Mirel/VexaRead.conf"));

    PortDialogSeen changed;
    HandlePortDialog(changed, true, "ttyS0");
    settingsAction->trigger();
    QVERIFY(changed.Opened);
    QCOMPARE(ToQ(f.Main->ComPort()), QStringLiteral("ttyS0"));
    QCOMPARE(f.Settings.ReadUser("Mirel/VexaRead.conf").trimmed(), QByteArray("COM=ttyS0"));
    QVERIFY(f.Dialogs.Messages.isEmpty());
}

// Each row alters one line of the standard paths and tells which actions disappear, which path
// lines remain and how the explaining line begins.
void StartupTest::missingSettingsHideActions_data() {
    QTest::addColumn<QByteArray>("replace"); // NAME=VALUE replacing the standard value, or NAME= to drop it
    QTest::addColumn<bool>("readoutHidden");
    QTest::addColumn<bool>("downloadHidden");
    QTest::addColumn<bool>("archiveLines");
    QTest::addColumn<bool>("hexLine");
    QTest::addColumn<QString>("reason"); // the start of the line that says why an action is hidden

    QTest::newRow("all present") << QByteArray() << false << false << true << true << QString();
    // The path line stays although the directory is missing: it shows the setting, while the check
    // of the directory hides the action.
    QTest::newRow("ARCPATH no directory")
        << QByteArray("ARCPATH=/nonexistent/archive") << true << false << true << true
        << "Vexa auslesen nicht möglich: Verzeichnis '/nonexistent/archive' (ARCPATH in %1) existiert nicht; "
           "Abhilfe: ";
    // This row compares the whole remedy. The path holds spaces, a semicolon and a dollar sign, so
    // it must stand in single quotes in each suggested command for a shell to take it as one plain
    // argument.
    QTest::newRow("ARCPATH with shell signs")
        << QByteArray("ARCPATH=/nonexistent/new dir; rm -rf $HOME") << true << false << true << true
        << "Vexa auslesen nicht möglich: Verzeichnis '/nonexistent/new dir; rm -rf $HOME' (ARCPATH in %1) "
           "existiert nicht; Abhilfe: anlegen und der Gruppe dialout Schreibrecht geben (mkdir -p "
           "'/nonexistent/new dir; rm -rf $HOME' && chgrp dialout '/nonexistent/new dir; rm -rf $HOME' && "
           "chmod 2775 '/nonexistent/new dir; rm -rf $HOME') oder ARCPATH auf ein vorhandenes Verzeichnis "
           "setzen";
    // An empty TEMPPATH removes the archive line as well, even though ARCPATH is still set.
    QTest::newRow("TEMPPATH empty") << QByteArray("TEMPPATH=") << true << false << false << true
                                    << "Vexa auslesen nicht möglich: TEMPPATH ist nicht angegeben (in %1; "
                                       "Abhilfe: ";
    QTest::newRow("HEXPATH no directory")
        << QByteArray("HEXPATH=/nonexistent/hex") << false << true << true << true
        << "Programm in Vexa laden nicht möglich: Verzeichnis '/nonexistent/hex' (HEXPATH in %1) existiert "
           "nicht; Abhilfe: ";
    // Without the log directory both actions stay; the only trace is the extra line.
    QTest::newRow("LOGPATH no directory")
        << QByteArray("LOGPATH=/nonexistent/log") << false << false << true << true
        << "Kein Tagesprotokoll: Verzeichnis '/nonexistent/log' (LOGPATH in %1) existiert nicht; Abhilfe: ";
    // With no equals sign the line is taken out of the file altogether, so there is no value left
    // to show and the program line goes too.
    QTest::newRow("HEXPATH missing")
        << QByteArray("HEXPATH") << false << true << true << false
        << "Programm in Vexa laden nicht möglich: HEXPATH ist nicht angegeben (in %1; Abhilfe: ";
}

void StartupTest::missingSettingsHideActions() {
    QFETCH(QByteArray, replace);
    QFETCH(bool, readoutHidden);
    QFETCH(bool, downloadHidden);
    QFETCH(bool, archiveLines);
    QFETCH(bool, hexLine);
    QFETCH(QString, reason);

    TestSettings settings;
    settings.WriteStandardPaths();
    settings.WriteUser("Mirel/VexaRead.conf", "COM=ttyS0\n");
    if (!replace.isEmpty()) {
        QFile file(settings.Path() + "/machine/Mirel/Paths.conf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Adding the equals sign again makes the prefix match the full name only.
        // ARCPATH=/nonexistent/archive gives ARCPATH= here.
        const QByteArray name = replace.split('=').front() + "=";
        QByteArray text;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty() && !line.startsWith(name)) text += line + "\n";
        // A value with an equals sign is put back as a line, so TEMPPATH= leaves the name with an
        // empty value, whereas plain HEXPATH stays removed.
        if (replace.contains('=')) text += replace + "\n";
        file.close();
        settings.WriteMachine("Mirel/Paths.conf", text);
    }
    ScriptedDialogs dialogs;
    QList<QUrl> urls;
    TFrmMain frmMain(TestContext(settings, {"ttyS0"}, dialogs, urls));
    QVERIFY(frmMain.FormCreate());

    QCOMPARE(!frmMain.findChild<QAction*>("ActReadout")->isVisible(), readoutHidden);
    QCOMPARE(!frmMain.findChild<QAction*>("ActProgDL")->isVisible(), downloadHidden);
    QCOMPARE(frmMain.findChild<QAction*>("ActSet")->isVisible(), true);
    // The tool button goes with its action.
    frmMain.show();
    // A widget counts as visible only when its window is shown too, so the tool buttons can be
    // checked only from here on. The actions above carry their own flag and need no window.
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain));
    QCOMPARE(!frmMain.findChild<QToolButton*>("ToolButton2")->isVisible(), readoutHidden);
    QCOMPARE(frmMain.findChild<QToolButton*>("ToolButton1")->isVisible(), true);

    QStringList lines = PathLines(settings, archiveLines, hexLine);
    // The standard line names the directory of the test settings; here it must name the replaced
    // path, which is everything after the first equals sign.
    if (replace.startsWith("ARCPATH=/"))
        lines[2] =
            "Pfad für Archiv-Dateien     : " + QString::fromUtf8(replace.mid(replace.indexOf('=') + 1));
    if (replace.startsWith("HEXPATH=/"))
        lines[lines.size() - 2] = "Pfad für Vexa-Programm-Dateien: /nonexistent/hex";
    QStringList shown = frmMain.MessageLines();
    if (!reason.isEmpty()) {
        // Before the closing empty line: why the action is hidden, with its remedy.
        QCOMPARE(shown.size(), lines.size() + 1);
        // With all five path lines the list has six entries and the reason is at index 4, before
        // the empty line. Taking it out leaves a list that can be compared with the plain path
        // lines.
        const QString why = shown.takeAt(shown.size() - 2);
        // The %1 in the row becomes the full path of the settings file. Comparing the beginning
        // lets most rows leave the wording of the remedy open.
        QVERIFY2(why.startsWith(reason.arg(settings.Path() + "/machine/Mirel/Paths.conf")), qPrintable(why));
    }
    QCOMPARE(shown, lines);
    QVERIFY(dialogs.Messages.isEmpty());
}

// Both rows break a setting the start cannot do without.
void StartupTest::fatalStartErrorEndsTheStart_data() {
    QTest::addColumn<QByteArray>("paths"); // empty: no Paths key at all
    QTest::addColumn<QString>("message");

    // The system's text, then the file it looked in and what to put there.
    QTest::newRow("no Paths key") << QByteArray()
                                  << "Fehler beim Initialisieren des Programms: 'ReadRegData: Fehler beim "
                                     "Öffnen des Schlüssels '\\Software\\Mirel\\Paths' (Datei %1 fehlt; "
                                     "Abhilfe: ";
    // An empty LOGPATH ends the start, unlike a LOGPATH whose directory does not exist, which only
    // costs the log.
    QTest::newRow("LOGPATH empty") << QByteArray("ARCPATH=/tmp\nLOGPATH=\n")
                                   << "Fehler beim Initialisieren des Programms: 'ReadRegData: Falsche oder "
                                      "fehlende Angabe für 'LOGPATH' (in %1; Abhilfe: eine Zeile LOGPATH=";
}

void StartupTest::fatalStartErrorEndsTheStart() {
    QFETCH(QByteArray, paths);
    QFETCH(QString, message);

    TestSettings settings;
    // Without this call Paths.conf does not exist, which stands for the missing key.
    if (!paths.isEmpty()) settings.WriteMachine("Mirel/Paths.conf", paths);
    ScriptedDialogs dialogs;
    QList<QUrl> urls;
    DialogWatch watch;
    TFrmMain frmMain(TestContext(settings, {}, dialogs, urls));
    QVERIFY(!frmMain.FormCreate());

    QCOMPARE(dialogs.Messages.size(), 1);
    QCOMPARE(dialogs.Messages[0].Caption, QStringLiteral("Vexa auslesen und setzen"));
    const QString start = message.arg(settings.Path() + "/machine/Mirel/Paths.conf");
    QVERIFY2(dialogs.Messages[0].Text.startsWith(start), qPrintable(dialogs.Messages[0].Text));
    // The parenthesis closes the remedy and the quote closes the inner message, so the text was
    // not cut off.
    QVERIFY(dialogs.Messages[0].Text.endsWith(")'"));
    // The error went to the scripted dialogs, which only record it and open no window; that is why
    // the watch below must have seen nothing.
    QVERIFY(dialogs.Messages[0].Kind == MessageKind::Error);
    // Nothing after the error ran: no port dialog, no language stored, no log.
    QCOMPARE(watch.Shown, QStringList());
    QVERIFY(!settings.UserFileExists("Mirel.conf"));
    QCOMPARE(frmMain.LogHandle(), -1);
    QCOMPARE(frmMain.MessageLines(), QStringList());
}

// Help from the menu opens the plain page, help from the port dialog the same page at its own
// section.
void StartupTest::helpOpensAtItsContexts() {
    MainWindowFixture f;
    QVERIFY(f.Main->FormCreate());
    const QUrl file = QUrl::fromLocalFile(BinDir() + "/vexawork-help.html");
    // The page has to lie beside the test binaries; the URL comparison alone would not notice that
    // it is missing.
    QVERIFY(QFileInfo::exists(file.toLocalFile()));

    f.Main->findChild<QAction*>("HelpContents1")->trigger();
    QCOMPARE(f.Urls, QList<QUrl>({file}));

    // The click is recorded through OpenUrl, then the dialog is closed so that trigger() below can
    // return.
    WhenModalOpens([](QWidget* modal) {
        if (auto* help = modal->findChild<QPushButton*>("HelpBtn")) help->click();
        modal->close();
    });
    f.Main->findChild<QAction*>("ActSettings")->trigger();
    QUrl portHelp = file;
    portHelp.setFragment("context-800");
    // The list keeps growing through the test, so the URL of the first call is still in front.
    QCOMPARE(f.Urls, QList<QUrl>({file, portHelp}));
}

// Pairs each key with both ways of opening the dialog. Only Escape differs: it closes the dialog
// from the menu but not at the start-up check.
void StartupTest::portDialogKeys_data() {
    QTest::addColumn<bool>("atStartup"); // opened by the start-up check: Abbrechen disabled
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("opensHelp");

    QTest::newRow("F1 from the menu") << false << int{Qt::Key_F1} << true << true;
    QTest::newRow("F1 at the start-up check") << true << int{Qt::Key_F1} << true << true;
    QTest::newRow("Escape from the menu") << false << int{Qt::Key_Escape} << false << false;
    QTest::newRow("Escape at the start-up check") << true << int{Qt::Key_Escape} << true << false;
}

void StartupTest::portDialogKeys() {
    QFETCH(bool, atStartup);
    QFETCH(int, key);
    QFETCH(bool, staysOpen);
    QFETCH(bool, opensHelp);

    // A stored port that is missing opens the dialog at the start.
    const QByteArray stored = atStartup ? "ttyS9" : "ttyS0";
    MainWindowFixture f(stored, {"ttyS0", "ttyS1"});
    bool opened = false;
    bool openAfterKey = false;
    // Captures by reference, which works because the dialog is opened and closed before this test
    // returns.
    const auto pressKey = [&](QWidget* modal) {
        opened = qobject_cast<TFrmSelectCom*>(modal) != nullptr;
        // The key goes where a person's would: the focused field of the
        // active window.
        modal->activateWindow();
        if (!QTest::qWaitForWindowActive(modal)) return;
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        // keyClick delivers the key before it returns, so the effect of Escape already shows here.
        // It must be read before close() hides the dialog in any case.
        openAfterKey = modal->isVisible();
        // The close box: ends the dialog without a change.
        modal->close();
    };
    // At the start FormCreate opens the dialog, so the handler must be waiting already. From the
    // menu it is armed after FormCreate, directly before the action.
    if (atStartup) WhenModalOpens(pressKey);
    QVERIFY(f.Main->FormCreate());
    if (!atStartup) {
        WhenModalOpens(pressKey);
        f.Main->findChild<QAction*>("ActSettings")->trigger();
    }

    QVERIFY(opened);
    QCOMPARE(openAfterKey, staysOpen);
    QUrl portHelp = QUrl::fromLocalFile(BinDir() + "/vexawork-help.html");
    portHelp.setFragment("context-800");
    QCOMPARE(f.Urls, opensHelp ? QList<QUrl>{portHelp} : QList<QUrl>());
    // Neither key may change the port. Even the missing ttyS9 stays, in the window and in the
    // file.
    QCOMPARE(f.Main->ComPort(), stored.toStdString());
    QCOMPARE(f.Settings.ReadUser("Mirel/VexaRead.conf").trimmed(), "COM=" + stored);
}

// Provides main() with an application object and runs the test class. The moc file follows because
// the class is declared in this source file and not in a header.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
