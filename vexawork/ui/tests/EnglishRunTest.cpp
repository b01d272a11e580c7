// An English session with the program: LANGID=1033 at start, the demo Vexa
// read out (with the delete question of the debug mode), its values set and
// a program loaded, through the real message boxes and dialogs, answered as
// a person would. Every text shown on the way must be English.
#include "FrmMain.hpp"
#include "FrmSelectHexFile.hpp"
#include "FrmSetVexa.hpp"
#include "GermanText.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"
#include "UiTestSupport.hpp"
#include "UiText.hpp"

#include <functional>
#include <map>
#include <memory>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <set>
#include <stdexcept>

using namespace vexa;
using namespace vexa::uitest;

namespace {

// The one program offered for the download.
const QByteArray kProgramLine = ":00000001FF";

void CopyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy " + from.toStdString());
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Every text a person sees, by the class of the window that showed it: a
// window's texts when it is shown, a label's text each time it is painted
// (the progress window's line changes while the window is open) and a
// window's title when it changes.
class ShownTexts final : public QObject {
public:
    ShownTexts() { QApplication::instance()->installEventFilter(this); }
    ~ShownTexts() override { QApplication::instance()->removeEventFilter(this); }
    ShownTexts(const ShownTexts&) = delete;
    ShownTexts& operator=(const ShownTexts&) = delete;

    // Called from the event loop once a window is shown (a modal one then
    // waits for its answer).
    std::function<void(QWidget*)> OnShown;

    // Numbers are kept as "#": the progress line would repeat once per
    // data block.
    void Add(const QWidget* window, const QString& text) {
        static const QRegularExpression kNumber(QStringLiteral("[0-9]+"));
        if (!text.trimmed().isEmpty())
            byWindow_[window->metaObject()->className()].insert(
                QString(text).replace(kNumber, QStringLiteral("#")));
    }

    void AddWindow(const QWidget* window) {
        Add(window, window->windowTitle());
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window)) Add(window, label->text());
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(window)) Add(window, button->text());
        for (const QGroupBox* group : window->findChildren<QGroupBox*>())
            if (group->isVisibleTo(window)) Add(window, group->title());
        for (const QMenu* menu : window->findChildren<QMenu*>())
            Add(window, menu->title());
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (!action->isVisible()) continue;
            Add(window, action->text());
            Add(window, action->toolTip());
        }
    }

    // "class: text" lines of every text shown.
    QString AllLines() const {
        QString lines;
        for (const auto& [window, texts] : byWindow_)
            for (const QString& text : texts)
                lines += window + ": " + QString(text).replace(u'\r', u' ').replace(u'\n', u' ') + "\n";
        return lines;
    }
    std::set<QString> Windows() const {
        std::set<QString> windows;
        for (const auto& [window, texts] : byWindow_)
            windows.insert(window);
        return windows;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        if (event->type() == QEvent::Show && widget->isWindow()) {
            AddWindow(widget);
            if (OnShown) QTimer::singleShot(0, widget, [this, widget] { OnShown(widget); });
        } else if (event->type() == QEvent::Paint) {
            if (const auto* label = qobject_cast<QLabel*>(widget)) Add(label->window(), label->text());
        } else if (event->type() == QEvent::WindowTitleChange && widget->isWindow() && widget->isVisible()) {
            Add(widget, widget->windowTitle());
        }
        return false;
    }

private:
    std::map<QString, std::set<QString>> byWindow_;
};

// A person who agrees to everything: Yes or OK in every box, the values as
// the Vexa has them, the first program offered.
void AnswerAsAPerson(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        for (QAbstractButton* button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole) {
                button->click();
                return;
            }
        }
    } else if (auto* setVexa = qobject_cast<TFrmSetVexa*>(window)) {
        setVexa->accept();
    } else if (auto* choice = qobject_cast<TFrmSelectHexFile*>(window)) {
        choice->ListBox1()->setCurrentRow(0);
        choice->accept();
    }
}

} // namespace

class EnglishRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextOfASessionIsEnglish();
};

void EnglishRunTest::initTestCase() {
    for (const char* file : {"/serdrv32.so", "/protdrv32.so", "/vexasim", "/vexawork.ENU"})
        if (!QFileInfo::exists(BinDir() + file)) QSKIP(qPrintable(BinDir() + file + " not built"));
}

void EnglishRunTest::everyTextOfASessionIsEnglish() {
    testsupport::SimulatorProcess vexa(testsupport::ScenarioPath("demo.json"));
    TestSettings settings;
    settings.WriteStandardPaths();
    settings.WriteUser("Mirel/VexaRead.conf", "COM=" + QByteArray::fromStdString(vexa.LinkPath()) + "\n");
    settings.WriteUser("Mirel.conf", "LANGID=1033\n");
    // The program's directory: the built drivers, the shipped archive
    // definitions and the debug marker, which adds the delete question.
    const QString programDir = settings.MakeDir("program");
    for (const char* driver : {"/serdrv32.so", "/protdrv32.so"})
        QVERIFY(QFile::link(BinDir() + driver, programDir + driver));
    CopyFile(QStringLiteral(VEXA_SHIPPED_ARCHIVDEF), programDir + "/ARCHIV.DEF");
    WriteFile(programDir + "/DEBUG.RO", {});
    // The debug mode also leaves its archive information dumps (*.AI) in
    // the working directory.
    const QString workingDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(settings.MakeDir("work")));
    const std::shared_ptr<void> restoreWorkingDir(nullptr,
                                                  [workingDir](void*) { QDir::setCurrent(workingDir); });
    WriteFile(settings.DataDir("hex") + "/V2.PDC", "Vexa-20 V 2.0,V2.HEX\r\n");
    WriteFile(settings.DataDir("hex") + "/V2.HEX", kProgramLine + "\r\n");

    ScriptedDialogs unused;
    QList<QUrl> urls;
    ShellContext context = TestContext(settings, {vexa.LinkPath()}, unused, urls);
    context.ProgramDir = FromQ(programDir) + "/";
    context.Dialogs = nullptr; // the program's own message boxes
    ShownTexts shown;
    shown.OnShown = AnswerAsAPerson;
    TFrmMain main(std::move(context));
    QVERIFY(main.FormCreate());
    QCOMPARE(main.LangId(), 1033);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    for (const char* action : {"ActReadout", "ActSet", "ActProgDL"})
        main.findChild<QAction*>(action)->trigger();

    // The session went all the way: four loggers deleted, the values read
    // and the connection ended, the program sent and answered.
    const std::vector<std::string> journal = vexa.WaitForJournalPrefix("DOWNLOAD-ANSWER");
    int deleted = 0;
    for (const std::string& line : journal)
        if (line.rfind("DELETE ", 0) == 0) ++deleted;
    QCOMPARE(deleted, 4);
    QVERIFY(testsupport::HasLineStartingWith(journal, "DOWNLOAD " + kProgramLine.toStdString()));
    const std::set<QString> windows = shown.Windows();
    for (const char* window : {"vexa::TFrmMain", "vexa::TFrmProgress", "QMessageBox", "vexa::TFrmSetVexa",
                               "vexa::TFrmSelectHexFile"})
        QVERIFY2(windows.count(window) == 1, window);

    const QString texts = shown.AllLines() + "vexa::TFrmMain message list: " +
                          main.MessageLines().join("\nvexa::TFrmMain message list: ") + "\n";
    // Qt Test cuts long failure messages: the whole list goes to the log.
    const std::string german = testsupport::LinesWithGerman(FromQ(texts));
    if (!german.empty()) qInfo().noquote() << "German in the English session:\n" << ToQ(german);
    QVERIFY2(german.empty(), "German in the English session (the lines are listed above)");
}

QTEST_MAIN(EnglishRunTest)
#include "EnglishRunTest.moc"
