/*
 * Prepares the parameters and starts the run; ShowDialog stays unset, so SetVexaRun's constructor
 * throws unless the caller adds a dialog runner.
 */
#include "setvalues/SetVexaValues.hpp"

#include "setvalues/SetVexaRun.hpp"

namespace vexa {

SetVexaParams SetVexaParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host) {
    SetVexaParams params;
    params.ComPort = settings.ComPort;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

SetVexaOutcome SetVexaValues(const SetVexaParams& params) {
    SetVexaRun run(params);
    return run.Run();
}

} // namespace vexa
