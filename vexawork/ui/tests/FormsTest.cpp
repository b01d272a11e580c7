// The progress window as the core drives it, its cancel button and its
// minimise rule; the about box with its labels and hidden digits; the
// dialog template.
#include "binding/UserAbort.hpp"
#include "FrmAbout.hpp"
#include "FrmMain.hpp"
#include "FrmProgress.hpp"
#include "host/CurrentHost.hpp"
#include "OKBottomDlg.hpp"
#include "progress/ProgressDialog.hpp"
#include "QtOperationHost.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"
#include "version/FileInfo.hpp"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vexa;
using namespace vexa::uitest;

namespace {

// An operation's view of the Qt host: an owner window, the host and the
// core's progress dialog, which opens the progress window through it.
class ProgressFixture {
public:
    // The abort flag is reached through free functions, so it outlives any one fixture. It is
    // cleared on entry and again on exit; otherwise a test that clicks the cancel button could
    // make the first callback of the next test return -31.
    ProgressFixture() : host_(owner_, messages_, dialogs_), scope_(host_) { SetUserAbort(false); }
    ~ProgressFixture() { SetUserAbort(false); }

    QtOperationHost& Host() { return host_; }
    // Needs an open ProgressDialog on this host. Once the dialog has ended, Progress() is null and
    // must not be dereferenced here.
    TFrmProgress& Window() { return *host_.Progress(); }

private:
    // The order of these members matters. host_ is built from the three above it and scope_ from
    // host_; destruction runs backwards, so the scope ends before its host and the host before its
    // owner window.
    QWidget owner_;
    CollectedMessages messages_;
    ScriptedDialogs dialogs_;
    QtOperationHost host_;
    HostScope scope_;
};

// Hands over the address of its own copy of the counter, so nothing written through that pointer
// reaches the caller. The result is 0 while the operation may go on and -31 once the user has
// cancelled.
int32_t Callback(int32_t counter) {
    return ProgressProc(0, nullptr, &counter, nullptr);
}

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

private slots:
    void progressLayoutFollowsTheLabel();
    void progressShowsTheModel_data();
    void progressShowsTheModel();
    void cancelWhileNoCallbackRunsReachesTheNextCallback();
    void cancelHandledInsideACallbackCountsAtOnce();
    void minimisingTheProgressMinimisesTheApplication();
    void aboutBoxShowsTheVersionBlock();
    void aboutBoxDigits_data();
    void aboutBoxDigits();
    void dialogTemplateButtons();
};

void FormsTest::progressLayoutFollowsTheLabel() {
    TFrmProgress progress;
    const QRect label = progress.Label1()->geometry();
    QCOMPARE(label.width(), 609);
    // The label's left offset serves as the margin on both sides, and its top offset returns below
    // as the space under the button. Only the label's width is a fixed number; the other positions
    // are checked relative to it.
    QCOMPARE(progress.width(), label.width() + 2 * label.left());
    QCOMPARE(progress.ProgressBar1()->x(), label.left());
    QCOMPARE(progress.ProgressBar1()->width(), label.width());
    const QRect button = progress.Button1()->geometry();
    QCOMPARE(progress.height(), button.top() + button.height() + label.top());
    // 609 plus twice the margin is odd, so a button of even width cannot sit exactly in the
    // middle. The integer division then leaves the smaller half on the left.
    QCOMPARE(button.left(), (progress.width() - button.width()) / 2);
    QCOMPARE(progress.Button1()->text(), QStringLiteral("Abbruch"));
    QCOMPARE(progress.ProgressBar1()->maximum(), 100);
}

void FormsTest::progressShowsTheModel_data() {
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("firstMode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("counters"); // one callback each
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("maximum");

    // The bar shows the counter modulo 100, here 130 - 100 = 30, while the label gets the full
    // 130.
    QTest::newRow("driver counter 130 wraps at 100")
        << "Verbindungsaufbau zum Vexa" << static_cast<int>(pmText) << "Lesen Archiv 2, Datenblock %d"
        << static_cast<int>(pmDriverCount) << QList<int>{130} << "Lesen Archiv 2, Datenblock 130" << 30
        << 100;
    // With pmSetMax the text is not shown: it carries the new maximum as a number. The label of
    // the first step therefore stays, and without a callback the position is still 0.
    QTest::newRow("maximum 250, label kept")
        << "Programm übertragen" << static_cast<int>(pmText) << "250" << static_cast<int>(pmSetMax)
        << QList<int>{} << "Programm übertragen" << 0 << 250;
    // pmCount counts the callbacks and not the values they bring: three calls with counter 0 move
    // the bar to 3.
    QTest::newRow("counting without text keeps the label")
        << "Lesen der allgemeinen Archivinformationen" << static_cast<int>(pmText) << ""
        << static_cast<int>(pmCount) << QList<int>{0, 0, 0} << "Lesen der allgemeinen Archivinformationen"
        << 3 << 100;
    // The count of calls also fills the template, so two callbacks with counter 0 give "Block 2"
    // and position 2.
    QTest::newRow("counting with a template shows the count")
        << "Lesen der allgemeinen Gerätedaten" << static_cast<int>(pmText) << "Block %d"
        << static_cast<int>(pmCount) << QList<int>{0, 0} << "Block 2" << 2 << 100;
}

void FormsTest::progressShowsTheModel() {
    QFETCH(QString, firstText);
    QFETCH(int, firstMode);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QList<int>, counters);
    QFETCH(QString, label);
    QFETCH(int, position);
    QFETCH(int, maximum);

    ProgressFixture fixture;
    // Opens the progress window through the host. The dialog has to live until the last check,
    // because the window goes away with it.
    ProgressDialog dialog(fixture.Host(), "Auslesen Vexa");
    QVERIFY(fixture.Host().Progress() != nullptr);
    QVERIFY(fixture.Window().isVisible());
    QCOMPARE(fixture.Window().windowTitle(), QStringLiteral("Auslesen Vexa"));
    // The first step puts a known text into the label, so that the second one can show whether its
    // mode replaces or keeps it.
    dialog.ShowStep(FromQ(firstText), static_cast<ProgressMode>(firstMode));
    dialog.ShowStep(FromQ(text), static_cast<ProgressMode>(mode));
    for (const int counter : counters)
        QCOMPARE(Callback(counter), 0);

    QCOMPARE(fixture.Window().Label1()->text(), label);
    QCOMPARE(fixture.Window().ProgressBar1()->value(), position);
    QCOMPARE(fixture.Window().ProgressBar1()->maximum(), maximum);
}

void FormsTest::cancelWhileNoCallbackRunsReachesTheNextCallback() {
    ProgressFixture fixture;
    {
        // The inner block ends the dialog before the fixture, so that the closing of the window
        // can be checked on a host that still exists.
        ProgressDialog dialog(fixture.Host(), "Werte im Vexa setzen");
        dialog.ShowStep("Verbindungsaufbau zum Vexa", pmTimed);
        // Shows that nothing is cancelled yet; the -31 further down can then only come from the
        // click.
        QCOMPARE(Callback(0), 0);
        QTest::mouseClick(fixture.Window().Button1(), Qt::LeftButton);
        QVERIFY(UserAbort());
        // The button asks only; the window stays until the operation ends.
        QVERIFY(fixture.Window().isVisible());
        // Reporting the cancel does not use it up: IdleProc, called straight afterwards, still
        // answers -31.
        QCOMPARE(Callback(0), -31);
        QCOMPARE(IdleProc(), -31);
    }
    QVERIFY(fixture.Host().Progress() == nullptr);
}

void FormsTest::cancelHandledInsideACallbackCountsAtOnce() {
    ProgressFixture fixture;
    ProgressDialog dialog(fixture.Host(), "Auslesen Vexa");
    dialog.ShowStep("Lesen Archiv 1, Datenblock %d", pmDriverCount);
    QPushButton* button = fixture.Window().Button1();
    // Queued: the click is handled only when the callback processes input.
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    // Queueing alone must not set the flag. If it were set here, the test would repeat the case of
    // a click between two callbacks.
    QVERIFY(!UserAbort());
    // The callback that handles the click returns -31 itself instead of leaving it to the next
    // one. It still shows its counter, so the label ends at block 7.
    QCOMPARE(Callback(7), -31);
    QCOMPARE(fixture.Window().Label1()->text(), QStringLiteral("Lesen Archiv 1, Datenblock 7"));
}

void FormsTest::minimisingTheProgressMinimisesTheApplication() {
    MainWindowFixture f;
    QVERIFY(f.Main->FormCreate());
    f.Main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Main.get()));
    // Makes the main window's own host the current one, so the progress window opened below
    // belongs to the application that has to follow it.
    HostScope scope(f.Main->Host());
    ProgressDialog dialog(f.Main->Host(), "Auslesen Vexa");
    TFrmProgress* progress = f.Main->FrmProgress();
    QVERIFY(progress != nullptr);

    // The progress window is hidden and not left minimised by itself; the main window alone stands
    // for the minimised application.
    progress->setWindowState(Qt::WindowMinimized);
    QVERIFY(f.Main->isMinimized());
    QVERIFY(!progress->isVisible());

    // The application comes back: the restore handler brings the window too.
    f.Main->setWindowState(Qt::WindowNoState);
    QVERIFY(!f.Main->isMinimized());
    // Polls instead of checking once, since the window may come back only after further events
    // have been processed.
    QTRY_VERIFY(progress->isVisible());
    QVERIFY(!progress->isMinimized());
}

void FormsTest::aboutBoxShowsTheVersionBlock() {
    const TFileVersionInfo version(FromQ(BinDir() + "/vexawork"));
    // Guards the comparisons below: with an empty version the label check would pass without
    // showing that a version was read.
    QVERIFY(!version.FileVersion().empty());
    TFrmAbout about(nullptr, version);
    QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(about.findChild<QLabel*>("ProductName")->text(), ToQ(version.FileDescription()));
    QCOMPARE(about.findChild<QLabel*>("Version")->text(), "Version " + ToQ(version.FileVersion()));
    QCOMPARE(about.findChild<QLabel*>("Copyright")->text(), ToQ(version.LegalCopyright()));
    QCOMPARE(about.findChild<QLabel*>("Comments")->text(), ToQ(version.Comments()));

    // A file without a version block: the version label shows its word only.
    const TFileVersionInfo none(FromQ(BinDir() + "/vexawork-help.html"));
    TFrmAbout empty(nullptr, none);
    QCOMPARE(empty.findChild<QLabel*>("Version")->text(), QStringLiteral("Version "));
    QCOMPARE(empty.findChild<QLabel*>("ProductName")->text(), QString());
}

void FormsTest::aboutBoxDigits_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("toButton"); // typed while the OK button has the focus
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("digitCount");

    // The fourth digit completes the entry: the box closes as accepted, keeps the number as its
    // request and starts counting digits from 0 again.
    QTest::newRow("1033") << "1033" << false << true << 1033 << 0;
    QTest::newRow("1x033, x ignored") << "1x033" << false << true << 1033 << 0;
    // A request of 0 is also what an unfinished entry reports, so only the closed box tells this
    // row from the next.
    QTest::newRow("four zeros") << "0000" << false << true << 0 << 0;
    // The letter neither counts nor resets the entry: 1 and 0 make two digits, and the box waits
    // for more.
    QTest::newRow("two digits only") << "1a0" << false << false << 0 << 2;
    QTest::newRow("seen before the button") << "1031" << true << true << 1031 << 0;
}

void FormsTest::aboutBoxDigits() {
    QFETCH(QString, keys);
    QFETCH(bool, toButton);
    QFETCH(bool, closed);
    QFETCH(int, request);
    QFETCH(int, digitCount);

    const TFileVersionInfo version(FromQ(BinDir() + "/vexawork"));
    TFrmAbout about(nullptr, version);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The cast gives both branches the type QWidget*; the two pointer types have no common type of
    // their own.
    QWidget* target = toButton ? about.findChild<QPushButton*>("OKButton") : static_cast<QWidget*>(&about);
    QTest::keyClicks(target, keys);

    QCOMPARE(!about.isVisible(), closed);
    // The result says something only after the box has closed. The braces turn the enumerator into
    // an int, since QCOMPARE wants both sides of one type.
    if (closed) QCOMPARE(about.result(), int{QDialog::Accepted});
    QCOMPARE(about.LanguageRequest(), request);
    QCOMPARE(about.DigitCount(), digitCount);
}

void FormsTest::dialogTemplateButtons() {
    TOKBottomDlg dialog;
    auto* ok = dialog.findChild<QPushButton*>("OKBtn");
    auto* cancel = dialog.findChild<QPushButton*>("CancelBtn");
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));

    dialog.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    // The same dialog is used again after it was accepted, so Escape has to turn the earlier
    // result into Rejected.
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int{QDialog::Rejected});
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(FormsTest)
#include "FormsTest.moc"
