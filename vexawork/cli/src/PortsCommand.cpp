#include "PortsCommand.hpp"

#include "Commands.hpp"
#include "ExitCodes.hpp"
#include "ports/PortList.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa::cli {

std::string PortsCommand::Description() const {
    return Tr("Cli", "die seriellen Schnittstellen auflisten: Name,\n"
                     "Beschreibung (USB-Hersteller und -Produkt, wo\n"
                     "bekannt), ob dieser Benutzer sie öffnen darf und\n"
                     "ob ein anderes Programm sie belegt");
}

int PortsCommand::Run(TConsole& console, const TCliOptions&, const TCliLanguage&) const {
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
