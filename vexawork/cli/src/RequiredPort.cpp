/*
 * Tests only that the session's port is not empty; exitCode is written on refusal alone, so
 * callers preset it and return it.
 */
#include "RequiredPort.hpp"

#include "ExitCodes.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa::cli {

bool CheckPort(CliSession& session, int& exitCode) {
    if (!session.Port().empty()) return true;
    session.Console().Err(Tr("Cli", "Keine serielle Schnittstelle eingestellt (COM in Mirel/VexaRead.conf); "
                                    "bitte mit --port NAME angeben"));
    exitCode = kExitConfig;
    return false;
}

} // namespace vexa::cli
