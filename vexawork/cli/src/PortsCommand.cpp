#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "ports/SerialPorts.hpp"

namespace vexa::cli {

int RunPorts(TConsole& console) {
    for (const std::string& port : GetSerialInterfaces())
        console.Out(port);
    return kExitSuccess;
}

bool CheckPort(TCliSession& session, int& exitCode) {
    if (!session.Port().empty()) return true;
    session.Console().Err("Keine serielle Schnittstelle eingestellt (COM in Mirel/VexaRead.conf); "
                          "bitte mit --port NAME angeben");
    exitCode = kExitConfig;
    return false;
}

} // namespace vexa::cli
