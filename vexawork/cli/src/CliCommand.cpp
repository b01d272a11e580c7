/*
 * Supplies the default argument check, which refuses any argument and names the first one in the
 * error.
 */
#include "CliCommand.hpp"

#include "CommandLine.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa::cli {

void CliCommand::CheckArguments(const std::vector<std::string>& arguments) const {
    if (!arguments.empty())
        throw EUsage(Format(Tr("Cli", "'%s' erwartet keine Argumente: '%s'"), {Name(), arguments.front()}));
}

} // namespace vexa::cli
