#include "CliSession.hpp"

#include "AbortSignals.hpp"
#include "ports/UsbSerialAdapters.hpp"
#include "settings/DirectoryProblems.hpp"
#include "version/Globals.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <optional>
#include <unistd.h>

namespace vexa::cli {

CliSession::CliSession(ConsoleStreams& console, AppSettings settings, const CliOptions& options)
    : console_(console), settings_(std::move(settings)), options_(options), messageList_(console),
      router_(&messageList_, &runLog_),
      host_(console, router_, {options.AssumeYes, ::isatty(STDIN_FILENO) == 1}) {
    // As at the start of the GUI: a log that cannot be opened is no error,
    // but the person learns that this run leaves no record.
    const std::string logFile = RunLogFileName(settings_.LogPath, Now());
    // A log that fills up later (disk full, file size limit) is told too.
    runLog_.SetWriteFailureReport([this](const std::string& warning) { console_.Err(warning); });
    if (!runLog_.OpenLogFile(logFile)) {
        // Where the settings are at fault, say which one and how to mend it.
        if (const std::optional<std::string> problem = LogDirectoryProblem(settings_))
            console_.Err(
                Format(Tr("Cli", "Warnung: kein Tagesprotokoll: %s; dieser Lauf wird nicht protokolliert"),
                       {*problem}));
        else
            console_.Err(RunLogWarning(logFile, runLog_.OpenError()));
    }
    const TFileVersionInfo& version = ProgramVersionInfo();
    // The version block's description as the user's language names the program.
    [[maybe_unused]] static constexpr const char* kDescription =
        VEXA_TEXT_NOOP("Cli", "Vexa auslesen und setzen (Konsole)");
    const std::string description = version.FileDescription();
    router_.AddMessage(MSG_LOG_ONLY, Format(Tr("Cli", "Programmstart %s V %s"),
                                            {Tr("Cli", description.c_str()), version.FileVersion()}));
}

CliSession::~CliSession() {
    // The log says why a run ended that nobody cancelled at the terminal.
    if (AbortSignalReceived())
        router_.AddMessage(MSG_LOG_ONLY,
                           Format(Tr("Cli", "Abbruch durch das Signal %s"), {AbortSignalName()}));
    router_.AddMessage(MSG_LOG_ONLY, Tr("Cli", "Programmende"));
    // The warning of the moment may have scrolled away; a script reads this last.
    if (runLog_.LostLines() > 0)
        console_.Err(RunLogLostLinesWarning(runLog_.FileName(), runLog_.LostLines()));
    runLog_.Close();
}

std::string CliSession::Port() {
    if (!port_) {
        const PortResolution resolution = ResolvePortName(options_.Port ? *options_.Port : settings_.ComPort);
        if (!resolution.Notice.empty()) router_.AddMessage(0, resolution.Notice);
        port_ = resolution.Port;
    }
    return *port_;
}

AppSettings CliSession::OperationSettings() {
    AppSettings settings = settings_;
    settings.ComPort = Port();
    return settings;
}

} // namespace vexa::cli
