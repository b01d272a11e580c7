// vexacli ports: the serial ports, one per line on standard output.
#pragma once

#include "StandaloneCommand.hpp"

namespace vexa::cli {

class PortsCommand final : public StandaloneCommand {
public:
    std::string_view Name() const override { return "ports"; }
    std::string Description() const override;
    CliOptionSet UsedOptions() const override { return 0; }

protected:
    int Run(ConsoleStreams& console, const CliOptions& options, const CliLanguage& language) const override;
};

} // namespace vexa::cli
