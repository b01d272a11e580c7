// vexacli info: connects and prints the Vexa's own NAME=VALUE lines.
#pragma once

#include "SessionCommand.hpp"

namespace vexa::cli {

class InfoCommand final : public SessionCommand {
public:
    std::string_view Name() const override { return "info"; }
    std::string Description() const override;
    CliOptionSet UsedOptions() const override {
        return kPortOption | kYesOption | kShowCodeOption | kTraceOption;
    }

protected:
    int Run(CliSession& session) const override;
};

} // namespace vexa::cli
