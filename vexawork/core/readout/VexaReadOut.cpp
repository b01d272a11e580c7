/*
 * Turns the application settings into readout parameters and carries out a readout with them,
 * building a new run object for each call.
 */
#include "readout/VexaReadOut.hpp"

#include "readout/ReadoutRun.hpp"

namespace vexa {

ReadoutParams ReadoutParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host) {
    ReadoutParams params;
    params.ArcPath = settings.ArcPath;
    params.TempPath = settings.TempPath;
    params.LogPath = settings.LogPath;
    params.ComPort = settings.ComPort;
    params.TempFormat = settings.TempFormat;
    params.TempNoFormat = settings.TempNoFormat;
    params.ProgramDir = std::move(programDir);
    // Only the address is kept, so the host must outlive the use of the returned parameters.
    params.Host = &host;
    return params;
}

ReadoutOutcome ReadOutVexa(const ReadoutParams& params) {
    ReadoutRun run(params);
    return run.Run();
}

} // namespace vexa
