#include "download/VexaDownload.hpp"

#include "download/DownloadRun.hpp"

namespace vexa {

TDownloadParams DownloadParamsFrom(const TAppSettings& settings, std::string programDir,
                                   OperationHost& host) {
    TDownloadParams params;
    params.HexPath = settings.HexPath;
    params.ComPort = settings.ComPort;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

TDownloadOutcome VexaDownload(const TDownloadParams& params, const TChooseProgramFile& choose) {
    DownloadRun run(params, choose);
    return run.Run();
}

} // namespace vexa
