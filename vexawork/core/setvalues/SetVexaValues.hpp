// The operation "Vexa setzen": connects to the Vexa, shows its settings in
// the set-values dialog and writes back what the person changed. The front
// end shows the dialog; everything else happens here.
#pragma once

#include "host/OperationHost.hpp"
#include "settings/RegData.hpp"
#include "setvalues/SetVexaModel.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace vexa {

// Shows the dialog modally over the model and returns when it has closed.
// When called, the model holds the Vexa's values, its fields are filled
// (FormShow) and its timer is on. The front end forwards the person's
// input and the timer's ticks to the model and ends when model.Closed();
// a runner that returns before that counts as Cancel. May throw: the
// operation shows the error like any other.
using SetVexaDialogFunction = std::function<void(SetVexaModel& model)>;

struct SetVexaParams {
    std::string ComPort;    // serial port name or path
    std::string ProgramDir; // where the driver libraries live
    OperationHost* Host = nullptr;
    SetVexaDialogFunction ShowDialog;
    TickSource TickCount; // empty: the system's tick count
};

// The port of the settings, the program directory and the host; the front
// end adds its dialog runner.
SetVexaParams SetVexaParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host);

enum class SetVexaEnd {
    Closed,       // the dialog closed with OK and every write succeeded
    Cancelled,    // the dialog closed with Cancel: nothing written
    NotConnected, // the connection was refused or failed: the dialog was not shown
    LinkLost,     // the connection broke while the dialog was open: nothing written
    WriteFailed,  // a write failed (its message was shown)
    Failed,       // an error ended it: before the dialog by the host's ShowError, else as "Fehler: '%s'"
};

struct SetVexaOutcome {
    SetVexaEnd End = SetVexaEnd::Failed;
    int32_t Result = 0;    // the connection's result code
    int WriteCount = 0;    // values the Vexa took
    std::string ErrorText; // the message of the error that ended it
};

// Runs the whole operation on the calling thread. The front end disables
// its window and actions around the call. Loads the drivers and unloads
// them on every outcome; every failure is shown through params.Host.
// Raises std::invalid_argument without a host or dialog runner.
SetVexaOutcome SetVexaValues(const SetVexaParams& params);

} // namespace vexa
