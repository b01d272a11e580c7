// The signals that end a run as the "Abbruch" button does: Ctrl-C (SIGINT),
// SIGTERM, and SIGHUP (the terminal was closed). They set the program's
// cancel flag UserAbort; the running operation ends as after a cancel (abort
// mark, end line in the run log, exit code 2). A second SIGINT or SIGTERM
// ends the program at once; further SIGHUPs change nothing (a closed
// terminal may send more than one).
#pragma once

namespace vexa::cli {

// Installs the handlers and ignores SIGPIPE (a closed output pipe must not
// end a readout half-way) and SIGXFSZ (a file size limit makes the write
// fail with "Datei zu groß", which the run reports as an error, instead of
// killing the program half-way through a file).
void InstallAbortSignals();

// Whether a cancel signal arrived since the start. Operations clear
// UserAbort when they start; the console host sets it again from this.
bool AbortSignalReceived();

// The first cancel signal that arrived ("SIGHUP"), or empty.
const char* AbortSignalName();

} // namespace vexa::cli
