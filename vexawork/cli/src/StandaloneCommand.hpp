// A command that needs no settings (ports, check, support): it runs without
// reading them and without the run log, and reports itself what it misses.
#pragma once

#include "CliCommand.hpp"

namespace vexa::cli {

class StandaloneCommand : public CliCommand {
public:
    int Execute(const CommandContext& context) const final {
        return Run(context.Console, context.Options, context.Language);
    }

protected:
    virtual int Run(ConsoleStreams& console, const CliOptions& options,
                    const CliLanguage& language) const = 0;
};

} // namespace vexa::cli
