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

class CliSession {
public:
    // Opens the run log of the settings' LOGPATH and logs the start.
    CliSession(ConsoleStreams& console, AppSettings settings, const CliOptions& options);
    // Logs the end and closes the run log.
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    const AppSettings& Settings() const { return settings_; }
    const CliOptions& Options() const { return options_; }
    ConsoleStreams& Console() { return console_; }
    ConsoleHost& Host() { return host_; }

    // The port of this run: --port, else the stored COM setting; empty
    // when neither names one. A stable USB name whose link is missing
    // stands for the adapter of that name (the message list says which).
    std::string Port();

    // The settings an operation of this run works with: the stored ones,
    // with the port of this run (Port()) in place of COM.
    AppSettings OperationSettings();

private:
    ConsoleStreams& console_;
    AppSettings settings_;
    const CliOptions& options_;
    RunLog runLog_;
    ConsoleMessageList messageList_;
    MessageRouter router_;
    ConsoleHost host_;
    std::optional<std::string> port_;
};

} // namespace vexa::cli
