// vexacli support: writes the support archive (--output, else a name with the
// date and time in the current directory) and names it. The port goes into
// the check's output in the archive.
#pragma once

#include "StandaloneCommand.hpp"

namespace vexa::cli {

class SupportCommand final : public StandaloneCommand {
public:
    std::string_view Name() const override { return "support"; }
    std::string Description() const override;
    CliOptionSet UsedOptions() const override { return kPortOption | kTraceOption | kOutputOption; }

protected:
    int Run(ConsoleStreams& console, const CliOptions& options, const CliLanguage& language) const override;
};

} // namespace vexa::cli
