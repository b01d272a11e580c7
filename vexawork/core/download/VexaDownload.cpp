/*
 * Copies the settings a download needs into DownloadParams and runs the download through a
 * DownloadRun made for that one call.
 */
#include "download/VexaDownload.hpp"

#include "download/DownloadRun.hpp"

namespace vexa {

DownloadParams DownloadParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host) {
    DownloadParams params;
    params.HexPath = settings.HexPath;
    params.ComPort = settings.ComPort;
    params.ProgramDir = std::move(programDir);
    // Only the address is kept: host must outlive params.
    params.Host = &host;
    return params;
}

DownloadOutcome VexaDownload(const DownloadParams& params, const ChooseProgramFile& choose) {
    DownloadRun run(params, choose);
    return run.Run();
}

} // namespace vexa
