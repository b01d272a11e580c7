/*
 * Builds the help texts from the command and option tables, so a newly registered command or
 * option appears without a change here. Row lays out the two columns for both kinds of entry;
 * UsageText lists everything, while CommandHelpText shows one command and filters the options by
 * its mask. Texts pass through Tr when they are built, so the language must be in effect before
 * the call.
 */
#include "HelpText.hpp"

#include "CommandRegistry.hpp"
#include "OptionTable.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstddef>
#include <string_view>

namespace vexa::cli {
namespace {

// Where the descriptions start; a name that reaches it gets a line of its own.
constexpr std::size_t kDescriptionColumn = 26;

// "  name    first line of the description\n" and the further lines below it.
std::string Row(const std::string& name, const std::string& description) {
    // Further lines and descriptions pushed below a long name start in the same column through
    // this indent.
    const std::string indent(kDescriptionColumn, ' ');
    std::string row = "  " + name;
    // Characters, not bytes: the names hold umlauts.
    const std::size_t width = Utf8CharacterCount(row);
    // "  ports" has 7 characters and gets 19 blanks. "  download BESCHREIBUNG|DATEI.PDC" has 33,
    // so its description starts on the next line. A width of exactly 26 also breaks, as no gap
    // would be left.
    row += width < kDescriptionColumn ? std::string(kDescriptionColumn - width, ' ') : "\n" + indent;
    for (const char c : description) {
        row += c;
        // Every line break inside the description is followed by the indent, so catalogue texts
        // carry no layout blanks of their own.
        if (c == '\n') row += indent;
    }
    return row + "\n";
}

// "SCHLÜSSEL=WERT..." after the command's name, where it takes arguments.
std::string CallOf(const CliCommand& command) {
    const std::string arguments = command.ArgumentSyntax();
    // Without arguments no blank is added, which would otherwise trail the name.
    return std::string(command.Name()) + (arguments.empty() ? "" : " " + arguments);
}

std::string OptionRow(const CliOption& option) {
    // Four blanks take the place of a two-character short form with its comma and blank, which
    // keeps the long names aligned.
    std::string name = option.Short.empty() ? "    " : std::string(option.Short) + ", ";
    name += option.Long;
    // The table holds the German source texts; they are translated only here.
    if (option.TakesValue()) name += std::string(" ") + Tr("Cli", option.Placeholder);
    return Row(name, Tr("Cli", option.Description));
}

} // namespace

std::string UsageText() {
    std::string text =
        Tr("Cli", "Aufruf: vexacli [Optionen] BEFEHL [ARGUMENTE]\n"
                  "\n"
                  "Vexa auslesen und setzen, Konsolenversion. Benutzt dieselben Einstellungen\n"
                  "und dasselbe Protokoll (TRjjmmtt.LOG) wie das Programm vexawork.\n");
    text += "\n" + Tr("Cli", "Befehle:") + "\n";
    for (const CliCommand* command : RegisteredCommands())
        text += Row(CallOf(*command), command->Description());
    text += "\n" + Tr("Cli", "Optionen:") + "\n";
    for (const CliOption& option : RegisteredOptions())
        text += OptionRow(option);
    text += "\n";
    text += Tr("Cli", "Ohne --yes werden Fragen am Terminal gestellt (j/n); ohne Terminal gilt Nein.\n"
                      "Strg-C oder SIGTERM bricht ab wie die Schaltfläche \"Abbruch\".\n"
                      "\n"
                      "Meldungen stehen auf der Standardausgabe, Fehler auf der Standardfehlerausgabe.\n"
                      "\n"
                      "Rückgabewerte:\n"
                      "   0  erfolgreich\n"
                      "   1  fehlgeschlagen (auch: Wert abgelehnt, Programm nicht gefunden, keine\n"
                      "      Antwort \"OK\" nach dem Download; check: mindestens ein Punkt mit\n"
                      "      FEHLER)\n"
                      "   2  abgebrochen (Strg-C, SIGTERM oder Frage mit Nein beantwortet)\n"
                      "  64  falscher Aufruf\n"
                      "  78  Einstellungen fehlen oder sind unbrauchbar (auch: kein Sprachmodul für\n"
                      "      die Sprache von --language)\n");
    return text;
}

std::string CommandHelpText(const CliCommand& command) {
    std::string text = Format(Tr("Cli", "Aufruf: vexacli [Optionen] %s"), {CallOf(command)}) + "\n\n";
    std::string description = "  " + command.Description();
    // Indents each further line by two blanks like the first. The search resumes behind the
    // newline just handled, so the inserted text cannot make it find the same one again.
    for (std::size_t at = description.find('\n'); at != std::string::npos;
         at = description.find('\n', at + 1))
        description.insert(at + 1, "  ");
    text += description + "\n\n" + Tr("Cli", "Optionen:") + "\n";
    // An option with UsedBy 0 belongs to no particular command and is listed for each; others need
    // a bit in common with the command, as kPortOption for download.
    for (const CliOption& option : RegisteredOptions())
        if (option.UsedBy == 0 || (command.UsedOptions() & option.UsedBy)) text += OptionRow(option);
    text += "\n" + Tr("Cli", "Alle Befehle und die Rückgabewerte: vexacli --help") + "\n";
    return text;
}

} // namespace vexa::cli
