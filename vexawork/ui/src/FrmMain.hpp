// TFrmMain: the main window. Owns the settings read at start, the serial
// port list, the run log and the message list, and starts the operations
// from its actions.
#pragma once

#include "HelpFile.hpp"
#include "LanguageModules.hpp"
#include "MemoLines.hpp"
#include "OperationActions.hpp"
#include "OperationWindow.hpp"
#include "QtOperationHost.hpp"
#include "ReInit.hpp"
#include "runlog/MessageRouter.hpp"
#include "runlog/RunLog.hpp"
#include "settings/RegData.hpp"
#include "ShellContext.hpp"

#include <cstdint>
#include <memory>
#include <QMainWindow>
#include <QStringList>
#include <string>
#include <vector>

namespace Ui {
class TFrmMain;
}

namespace vexa {

class TFileVersionInfo;
class TFrmAbout;
class TFrmProgress;
class UserDialogs;

class TFrmMain final : public QMainWindow,
                       public Retranslatable,
                       public MessageSink,
                       private OperationWindow {
    Q_OBJECT

public:
    explicit TFrmMain(ShellContext context, QWidget* parent = nullptr);
    // FormDestroy: logs the end and closes the run log.
    ~TFrmMain() override;

    // The start-up: settings, language, run log, port check, path lines.
    // False after the fatal start error box; the program ends then.
    bool FormCreate();

    // The program entry creates the about box after the main window.
    void CreateAboutBox();

    // The reporting path: message list and run log by the code.
    void AddMessage(int code, std::string_view text) override;

    // The directory of the program file, ending in "/".
    const std::string& GetProgramDir() const { return context_.ProgramDir; }

    void SetLanguage(int32_t langId);
    void SaveLanguageSetting();
    void SaveComSetting();
    // The application came back from being minimised.
    void Restore();

    // The actions' handlers.
    void ActReadoutExecute();
    void ActSetExecute();
    void ActProgDLExecute();
    void ActSettingsExecute();
    void ActAboutExecute();
    void ActProgramEndExecute();
    void HelpContents1Execute();

    // The settings the operations read.
    const AppSettings& Settings() const { return settings_; }
    const std::string& ComPort() const { return settings_.ComPort; }
    int32_t LangId() const { return settings_.LangId; }
    bool StartupCheck() const { return startupCheck_; }
    const std::vector<std::string>& SerialPorts() const { return serialPorts_; }
    int LogHandle() const { return runLog_.LogHandle(); }

    QStringList MessageLines() const { return memoLines_.Lines(); }
    TFrmAbout* FrmAbout() const { return frmAbout_.get(); }
    TFrmProgress* FrmProgress() const { return host_.Progress(); }
    QtOperationHost& Host() { return host_; }
    const HelpViewer& Help() const { return help_; }
    const LanguageModuleInfo* LanguageModule() const { return language_.Current(); }

    void ReloadForm() override;

    // A termination signal arrived (TerminationSignals.hpp): cancel the
    // running operation, log the signal, close the window once idle.
    void EndBySignal(const QString& signalName);
    bool EndRequested() const { return endRequested_; }

protected:
    void changeEvent(QEvent* event) override;
    // The window does not close while an operation runs.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectActions();
    void StartRunTrace();
    void ReadRegData();
    void ApplyHiddenActions();
    void ShowSettingsProblems();
    void ShowPathLines();
    // The settings an operation runs with: the stored port resolved.
    AppSettings OperationSettings();
    void SetOperationRunning(bool running) override;
    // What the dialog-based operations need from the window.
    DialogFrontEndParts DialogFrontEnd();
    UserDialogs& Dialogs() const;

    // Read by the event handlers, which already run while the form is set
    // up: declared before ui_ so that they are initialised by then.
    bool restoreInstalled_ = false;
    bool operationRunning_ = false;
    bool endRequested_ = false;
    ShellContext context_;
    std::unique_ptr<Ui::TFrmMain> ui_;
    std::unique_ptr<UserDialogs> ownDialogs_;
    HelpViewer help_;
    AppSettings settings_;
    std::vector<std::string> serialPorts_;
    bool startupCheck_ = false;
    RunLog runLog_;
    MemoLines memoLines_;
    MessageRouter router_;
    QtOperationHost host_;
    LanguageSwitch language_;
    std::unique_ptr<TFrmAbout> frmAbout_;
};

} // namespace vexa
