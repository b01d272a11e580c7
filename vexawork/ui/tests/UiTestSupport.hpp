// Helpers of the GUI tests: settings roots in a temporary directory, the
// shell context for a main window under test, dialogs that answer from a
// script, and driving a modal dialog once it is open.
#pragma once

#include "FrmMain.hpp"
#include "runlog/MessageSink.hpp"
#include "ShellContext.hpp"
#include "UiText.hpp"
#include "UserDialogs.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace vexa::uitest {

// The build's bin directory: the program, its language modules and the drivers.
QString BinDir();

// Both settings roots below one temporary directory.
class TestSettings {
public:
    TestSettings();
    QString Path() const { return dir_.path(); }
    RegistryRoots Roots() const;

    // A key file below a root, e.g. "Mirel/Paths.conf".
    void WriteMachine(const QString& keyFile, const QByteArray& text) const;
    void WriteUser(const QString& keyFile, const QByteArray& text) const;
    QByteArray ReadUser(const QString& keyFile) const;
    bool UserFileExists(const QString& keyFile) const;
    void RemoveUser(const QString& keyFile) const;

    // An existing directory below the temporary one.
    QString MakeDir(const QString& name) const;
    // The Paths key with four existing directories (archive, temp, log,
    // hex) and extra lines appended.
    void WriteStandardPaths(const QByteArray& extra = {}) const;
    QString DataDir(const QString& name) const { return Path() + "/data/" + name; }

private:
    QTemporaryDir dir_;
};

// Collects what an operation reports to the message list, as "code:text".
class CollectedMessages final : public MessageSink {
public:
    void AddMessage(int code, std::string_view text) override {
        Lines << QString::number(code) + ":" + ToQ(text);
    }
    QStringList Lines;
};

// Questions and boxes as a test sees them.
class ScriptedDialogs final : public UserDialogs {
public:
    struct Shown {
        QString Caption;
        QString Text;
        unsigned Buttons = 0;
        int HelpContext = 0;
        MessageKind Kind = MessageKind::Information;
    };

    void Script(std::vector<Answer> answers) { answers_.assign(answers.begin(), answers.end()); }
    // Runs inside each question, before it is answered.
    std::function<void()> OnAsk;

    Answer Ask(QWidget* parent, const QString& caption, const QString& question, unsigned buttons,
               int helpContext) override;
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageKind kind,
                     int helpContext) override;

    QList<Shown> Questions;
    QList<Shown> Messages;

private:
    std::deque<Answer> answers_;
};

// A context for a main window under test: the program is
// $VEXA_BIN_DIR/vexawork (its language modules and drivers), unless
// programFile says otherwise.
ShellContext TestContext(const TestSettings& settings, std::vector<std::string> ports,
                         ScriptedDialogs& dialogs, QList<QUrl>& openedUrls,
                         const QString& programFile = QString());

// A main window under test on the standard paths with a stored port, its
// scripted dialogs and the help addresses it opened. FormCreate is the
// test's to call.
struct MainWindowFixture {
    explicit MainWindowFixture(const QByteArray& storedCom = "ttyS0",
                               std::vector<std::string> ports = {"ttyS0"},
                               const QString& programFile = QString());

    TestSettings Settings;
    ScriptedDialogs Dialogs;
    QList<QUrl> Urls;
    std::unique_ptr<TFrmMain> Main;
};

// Calls action with the modal dialog as soon as one is open (from the
// event loop that shows it). Gives up after a bounded number of looks.
void WhenModalOpens(std::function<void(QWidget*)> action);

} // namespace vexa::uitest
