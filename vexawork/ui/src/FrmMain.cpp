#include "FrmMain.hpp"

#include "binding/RunTrace.hpp"
#include "FrmAbout.hpp"
#include "FrmProgress.hpp"
#include "FrmSelectCom.hpp"
#include "OperationActions.hpp"
#include "ports/UsbSerialAdapters.hpp"
#include "readout/VexaReadOut.hpp"
#include "Resources.hpp"
#include "settings/DirectoryProblems.hpp"
#include "TerminationSignals.hpp"
#include "ui_FrmMain.h"
#include "UiText.hpp"
#include "UserDialogs.hpp"
#include "version/Globals.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace vexa {
namespace {

std::unique_ptr<Ui::TFrmMain> CreateUi(QMainWindow* window) {
    InitVexaUiResources();
    auto ui = std::make_unique<Ui::TFrmMain>();
    ui->setupUi(window);
    return ui;
}

HelpViewer::UrlOpener UrlOpenerOf(const ShellContext& context) {
    if (context.OpenUrl) return context.OpenUrl;
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

} // namespace

TFrmMain::TFrmMain(ShellContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)), ui_(CreateUi(this)),
      ownDialogs_(std::make_unique<QtDialogs>([this](int helpContext) { help_.ShowContext(helpContext); })),
      help_(ToQ(context_.ProgramDir), UrlOpenerOf(context_)), memoLines_(ui_->Memo1),
      router_(&memoLines_, &runLog_), host_(*this, *this, Dialogs()) {
    // The tool buttons carry the names the program uses for them.
    if (QWidget* button = ui_->ToolBar1->widgetForAction(ui_->ActReadout))
        button->setObjectName("ToolButton2");
    if (QWidget* button = ui_->ToolBar1->widgetForAction(ui_->ActSet)) button->setObjectName("ToolButton1");
    // The path lines line up their colons.
    ui_->Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ConnectActions();
    if (TerminationSignals* termination = TerminationSignals::Installed())
        connect(termination, &TerminationSignals::Received, this, &TFrmMain::EndBySignal);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { help_.ShowContext(kHelpMainWindow); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmMain::~TFrmMain() {
    // FormDestroy.
    frmAbout_.reset();
    AddMessage(MSG_LOG_ONLY, FromQ(tr("Programmende")));
    runLog_.Close();
}

UserDialogs& TFrmMain::Dialogs() const {
    return context_.Dialogs != nullptr ? *context_.Dialogs : *ownDialogs_;
}

void TFrmMain::ConnectActions() {
    connect(ui_->ActReadout, &QAction::triggered, this, &TFrmMain::ActReadoutExecute);
    connect(ui_->ActSet, &QAction::triggered, this, &TFrmMain::ActSetExecute);
    connect(ui_->ActProgDL, &QAction::triggered, this, &TFrmMain::ActProgDLExecute);
    connect(ui_->ActSettings, &QAction::triggered, this, &TFrmMain::ActSettingsExecute);
    connect(ui_->ActAbout, &QAction::triggered, this, &TFrmMain::ActAboutExecute);
    connect(ui_->ActProgramEnd, &QAction::triggered, this, &TFrmMain::ActProgramEndExecute);
    connect(ui_->HelpContents1, &QAction::triggered, this, &TFrmMain::HelpContents1Execute);
}

bool TFrmMain::FormCreate() {
    settings_ = AppSettings{};
    serialPorts_ = GetSerialInterfaces(context_.Ports);
    try {
        ReadRegData();
    } catch (const std::exception& e) {
        Dialogs().ShowMessage(this, windowTitle(), ToQ(InitErrorText(e.what())), MessageKind::Error, 0);
        return false;
    }
    if (settings_.LangId == 0) settings_.LangId = SystemDefaultLangId();
    SetLanguage(settings_.LangId);

    // A log that cannot be opened is no error, but the person learns that
    // this run leaves no record.
    const std::string logFile = RunLogFileName(settings_.LogPath, Now());
    const bool logOpen = runLog_.OpenLogFile(logFile);
    const TFileVersionInfo& version =
        context_.VersionInfo != nullptr ? *context_.VersionInfo : ProgramVersionInfo();
    AddMessage(MSG_LOG_ONLY, FromQ(FormatText(tr("Programmstart %s V %s"),
                                              {FromQ(VersionBlockText(version.FileDescription())),
                                               version.FileVersion()})));
    memoLines_.Clear();
    // A log that fills up later (disk full, file size limit) is told too.
    runLog_.SetWriteFailureReport([this](const std::string& warning) { memoLines_.AddLine(warning); });
    if (runLog_.LostLines() > 0)
        AddMessage(MSG_MEMO_ONLY, RunLogLostLinesWarning(runLog_.FileName(), runLog_.LostLines()));
    // A fault of the settings is shown with its remedy among the path lines.
    if (!logOpen && !LogDirectoryProblem(settings_, context_.Roots))
        AddMessage(MSG_MEMO_ONLY, RunLogWarning(logFile, runLog_.OpenError()));
    restoreInstalled_ = true;
    StartRunTrace();

    startupCheck_ = true;
    // A stable USB name whose link is missing is no reason to ask when its
    // adapter is there under another name.
    const PortResolution resolution = ResolvePortName(settings_.ComPort);
    if (std::find(serialPorts_.begin(), serialPorts_.end(), settings_.ComPort) == serialPorts_.end() &&
        resolution.Port == settings_.ComPort)
        ActSettingsExecute();
    else if (!resolution.Notice.empty())
        AddMessage(0, resolution.Notice);
    startupCheck_ = false;

    ShowPathLines();
    return true;
}

void TFrmMain::StartRunTrace() {
    // TRACEFILE: support asked for a trace of the line; every driver load of
    // this run appends its session to that file.
    const std::string trace = ReadRunTraceSetting(context_.Roots);
    if (trace.empty()) return;
    try {
        PrepareRunTrace(trace);
        AddMessage(MSG_MEMO_ONLY,
                   Format(Tr("Driver", "Die Schnittstelle wird mitgeschnitten in '%s'"), {trace}));
    } catch (const ERunTrace& e) {
        AddMessage(MSG_MEMO_ONLY, e.what());
    }
}

void TFrmMain::ReadRegData() {
    settings_ = vexa::ReadRegData(context_.Roots);
    ApplyHiddenActions();
}

void TFrmMain::ApplyHiddenActions() {
    // Hidden for the whole run: menu item and tool button disappear.
    if (settings_.Hidden.ActReadout) ui_->ActReadout->setVisible(false);
    if (settings_.Hidden.ActProgDL) ui_->ActProgDL->setVisible(false);
}

void TFrmMain::ShowPathLines() {
    AddMessage(MSG_MEMO_ONLY, FromQ(tr("Pfadinformationen")));
    if (!settings_.TempPath.empty() && !settings_.ArcPath.empty()) {
        AddMessage(MSG_MEMO_ONLY,
                   FromQ(FormatText(tr("Pfad für temporäre Dateien  : %s"), {settings_.TempPath})));
        AddMessage(MSG_MEMO_ONLY,
                   FromQ(FormatText(tr("Pfad für Archiv-Dateien     : %s"), {settings_.ArcPath})));
    }
    if (!settings_.HexPath.empty())
        AddMessage(MSG_MEMO_ONLY,
                   FromQ(FormatText(tr("Pfad für Vexa-Programm-Dateien: %s"), {settings_.HexPath})));
    ShowSettingsProblems();
    AddMessage(MSG_MEMO_ONLY, "");
}

void TFrmMain::ShowSettingsProblems() {
    // A hidden action or a missing log alone does not tell the person what to fix.
    if (settings_.Hidden.ActReadout)
        for (const std::string& problem : ReadoutDirectoryProblems(settings_, context_.Roots))
            AddMessage(MSG_MEMO_ONLY, FromQ(FormatText(tr("Vexa auslesen nicht möglich: %s"), {problem})));
    if (settings_.Hidden.ActProgDL)
        for (const std::string& problem : DownloadDirectoryProblems(settings_, context_.Roots))
            AddMessage(MSG_MEMO_ONLY,
                       FromQ(FormatText(tr("Programm in Vexa laden nicht möglich: %s"), {problem})));
    if (const std::optional<std::string> problem = LogDirectoryProblem(settings_, context_.Roots))
        AddMessage(MSG_MEMO_ONLY, FromQ(FormatText(tr("Kein Tagesprotokoll: %s"), {*problem})));
}

void TFrmMain::CreateAboutBox() {
    if (frmAbout_) return;
    const TFileVersionInfo& version =
        context_.VersionInfo != nullptr ? *context_.VersionInfo : ProgramVersionInfo();
    frmAbout_ = std::make_unique<TFrmAbout>(this, version);
}

void TFrmMain::AddMessage(int code, std::string_view text) {
    router_.AddMessage(code, text);
}

void TFrmMain::SetLanguage(int32_t langId) {
    std::unique_ptr<LanguageModuleInfo> module = LoadLanguageModule(context_.ProgramFile, langId);
    if (!module) return; // no module for the locale: nothing changes
    language_.Install(std::move(module));
    // System texts inside the messages ("Keine Berechtigung") follow the
    // language of the messages.
    if (const std::string localeName = SystemTextLocaleName(langId); !localeName.empty())
        SetSystemTextLocale(localeName);

    settings_.LangId = langId;
    SaveLanguageSetting();
    help_.SetFileName(tr("vexawork-help.html"));

    const QRect place = geometry();
    const QStringList lines = memoLines_.Lines();
    ReloadAllForms();
    setGeometry(place);
    memoLines_.SetLines(lines);
}

void TFrmMain::SaveLanguageSetting() {
    try {
        WriteLangIdSetting(settings_.LangId, context_.Roots);
    } catch (const std::exception&) {
        Dialogs().ShowMessage(this, tr("Einstellungen - Sprache"),
                              tr("Die Spracheinstellung konnte nicht in der Registry gespeichert werden!"),
                              MessageKind::Information, 0);
    }
}

void TFrmMain::SaveComSetting() {
    try {
        WriteComSetting(settings_.ComPort, context_.Roots);
    } catch (const std::exception&) {
        Dialogs().ShowMessage(this, tr("Einstellungen - Schnittstelle"),
                              tr("Die Einstellung für die serielle Schnittstelle konnte nicht in der "
                                 "Registry gespeichert werden!"),
                              MessageKind::Information, 0);
    }
}

void TFrmMain::Restore() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // The progress window comes back after the main window's own request
    // has gone out: a window manager maps a dialog of a still minimised
    // window minimised, which would minimise the program again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (TFrmProgress* progress = host_.Progress()) progress->RestoreFromApplication();
        },
        Qt::QueuedConnection);
}

void TFrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (!restoreInstalled_ || event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) Restore();
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (operationRunning_)
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void TFrmMain::ReloadForm() {
    ui_->retranslateUi(this);
}

void TFrmMain::EndBySignal(const QString& signalName) {
    if (endRequested_) return;
    endRequested_ = true;
    host_.SetEnding();
    AddMessage(MSG_LOG_ONLY, FromQ(FormatText(tr("Beendet durch das Signal %s"), {FromQ(signalName)})));
    // A dialog of the window (port choice, about box) ends as if cancelled.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog != nullptr && dialog->isModal() && dialog->isVisible())
            dialog->reject();
    // A running operation ends as after "Abbruch" first; see SetOperationRunning.
    if (!operationRunning_) close();
}

void TFrmMain::SetOperationRunning(bool running) {
    operationRunning_ = running;
    // The end that a signal asked for, once the operation has ended.
    if (!running && endRequested_)
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    for (QAction* action : {ui_->ActReadout, ui_->ActSet, ui_->ActProgDL})
        action->setEnabled(!running);
    // The client area and the menu; the window itself stays enabled so that
    // the boxes and the progress window it owns can take input.
    centralWidget()->setEnabled(!running);
    menuBar()->setEnabled(!running);
}

void TFrmMain::ActReadoutExecute() {
    // The operations show their progress, questions, boxes and messages
    // through the host themselves; the window only has to stay out of the
    // way until they end.
    OperationRunningScope running(*this);
    ReadOutVexa(ReadoutParamsFrom(OperationSettings(), context_.ProgramDir, host_));
}

void TFrmMain::ActSetExecute() {
    OperationRunningScope running(*this);
    RunSetVexaAction(DialogFrontEnd(), OperationSettings());
}

void TFrmMain::ActProgDLExecute() {
    OperationRunningScope running(*this);
    RunDownloadAction(DialogFrontEnd(), OperationSettings());
}

AppSettings TFrmMain::OperationSettings() {
    // The setting keeps what the person chose; a replugged USB adapter is
    // found by its stable name for this operation only.
    AppSettings settings = settings_;
    const PortResolution resolution = ResolvePortName(settings.ComPort);
    if (!resolution.Notice.empty()) AddMessage(0, resolution.Notice);
    settings.ComPort = resolution.Port;
    return settings;
}

DialogFrontEndParts TFrmMain::DialogFrontEnd() {
    return DialogFrontEndParts{host_, this, context_.ProgramDir,
                               [this](int helpContext) { help_.ShowContext(helpContext); }};
}

void TFrmMain::ActSettingsExecute() {
    TFrmSelectCom dialog(this, serialPorts_, &help_);
    if (startupCheck_) dialog.CancelBtn()->setEnabled(false);
    dialog.SelectPort(settings_.ComPort);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string selected = dialog.SelectedPort();
    if (selected == settings_.ComPort) return;
    settings_.ComPort = selected;
    SaveComSetting();
}

void TFrmMain::ActAboutExecute() {
    CreateAboutBox();
    frmAbout_->exec();
    const int32_t request = frmAbout_->LanguageRequest();
    if (request == 0) return;
    // Made again from the language then in use when next shown.
    frmAbout_.reset();
    SetLanguage(request);
}

void TFrmMain::ActProgramEndExecute() {
    close();
}

void TFrmMain::HelpContents1Execute() {
    help_.ShowContents();
}

} // namespace vexa
