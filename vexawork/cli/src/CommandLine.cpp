#include "CommandLine.hpp"

#include "CliLanguage.hpp"
#include "CommandRegistry.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <string_view>
#include <utility>

namespace vexa::cli {
namespace {

constexpr std::string_view kLanguageOption = "--language";
constexpr std::string_view kLanguagePrefix = "--language=";

EUsage PortWithoutName() {
    return EUsage(Tr("Cli", "Die Option --port braucht einen Schnittstellennamen"));
}

EUsage LanguageWithoutName() {
    return EUsage(Tr("Cli", "Die Option --language braucht eine Sprache (z. B. 1033, ENU oder DE)"));
}

void SetPort(TCliOptions& options, std::string value) {
    if (options.Port) throw EUsage(Tr("Cli", "Die Option --port ist mehrfach angegeben"));
    if (value.empty()) throw PortWithoutName();
    options.Port = std::move(value);
}

void SetLanguage(TCliOptions& options, const std::string& value) {
    if (options.Language) throw EUsage(Tr("Cli", "Die Option --language ist mehrfach angegeben"));
    if (value.empty()) throw LanguageWithoutName();
    const std::optional<int32_t> langId = LangIdOfName(value);
    if (!langId)
        throw EUsage(Format(Tr("Cli", "Unbekannte Sprache '%s' (bekannt sind Sprachkennungen wie 1031 "
                                      "oder 1033 und Kürzel wie DEU, ENU, DE, EN)"),
                            {value}));
    options.Language = *langId;
}

void SetFileOption(std::optional<std::string>& target, std::string value, std::string_view option) {
    if (target)
        throw EUsage(Format(Tr("Cli", "Die Option %s ist mehrfach angegeben"), {std::string(option)}));
    if (value.empty())
        throw EUsage(Format(Tr("Cli", "Die Option %s braucht einen Dateinamen"), {std::string(option)}));
    target = std::move(value);
}

// --trace and --output belong to the commands that use them.
void CheckFileOptions(const TCliOptions& options) {
    const CliCommand& command = *options.Command;
    if (options.TracePath && !(command.UsedOptions() & kTraceOption))
        throw EUsage(Format(
            Tr("Cli",
               "Die Option --trace gilt nur für readout, info, set, download und support, nicht für '%s'"),
            {command.Name()}));
    if (options.OutputPath && !(command.UsedOptions() & kOutputOption))
        throw EUsage(
            Format(Tr("Cli", "Die Option --output gilt nur für support, nicht für '%s'"), {command.Name()}));
}

} // namespace

TCliOptions ParseCommandLine(const std::vector<std::string>& args) {
    TCliOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                options.Help = true;
            } else if (arg == "--yes" || arg == "-y") {
                options.AssumeYes = true;
            } else if (arg == "--show-code") {
                options.ShowCode = true;
            } else if (arg == "--port" || arg == "-p") {
                if (i + 1 >= args.size()) throw PortWithoutName();
                SetPort(options, args[++i]);
            } else if (arg.starts_with("--port=")) {
                SetPort(options, arg.substr(7));
            } else if (arg == "--trace" || arg == "--output") {
                SetFileOption(arg == "--trace" ? options.TracePath : options.OutputPath,
                              i + 1 < args.size() ? args[++i] : std::string(), arg);
            } else if (arg.starts_with("--trace=")) {
                SetFileOption(options.TracePath, arg.substr(8), "--trace");
            } else if (arg.starts_with("--output=")) {
                SetFileOption(options.OutputPath, arg.substr(9), "--output");
            } else if (arg == kLanguageOption) {
                if (i + 1 >= args.size()) throw LanguageWithoutName();
                SetLanguage(options, args[++i]);
            } else if (arg.starts_with(kLanguagePrefix)) {
                SetLanguage(options, arg.substr(kLanguagePrefix.size()));
            } else {
                throw EUsage(Format(Tr("Cli", "Unbekannte Option '%s'"), {arg}));
            }
            continue;
        }
        if (!options.Command) {
            options.Command = FindCommand(arg);
            if (!options.Command) throw EUsage(Format(Tr("Cli", "Unbekannter Befehl '%s'"), {arg}));
        } else {
            options.Arguments.push_back(arg);
        }
    }
    if (options.Help) {
        options.Arguments.clear();
        return options;
    }
    if (!options.Command) throw EUsage(Tr("Cli", "Kein Befehl angegeben"));
    options.Command->CheckArguments(options.Arguments);
    CheckFileOptions(options);
    return options;
}

std::optional<int32_t> RequestedLanguage(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") break;
        // The values of --port, --trace and --output are names, not options.
        if (arg == "--port" || arg == "-p" || arg == "--trace" || arg == "--output") {
            ++i;
        } else if (arg == kLanguageOption) {
            return i + 1 < args.size() ? LangIdOfName(args[i + 1]) : std::nullopt;
        } else if (arg.starts_with(kLanguagePrefix)) {
            return LangIdOfName(std::string_view(arg).substr(kLanguagePrefix.size()));
        }
    }
    return std::nullopt;
}

} // namespace vexa::cli
