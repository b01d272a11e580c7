// UserAbort: the program's one cancel flag. Set by the cancel button of the
// progress window (or Ctrl-C in the console), cleared by the readout at its
// start, read by the driver callbacks and the operations' loops.
//
// It is a lock-free atomic so that a signal handler may set it.
#pragma once

namespace vexa {

bool UserAbort();
void SetUserAbort(bool value);

} // namespace vexa
