// An option of vexacli as the command line, the early look for --language
// and the help know it. OptionTable.hpp lists every option; a command
// states in UsedOptions() which of them it uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::cli {

struct CliOptions;

// The options a command uses, one bit each, for its help and for refusing
// an option that only some commands take.
using CliOptionSet = unsigned;
inline constexpr CliOptionSet kPortOption = 1U << 0;
inline constexpr CliOptionSet kYesOption = 1U << 1;
inline constexpr CliOptionSet kShowCodeOption = 1U << 2;
inline constexpr CliOptionSet kTraceOption = 1U << 3;
inline constexpr CliOptionSet kOutputOption = 1U << 4;

struct CliOption {
    std::string_view Long;       // "--port"; with a value also "--port=NAME"
    std::string_view Short = {}; // "-p", or empty
    // The placeholder of the option's value in the help, as a catalogue
    // text ("NAME"); nullptr for an option without a value.
    const char* Placeholder = nullptr;
    // The help's description, as a catalogue text broken into lines.
    const char* Description = nullptr;
    // The bit of the commands that use it; 0: every command uses it.
    CliOptionSet UsedBy = 0;
    // A command that does not use it refuses it; otherwise it is taken and
    // ignored there.
    bool RefusedWhereUnused = false;
    // Puts the option into the parsed command line, or raises EUsage. value
    // is what follows it on the line; nothing when the line ends there, and
    // always nothing for an option without a value.
    void (*Store)(CliOptions& options, const CliOption& option, std::optional<std::string> value) = nullptr;

    bool TakesValue() const { return Placeholder != nullptr; }
};

} // namespace vexa::cli
