// Every option of vexacli, in the order the help lists them. The command
// line, the early look for --language and the help are built from this
// table, so a new option is one row here and the field it fills in
// CliOptions.
#pragma once

#include "CliOption.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexa::cli {

std::span<const CliOption> RegisteredOptions();

// A word of the command line read as an option.
struct OptionWord {
    const CliOption* Option = nullptr; // nullptr: no option of that name
    // The value written into the same word, as in "--port=ttyS1".
    std::optional<std::string> AttachedValue;
};

// The long or short name, or the long name with "=" and a value, of an
// option that takes one.
OptionWord MatchOption(std::string_view word);

// The option that picks the language of this run's texts; the program looks
// for it before the whole command line is read.
const CliOption& LanguageOption();

} // namespace vexa::cli
