/*
 * Lets the main window run in a test without the user's own settings, real ports, message boxes or
 * a browser. TestSettings keeps machine and user settings as files below a temporary directory,
 * and TestContext joins them with a fixed port list, the scripted dialogs and a URL recorder into
 * the context the window is built from. MainWindowFixture does both steps in the needed order,
 * files first and window second. WhenModalOpens is armed before a blocking dialog opens and acts
 * on it from inside the dialog's event loop.
 */
#include "UiTestSupport.hpp"

#include "TestFiles.hpp"
#include "UiText.hpp"
#include "vexa/common/PortPath.hpp"

#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

namespace vexa::uitest {
namespace {

// Creates missing parent directories and replaces an existing file. Any failure throws, so a test
// cannot go on with settings that were never written.
void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

QString BinDir() {
    return QString::fromStdString(testsupport::BinDir());
}

TestSettings::TestSettings() {
    if (!dir_.isValid()) throw std::runtime_error("no temporary directory");
    QDir().mkpath(Path() + "/machine");
    QDir().mkpath(Path() + "/user");
}

RegistryRoots TestSettings::Roots() const {
    return {FromQ(Path() + "/machine"), FromQ(Path() + "/user")};
}

void TestSettings::WriteMachine(const QString& keyFile, const QByteArray& text) const {
    Write(Path() + "/machine/" + keyFile, text);
}

void TestSettings::WriteUser(const QString& keyFile, const QByteArray& text) const {
    Write(Path() + "/user/" + keyFile, text);
}

// A missing file and an empty one look the same here; UserFileExists tells them apart.
QByteArray TestSettings::ReadUser(const QString& keyFile) const {
    QFile file(Path() + "/user/" + keyFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool TestSettings::UserFileExists(const QString& keyFile) const {
    return QFileInfo::exists(Path() + "/user/" + keyFile);
}

void TestSettings::RemoveUser(const QString& keyFile) const {
    QFile::remove(Path() + "/user/" + keyFile);
}

QString TestSettings::MakeDir(const QString& name) const {
    const QString path = Path() + "/" + name;
    QDir().mkpath(path);
    return path;
}

// Creates the four directories as well, so the paths pass a check for existence. The text in extra
// comes after the standard lines.
void TestSettings::WriteStandardPaths(const QByteArray& extra) const {
    QByteArray text;
    for (const char* name : {"archive", "temp", "log", "hex"})
        QDir().mkpath(DataDir(QString::fromLatin1(name)));
    text += "ARCPATH=" + DataDir("archive").toUtf8() + "\n";
    text += "TEMPPATH=" + DataDir("temp").toUtf8() + "\n";
    text += "LOGPATH=" + DataDir("log").toUtf8() + "\n";
    text += "HEXPATH=" + DataDir("hex").toUtf8() + "\n";
    WriteMachine("Mirel/Paths.conf", text + extra);
}

Answer ScriptedDialogs::Ask(QWidget*, const QString& caption, const QString& question, unsigned buttons,
                            int helpContext) {
    // Recorded before OnAsk runs, so the callback can already look at the question.
    Questions.append({caption, question, buttons, helpContext, MessageKind::Information});
    if (OnAsk) OnAsk();
    // Answers are used up in order; once none is left, further questions get Cancel instead of
    // blocking.
    if (answers_.empty()) return Answer::Cancel;
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& caption, const QString& text, MessageKind kind,
                                  int helpContext) {
    Messages.append({caption, text, 0, helpContext, kind});
}

MainWindowFixture::MainWindowFixture(const QByteArray& storedCom, std::vector<std::string> ports,
                                     const QString& programFile) {
    // The files must be there before the window is built and started.
    Settings.WriteStandardPaths();
    Settings.WriteUser("Mirel/VexaRead.conf", "COM=" + storedCom + "\n");
    Main = std::make_unique<TFrmMain>(TestContext(Settings, std::move(ports), Dialogs, Urls, programFile));
}

// The context refers to dialogs and openedUrls without copying them, so both must outlive the
// window that uses it.
ShellContext TestContext(const TestSettings& settings, std::vector<std::string> ports,
                         ScriptedDialogs& dialogs, QList<QUrl>& openedUrls, const QString& programFile) {
    ShellContext context;
    context.ProgramFile = programFile.isEmpty() ? BinDir() + "/vexawork" : programFile;
    context.ProgramDir = FromQ(BinDir()) + "/";
    context.Roots = settings.Roots();
    std::vector<std::string> devices;
    for (const std::string& port : ports)
        devices.push_back(vexa::PortDevicePath(port));
    // The list is copied into the function, since devices ends with this call while the window
    // asks for ports later.
    context.Ports = {[devices] { return devices; }, FromQ(settings.Path() + "/no-registrations"), {}};
    context.Dialogs = &dialogs;
    context.OpenUrl = [&openedUrls](const QUrl& url) {
        openedUrls.append(url);
        return true;
    };
    return context;
}

namespace {

// The action is shared because each try is a new timer call that must keep it alive.
void LookForModal(const std::shared_ptr<std::function<void(QWidget*)>>& action, int triesLeft) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        (*action)(modal);
        return;
    }
    // Tries again every 10 ms without blocking the event loop. After the last try it gives up
    // silently, so the caller has to check whether its action ran.
    if (triesLeft > 0) QTimer::singleShot(10, [action, triesLeft] { LookForModal(action, triesLeft - 1); });
}

} // namespace

void WhenModalOpens(std::function<void(QWidget*)> action) {
    auto shared = std::make_shared<std::function<void(QWidget*)>>(std::move(action));
    // Nothing runs until an event loop does, usually the dialog's own. 3000 tries at 10 ms allow
    // about 30 seconds.
    QTimer::singleShot(0, [shared] { LookForModal(shared, 3000); });
}

} // namespace vexa::uitest
