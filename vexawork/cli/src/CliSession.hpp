// What one vexacli run holds while a command works: the settings as the
// program reads them at start, the daily run log, the message list on the
// terminal and the host that the operations talk to.
#pragma once

#include "CommandLine.hpp"
#include "Console.hpp"
#include "ConsoleHost.hpp"
#include "runlog/MessageRouter.hpp"
#include "runlog/RunLog.hpp"
#include "settings/RegData.hpp"

#include <optional>
#include <string>

namespace vexa::cli {

class TCliSession {
public:
    // Opens the run log of the settings' LOGPATH and logs the start.
    TCliSession(TConsole& console, TAppSettings settings, const TCliOptions& options);
    // Logs the end and closes the run log.
    ~TCliSession();
    TCliSession(const TCliSession&) = delete;
    TCliSession& operator=(const TCliSession&) = delete;

    const TAppSettings& Settings() const { return settings_; }
    const TCliOptions& Options() const { return options_; }
    TConsole& Console() { return console_; }
    TConsoleHost& Host() { return host_; }

    // The port of this run: --port, else the stored COM setting; empty
    // when neither names one. A stable USB name whose link is missing
    // stands for the adapter of that name (the message list says which).
    std::string Port();

    // The settings an operation of this run works with: the stored ones,
    // with the port of this run (Port()) in place of COM.
    TAppSettings OperationSettings();

private:
    TConsole& console_;
    TAppSettings settings_;
    const TCliOptions& options_;
    TRunLog runLog_;
    TConsoleMessageList messageList_;
    TMessageRouter router_;
    TConsoleHost host_;
    std::optional<std::string> port_;
};

} // namespace vexa::cli
