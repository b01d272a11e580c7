// What a readout run needs from the program around it: the settings it
// reads, the program's directory and the host that shows everything to the
// person. The front ends fill it from their settings; tests point it at
// temporary directories.
#pragma once

#include "host/OperationHost.hpp"
#include "settings/RegData.hpp"

#include <cstdint>
#include <string>

namespace vexa {

struct ReadoutParams {
    std::string ArcPath;  // archive files (.AGR) of Kyto-20 loggers
    std::string TempPath; // temp files of Kyto-10 loggers
    // The run log's directory; also where the device data of a Kyto-20
    // logger without archives is kept, out of the downstream software's way.
    std::string LogPath;
    std::string ComPort; // serial port name or path
    int32_t TempFormat = 0;
    std::string TempNoFormat = "N";
    // The drivers, ARCHIV.DEF and the marker DEBUG.RO live here.
    std::string ProgramDir;
    // Where the .AI dumps of the DEBUG.RO mode go; empty: the current
    // working directory.
    std::string ArchiveInfoDumpDir;
    // Never null during a run.
    OperationHost* Host = nullptr;
};

ReadoutParams ReadoutParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host);

// How a run ended, for front ends that need more than the boxes (the
// console's exit code).
enum class ReadoutEnd {
    Completed,    // the Vexa reported that no logger is left: the summary box
    NotConnected, // the connection question was cancelled: a quiet end
    Cancelled,    // ended by the person's cancel: the summary box says so
    Failed,       // ended with an error box
};

struct ReadoutOutcome {
    ReadoutEnd End = ReadoutEnd::Failed;
    int32_t Result = 0;      // the run's last result code
    int32_t DeviceCount = 0; // loggers deleted from the Vexa in this run
    std::string ErrorText;   // the message of the error that ended the run
    std::string Message;     // the text of the closing box (summary or error); empty when quiet
};

} // namespace vexa
