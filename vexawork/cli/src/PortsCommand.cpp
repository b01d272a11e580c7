#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "ports/PortList.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa::cli {

int RunPorts(TConsole& console) {
    for (const TPortReport& port : ListPortReports()) {
        std::string line = port.Name + ": ";
        if (!port.Description.empty()) line += port.Description + "; ";
        console.Out(line + port.AccessText + "; " + port.UseText);
    }
    return kExitSuccess;
}

bool CheckPort(TCliSession& session, int& exitCode) {
    if (!session.Port().empty()) return true;
    session.Console().Err(Tr("Cli", "Keine serielle Schnittstelle eingestellt (COM in Mirel/VexaRead.conf); "
                                    "bitte mit --port NAME angeben"));
    exitCode = kExitConfig;
    return false;
}

} // namespace vexa::cli
