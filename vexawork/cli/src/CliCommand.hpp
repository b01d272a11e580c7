// A command of vexacli, as it describes itself: the word that calls it, its
// arguments and what it does as the help shows them, the options it uses
// and how it runs. The registry (CommandRegistry.hpp) lists every command;
// the command line, the help and the dispatch are built from it, so a new
// command is one class of its own and one line in the registry.
#pragma once

#include "CliOption.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace vexa::cli {

class ConsoleStreams;
class CliLanguage;
struct CliOptions;

// What a command runs with: the terminal, the command line and the
// language of this run's texts.
struct CommandContext {
    ConsoleStreams& Console;
    const CliOptions& Options;
    const CliLanguage& Language;
};

class CliCommand {
public:
    virtual ~CliCommand() = default;

    // The word on the command line; never translated.
    virtual std::string_view Name() const = 0;
    // The arguments as the help writes them (for example "SCHLÜSSEL=WERT..."),
    // in the language in effect; empty for a command without arguments.
    virtual std::string ArgumentSyntax() const { return {}; }
    // What the command does, in the language in effect, broken into lines
    // by the text itself; the help indents them into its column.
    virtual std::string Description() const = 0;
    // The options it uses (CliOption.hpp): its help lists them, and an
    // option that only some commands take is refused by the others.
    // --language and --help go with every command.
    virtual CliOptionSet UsedOptions() const = 0;
    // Raises EUsage when the arguments cannot be run. By default a command
    // takes none.
    virtual void CheckArguments(const std::vector<std::string>& arguments) const;

    // Returns the exit code (ExitCodes.hpp); the command reports everything
    // itself.
    virtual int Execute(const CommandContext& context) const = 0;
};

} // namespace vexa::cli
