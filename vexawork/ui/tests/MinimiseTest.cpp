// Minimising while an operation runs, under a real X server with a window
// manager (run by WithWindowManager.sh): the whole program goes to the
// task bar, stays there, and comes back with its progress window.
#include "FrmMain.hpp"
#include "FrmProgress.hpp"
#include "UiTestSupport.hpp"

#include <QProcess>
#include <QTest>
#include <QWindow>

using namespace vexa;
using namespace vexa::uitest;

namespace {

// Each wait ends with the event it waits for; the bound only stops a test
// that would hang. An X server and a window manager beside a loaded machine
// answer slowly (seconds, not milliseconds), so it is generous.
constexpr int kPatienceMs = 60000;

bool Minimised(const QWidget* widget) {
    return widget->windowHandle() != nullptr && widget->windowHandle()->windowState() == Qt::WindowMinimized;
}

// A window manager handles requests in the order they arrive: once a window
// mapped after the minimising is on screen, a bounce back from the earlier
// requests would have happened already.
bool RoundTripThroughWindowManager() {
    QWidget probe;
    probe.resize(40, 40);
    probe.show();
    return QTest::qWaitForWindowExposed(&probe, kPatienceMs);
}

} // namespace

class MinimiseTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void minimisingDuringAnOperationMinimisesTheProgram_data();
    void minimisingDuringAnOperationMinimisesTheProgram();
};

void MinimiseTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (WithWindowManager.sh)");
}

void MinimiseTest::minimisingDuringAnOperationMinimisesTheProgram_data() {
    QTest::addColumn<bool>("fromProgress");
    QTest::newRow("minimise box of the progress window") << true;
    QTest::newRow("minimise box of the main window") << false;
}

void MinimiseTest::minimisingDuringAnOperationMinimisesTheProgram() {
    QFETCH(bool, fromProgress);
    MainWindowFixture f;
    QVERIFY(f.Main->FormCreate());
    f.Main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Main.get(), kPatienceMs));
    f.Main->Host().OpenProgress("Auslesen Vexa");
    TFrmProgress* progress = f.Main->FrmProgress();
    QVERIFY(QTest::qWaitForWindowExposed(progress, kPatienceMs));

    // A request to the window manager, as a task bar sends it; the window
    // learns of it only from the window manager's answer, as after a click
    // on its minimise box.
    (fromProgress ? static_cast<QWidget*>(progress) : f.Main.get())->windowHandle()->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(Minimised(f.Main.get()) && !progress->isVisible(), kPatienceMs);
    QVERIFY(RoundTripThroughWindowManager());
    QVERIFY2(Minimised(f.Main.get()), "the main window came back by itself");
    QVERIFY2(!progress->isVisible(), "the progress window came back by itself");

    // The person brings the program back from the task bar: the progress
    // window returns, not minimised, and the program stays up.
    QCOMPARE(QProcess::execute("xdotool", {"windowactivate", QString::number(f.Main->winId())}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Minimised(f.Main.get()) && progress->isVisible(), kPatienceMs);
    QVERIFY(QTest::qWaitForWindowExposed(progress, kPatienceMs));
    QVERIFY(RoundTripThroughWindowManager());
    QVERIFY(!Minimised(f.Main.get()));
    QVERIFY(!Minimised(progress));
    f.Main->Host().CloseProgress();
}

QTEST_MAIN(MinimiseTest)
#include "MinimiseTest.moc"
