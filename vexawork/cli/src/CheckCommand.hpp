// vexacli check: one line per item of the installation, OK or the problem and
// its remedy; kExitSuccess when all are OK. The language in effect is checked
// with the modules.
#pragma once

#include "StandaloneCommand.hpp"

namespace vexa::cli {

class CheckCommand final : public StandaloneCommand {
public:
    std::string_view Name() const override { return "check"; }
    std::string Description() const override;
    CliOptionSet UsedOptions() const override { return kPortOption; }

protected:
    int Run(ConsoleStreams& console, const CliOptions& options, const CliLanguage& language) const override;
};

} // namespace vexa::cli
