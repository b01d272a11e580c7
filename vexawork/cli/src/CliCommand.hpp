// A command of vexacli, as it describes itself: the word that calls it, its
// arguments and what it does as the help shows them, the options it uses
// and how it runs. The registry (CommandRegistry.hpp) lists every command;
// the command line, the help and the dispatch are built from it, so a new
// command is one class of its own and one line in the registry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa::cli {

class TConsole;
class TCliLanguage;
struct TCliOptions;

// The options a command uses, for its help and for refusing the file
// options elsewhere. --language and --help go with every command; the
// others are taken by every command and ignored where unused, as always.
using CliOptionSet = unsigned;
inline constexpr CliOptionSet kPortOption = 1U << 0;     // -p, --port NAME
inline constexpr CliOptionSet kYesOption = 1U << 1;      // -y, --yes
inline constexpr CliOptionSet kShowCodeOption = 1U << 2; // --show-code
inline constexpr CliOptionSet kTraceOption = 1U << 3;    // --trace FILE
inline constexpr CliOptionSet kOutputOption = 1U << 4;   // --output FILE

// What a command runs with: the terminal, the command line and the
// language of this run's texts.
struct CommandContext {
    TConsole& Console;
    const TCliOptions& Options;
    const TCliLanguage& Language;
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
    virtual CliOptionSet UsedOptions() const = 0;
    // Raises EUsage when the arguments cannot be run. By default a command
    // takes none.
    virtual void CheckArguments(const std::vector<std::string>& arguments) const;

    // Returns the exit code (ExitCodes.hpp); the command reports everything
    // itself.
    virtual int Execute(const CommandContext& context) const = 0;
};

} // namespace vexa::cli
