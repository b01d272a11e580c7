// The program download: the user picks a program from the description
// files in the program-file directory, switches the Vexa into its download
// mode, and the program file goes to it line by line at 9600 baud; then the
// Vexa burns it into its flash and answers "OK".
#pragma once

#include "download/DownloadTransfer.hpp"
#include "download/ProgramFileList.hpp"
#include "host/OperationHost.hpp"
#include "settings/RegData.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexa {

struct DownloadParams {
    std::string HexPath;           // the program-file directory with the *.PDC files
    std::string ComPort;           // serial port name or path
    std::string ProgramDir;        // where the drivers are loaded from
    OperationHost* Host = nullptr; // never null during a run
    DownloadTiming Timing;
};

DownloadParams DownloadParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host);

// How the choice dialog (TFrmSelectHexFile) closed: with OK or not, and the
// index of the selected entry (-1 for none).
struct ProgramChoice {
    bool Ok = false;
    int Selected = -1;
};

// Shows the entries (FillFileList of HexPath) for the user to choose from,
// modally. May raise; the download then ends with its error box.
using ChooseProgramFile = std::function<ProgramChoice(const std::vector<ProgramFileEntry>& entries)>;

enum class DownloadEnd {
    Transferred, // the Vexa answered "OK": the success box was shown
    TimedOut,    // no "OK" within the wait: the warning was shown
    NotStarted,  // the choice or the question was cancelled: no box
    Cancelled,   // "Abbruch" while sending or waiting (result -31)
    Failed,      // an error box was shown
};

struct DownloadOutcome {
    DownloadEnd End = DownloadEnd::Failed;
    int32_t Result = 0;    // 0, a driver result, or 1 for a caught error
    std::string ErrorText; // the message of the caught error
    std::string Answer;    // what the Vexa sent after the last line
    int32_t LinesSent = 0;
    int32_t LineCount = 0; // lines of the program file
};

// Runs the whole download on the calling thread: choice, drivers (the
// protocol driver is loaded but not used), 9600 baud, the question, the
// lines, the wait, the result box, and on every outcome DoneDrivers and, for
// a failure, the box "Fehler: '%s'" (or the driver result's text) captioned
// "Programm in Vexa laden". Never throws, but for a missing host
// (std::invalid_argument).
DownloadOutcome VexaDownload(const DownloadParams& params, const ChooseProgramFile& choose);

} // namespace vexa
