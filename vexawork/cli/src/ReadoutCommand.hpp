// vexacli readout: empties the Vexa into archive and temp files, as "Vexa auslesen".
#pragma once

#include "SessionCommand.hpp"

namespace vexa::cli {

class ReadoutCommand final : public SessionCommand {
public:
    std::string_view Name() const override { return "readout"; }
    std::string Description() const override;
    CliOptionSet UsedOptions() const override { return kPortOption | kYesOption | kTraceOption; }

protected:
    int Run(CliSession& session) const override;
};

} // namespace vexa::cli
