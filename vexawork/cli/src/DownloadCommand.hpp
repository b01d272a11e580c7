// vexacli download DESCRIPTION-OR-PDC: loads a program into the Vexa.
#pragma once

#include "SessionCommand.hpp"

namespace vexa::cli {

// Declares the download command, which takes one program name and works on an open session; the
// mask from UsedOptions decides which restricted options the parser accepts and the command's help
// lists.
class DownloadCommand final : public SessionCommand {
public:
    std::string_view Name() const override { return "download"; }
    std::string ArgumentSyntax() const override;
    void CheckArguments(const std::vector<std::string>& arguments) const override;
    std::string Description() const override;
    CliOptionSet UsedOptions() const override { return kPortOption | kYesOption | kTraceOption; }

protected:
    int Run(CliSession& session) const override;
};

} // namespace vexa::cli
