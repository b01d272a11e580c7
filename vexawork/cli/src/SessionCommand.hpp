// A command that needs the settings (readout, info, set, download): it runs
// in a session, with the settings read, the run log open and the console's
// host for the operations. Unusable settings end the run before it starts
// (kExitConfig); an exception that escapes the command is shown as the GUI
// shows it in its general error box.
#pragma once

#include "CliCommand.hpp"

namespace vexa::cli {

class CliSession;

class SessionCommand : public CliCommand {
public:
    int Execute(const CommandContext& context) const final;

protected:
    virtual int Run(CliSession& session) const = 0;
};

} // namespace vexa::cli
