// vexacli set KEY=VALUE...: the values go into the dialog "Werte im Vexa setzen".
#pragma once

#include "SessionCommand.hpp"

namespace vexa::cli {

class SetCommand final : public SessionCommand {
public:
    std::string_view Name() const override { return "set"; }
    std::string ArgumentSyntax() const override;
    void CheckArguments(const std::vector<std::string>& arguments) const override;
    std::string Description() const override;
    CliOptionSet UsedOptions() const override { return kPortOption | kYesOption | kTraceOption; }

protected:
    int Run(CliSession& session) const override;
};

} // namespace vexa::cli
