/*
 * Turns the argument words into CliOptions in one pass from left to right: option words go through
 * the option table, the first plain word picks the command, later ones become its arguments.
 * Checks that need the command wait until the pass has ended, because options may stand before it.
 * RequestedLanguage makes its own pass and raises no EUsage itself.
 */
#include "CommandLine.hpp"

#include "CliLanguage.hpp"
#include "CommandRegistry.hpp"
#include "OptionTable.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <string_view>
#include <utility>

namespace vexa::cli {
namespace {

constexpr std::string_view kEndOfOptions = "--";

// A lone "-" and an empty word count as plain words; the size test also keeps front() off an empty
// string.
bool IsOptionWord(const std::string& arg) {
    return arg.size() > 1 && arg.front() == '-';
}

// "readout, info, set, download und support": the commands that use the
// option, in the order of the help.
std::string CommandsUsing(CliOptionSet option) {
    std::vector<std::string_view> names;
    for (const CliCommand* command : RegisteredCommands())
        if (command->UsedOptions() & option) names.push_back(command->Name());
    if (names.empty()) return {};
    std::string list(names.front());
    // Stops before the last name, which is joined by "und": a, b, c gives "a, b" here and "a, b
    // und c" below.
    for (std::size_t i = 1; i + 1 < names.size(); ++i)
        list += ", " + std::string(names[i]);
    return names.size() == 1 ? list : Format(Tr("Cli", "%s und %s"), {list, names.back()});
}

// An option that only some commands take is refused by the others.
void CheckUsedOptions(const CliCommand& command, CliOptionSet given) {
    // An option whose UsedBy is 0 is never refused, since the mask with given is then 0.
    for (const CliOption& option : RegisteredOptions())
        if (option.RefusedWhereUnused && (given & option.UsedBy) && !(command.UsedOptions() & option.UsedBy))
            throw EUsage(Format(Tr("Cli", "Die Option %s gilt nur für %s, nicht für '%s'"),
                                {option.Long, CommandsUsing(option.UsedBy), command.Name()}));
}

} // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& args) {
    CliOptions options;
    CliOptionSet given = 0;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && IsOptionWord(arg)) {
            if (arg == kEndOfOptions) {
                optionsEnded = true;
                continue;
            }
            OptionWord word = MatchOption(arg);
            if (!word.Option) throw EUsage(Format(Tr("Cli", "Unbekannte Option '%s'"), {arg}));
            // The next word is taken as the value even if it starts with a dash, and ++i keeps it
            // from being parsed again.
            if (word.Option->TakesValue() && !word.AttachedValue && i + 1 < args.size())
                word.AttachedValue = args[++i];
            word.Option->Store(options, *word.Option, std::move(word.AttachedValue));
            given |= word.Option->UsedBy;
            continue;
        }
        if (!options.Command) {
            options.Command = FindCommand(arg);
            if (!options.Command) throw EUsage(Format(Tr("Cli", "Unbekannter Befehl '%s'"), {arg}));
        } else {
            options.Arguments.push_back(arg);
        }
    }
    // Help skips the checks below, so "download --help" needs no argument.
    if (options.Help) {
        options.Arguments.clear();
        return options;
    }
    if (!options.Command) throw EUsage(Tr("Cli", "Kein Befehl angegeben"));
    options.Command->CheckArguments(options.Arguments);
    CheckUsedOptions(*options.Command, given);
    return options;
}

std::optional<int32_t> RequestedLanguage(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == kEndOfOptions) break;
        const OptionWord word = MatchOption(args[i]);
        if (!word.Option || !word.Option->TakesValue()) continue;
        // Compared by address, so MatchOption must point at the very object LanguageOption()
        // returns. The first match decides, even if its value is unknown.
        if (word.Option == &LanguageOption()) {
            if (word.AttachedValue) return LangIdOfName(*word.AttachedValue);
            return i + 1 < args.size() ? LangIdOfName(args[i + 1]) : std::nullopt;
        }
        // The value of another option is a name, not an option.
        if (!word.AttachedValue) ++i;
    }
    return std::nullopt;
}

} // namespace vexa::cli
