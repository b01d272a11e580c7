/*
 * Prints one line for each port that ListPortReports returns, and returns success even if there
 * are none.
 */
#include "PortsCommand.hpp"

#include "Console.hpp"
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

int PortsCommand::Run(ConsoleStreams& console, const CliOptions&, const CliLanguage&) const {
    for (const PortReport& port : ListPortReports()) {
        std::string line = port.Name + ": ";
        // Without a description the line goes straight from the name to the access text, so no
        // empty field appears between separators.
        if (!port.Description.empty()) line += port.Description + "; ";
        console.Out(line + port.AccessText + "; " + port.UseText);
    }
    return kExitSuccess;
}

} // namespace vexa::cli
