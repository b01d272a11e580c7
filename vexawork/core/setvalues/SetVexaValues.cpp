#include "setvalues/SetVexaValues.hpp"

#include "setvalues/SetVexaRun.hpp"

namespace vexa {

TSetVexaParams SetVexaParamsFrom(const TAppSettings& settings, std::string programDir, OperationHost& host) {
    TSetVexaParams params;
    params.ComPort = settings.ComPort;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

TSetVexaOutcome SetVexaValues(const TSetVexaParams& params) {
    SetVexaRun run(params);
    return run.Run();
}

} // namespace vexa
