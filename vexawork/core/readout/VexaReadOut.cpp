#include "readout/VexaReadOut.hpp"

#include "readout/ReadoutRun.hpp"

namespace vexa {

TReadoutParams ReadoutParamsFrom(const TAppSettings& settings, std::string programDir, OperationHost& host) {
    TReadoutParams params;
    params.ArcPath = settings.ArcPath;
    params.TempPath = settings.TempPath;
    params.LogPath = settings.LogPath;
    params.ComPort = settings.ComPort;
    params.TempFormat = settings.TempFormat;
    params.TempNoFormat = settings.TempNoFormat;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

TReadoutOutcome ReadOutVexa(const TReadoutParams& params) {
    TReadoutRun run(params);
    return run.Run();
}

} // namespace vexa
