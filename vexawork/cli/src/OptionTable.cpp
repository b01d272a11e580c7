/*
 * Holds the table of options and turns a word of the command line into a row of it. MatchOption
 * finds the row and splits off a value written behind "="; the row's Store function then checks
 * the value and writes it to its field in CliOptions. Store functions report missing, empty,
 * repeated or unknown values by throwing EUsage. The row of the language option is worked out at
 * compile time, so that it can be handed out without a search.
 */
#include "OptionTable.hpp"

#include "CliLanguage.hpp"
#include "CommandLine.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace vexa::cli {
namespace {

// Returns the exception instead of throwing it, because StorePort needs the same text in two
// places: for no value and for an empty one.
EUsage PortWithoutName() {
    return EUsage(Tr("Cli", "Die Option --port braucht einen Schnittstellennamen"));
}

EUsage LanguageWithoutName() {
    return EUsage(Tr("Cli", "Die Option --language braucht eine Sprache (z. B. 1033, ENU oder DE)"));
}

// The three switches ignore the value, and giving one twice just sets the same flag again.
void StoreHelp(CliOptions& options, const CliOption&, std::optional<std::string>) {
    options.Help = true;
}

void StoreYes(CliOptions& options, const CliOption&, std::optional<std::string>) {
    options.AssumeYes = true;
}

void StoreShowCode(CliOptions& options, const CliOption&, std::optional<std::string>) {
    options.ShowCode = true;
}

// The order of the tests decides the message: "--port ttyS0 --port=" is reported as a repeated
// option, since the second value is present but empty, whereas a second --port with no value at
// all is reported as lacking a name.
void StorePort(CliOptions& options, const CliOption&, std::optional<std::string> value) {
    if (!value) throw PortWithoutName();
    if (options.Port) throw EUsage(Tr("Cli", "Die Option --port ist mehrfach angegeben"));
    if (value->empty()) throw PortWithoutName();
    options.Port = std::move(value);
}

// Tests in the same order as StorePort. The name is resolved here, so options.Language holds a
// numeric language identifier, and an unknown name is a usage error that leaves the field unset.
void StoreLanguage(CliOptions& options, const CliOption&, std::optional<std::string> value) {
    if (!value) throw LanguageWithoutName();
    if (options.Language) throw EUsage(Tr("Cli", "Die Option --language ist mehrfach angegeben"));
    if (value->empty()) throw LanguageWithoutName();
    const std::optional<int32_t> langId = LangIdOfName(*value);
    if (!langId)
        throw EUsage(Format(Tr("Cli", "Unbekannte Sprache '%s' (bekannt sind Sprachkennungen wie 1031 "
                                      "oder 1033 und Kürzel wie DEU, ENU, DE, EN)"),
                            {*value}));
    options.Language = *langId;
}

// A file option at the end of the line counts as one with an empty name.
void StoreFile(std::optional<std::string>& target, const CliOption& option,
               std::optional<std::string> value) {
    // Repetition is tested before the value, so "--trace a --trace" is reported as repeated and
    // not as lacking a file name. The option's long name goes into the text, which lets several
    // rows share this function.
    if (target) throw EUsage(Format(Tr("Cli", "Die Option %s ist mehrfach angegeben"), {option.Long}));
    if (!value || value->empty())
        throw EUsage(Format(Tr("Cli", "Die Option %s braucht einen Dateinamen"), {option.Long}));
    target = std::move(value);
}

// Only picks the field to fill; the checks are in StoreFile.
void StoreTrace(CliOptions& options, const CliOption& option, std::optional<std::string> value) {
    StoreFile(options.TracePath, option, std::move(value));
}

void StoreOutput(CliOptions& options, const CliOption& option, std::optional<std::string> value) {
    StoreFile(options.OutputPath, option, std::move(value));
}

// In the order of the help.
constexpr CliOption kOptions[]{
    {.Long = "--port",
     .Short = "-p",
     .Placeholder = VEXA_TEXT_NOOP("Cli", "NAME"),
     .Description = VEXA_TEXT_NOOP("Cli", "diese Schnittstelle für diesen Aufruf benutzen\n"
                                          "(die Einstellung COM bleibt unverändert)"),
     .UsedBy = kPortOption,
     .Store = StorePort},
    {.Long = "--yes",
     .Short = "-y",
     .Description = VEXA_TEXT_NOOP("Cli", "die Fragen nach Verbindung und Downloadmodus mit Ja\n"
                                          "beantworten"),
     .UsedBy = kYesOption,
     .Store = StoreYes},
    {.Long = "--show-code",
     .Description = VEXA_TEXT_NOOP("Cli", "bei info den Zutrittscode im Klartext ausgeben"),
     .UsedBy = kShowCodeOption,
     .Store = StoreShowCode},
    {.Long = "--language",
     .Placeholder = VEXA_TEXT_NOOP("Cli", "SPRACHE"),
     .Description = VEXA_TEXT_NOOP("Cli", "Texte dieses Aufrufs in dieser Sprache: Sprachkennung\n"
                                          "(1031, 1033) oder Kürzel (DEU, ENU, DE, EN); sonst\n"
                                          "gilt LANGID des Benutzers, dann die des Systems"),
     .Store = StoreLanguage},
    {.Long = "--trace",
     .Placeholder = VEXA_TEXT_NOOP("Cli", "DATEI"),
     .Description = VEXA_TEXT_NOOP("Cli", "bei readout, info, set und download den Verkehr\n"
                                          "auf der Schnittstelle in DATEI mitschneiden\n"
                                          "(Format des Schnittstellentreibers, nur für den\n"
                                          "Besitzer lesbar); TRRS232.TXT bleibt unverändert;\n"
                                          "bei support: diesen Mitschnitt ins Archiv nehmen"),
     .UsedBy = kTraceOption,
     .RefusedWhereUnused = true,
     .Store = StoreTrace},
    {.Long = "--output",
     .Placeholder = VEXA_TEXT_NOOP("Cli", "DATEI"),
     .Description = VEXA_TEXT_NOOP("Cli", "bei support das Archiv an diese Stelle schreiben\n"
                                          "(sonst vexa-support-JJJJMMTT-hhmmss.zip im\n"
                                          "aktuellen Verzeichnis)"),
     .UsedBy = kOutputOption,
     .RefusedWhereUnused = true,
     .Store = StoreOutput},
    {.Long = "--help",
     .Short = "-h",
     .Description = VEXA_TEXT_NOOP("Cli", "diese Hilfe"),
     .Store = StoreHelp},
};

// Finds a row by its Store function, so rows can be moved without adjusting an index. In the
// present order --port is row 0 and StoreLanguage is found in row 3. If no row matches, the result
// is the size of the table.
constexpr std::size_t RowStoredBy(decltype(CliOption::Store) store) {
    std::size_t row = 0;
    while (row < std::size(kOptions) && kOptions[row].Store != store)
        ++row;
    return row;
}

// The pre-scan of the command line looks for this row.
constexpr std::size_t kLanguageRow = RowStoredBy(StoreLanguage);
// Without this check, a table that lost its language row would make LanguageOption read past the
// end.
static_assert(kLanguageRow < std::size(kOptions), "the table holds the language option");

} // namespace

// The table has static storage, so the span and the pointers that MatchOption returns stay valid
// for the whole run.
std::span<const CliOption> RegisteredOptions() {
    return kOptions;
}

// "--port=ttyS1" matches --port: the long name has 6 characters, word[6] is '=', and the value
// starts at 7. "--port=" yields an empty value, which StorePort refuses. The form with "=" exists
// for long names only, so "-p=ttyS1" matches nothing.
OptionWord MatchOption(std::string_view word) {
    for (const CliOption& option : kOptions) {
        // An option without a short name has an empty one; unless that is ruled out, an empty word
        // would match --show-code.
        if (word == option.Long || (!option.Short.empty() && word == option.Short)) return {&option, {}};
        // The size test comes first because word[option.Long.size()] must lie inside the word.
        if (option.TakesValue() && word.size() > option.Long.size() && word.starts_with(option.Long) &&
            word[option.Long.size()] == '=')
            return {&option, std::string(word.substr(option.Long.size() + 1))};
    }
    return {};
}

const CliOption& LanguageOption() {
    return kOptions[kLanguageRow];
}

} // namespace vexa::cli
