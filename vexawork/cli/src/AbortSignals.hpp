// Ctrl-C (SIGINT) and SIGTERM act as the "Abbruch" button: they set the
// program's cancel flag UserAbort. A second signal of the same kind ends
// the program at once.
#pragma once

namespace vexa::cli {

// Installs the handlers and ignores SIGPIPE (a closed output pipe must not
// end a readout half-way).
void InstallAbortSignals();

// Whether a cancel signal arrived since the start. Operations clear
// UserAbort when they start; the console host sets it again from this.
bool AbortSignalReceived();

} // namespace vexa::cli
