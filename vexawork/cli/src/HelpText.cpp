#include "HelpText.hpp"

#include "CommandRegistry.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace vexa::cli {
namespace {

// Where the descriptions start; a name that reaches it gets a line of its own.
constexpr std::size_t kDescriptionColumn = 26;

struct OptionHelp {
    CliOptionSet Option; // 0: used by every command
    std::string_view Short;
    std::string_view Long;
    const char* Value; // the placeholder of the option's value, or nullptr
    const char* Description;
};

constexpr std::array<OptionHelp, 7> kOptionHelp{{
    {kPortOption, "-p", "--port", VEXA_TEXT_NOOP("Cli", "NAME"),
     VEXA_TEXT_NOOP("Cli", "diese Schnittstelle für diesen Aufruf benutzen\n"
                           "(die Einstellung COM bleibt unverändert)")},
    {kYesOption, "-y", "--yes", nullptr,
     VEXA_TEXT_NOOP("Cli", "die Fragen nach Verbindung und Downloadmodus mit Ja\n"
                           "beantworten")},
    {kShowCodeOption, "", "--show-code", nullptr,
     VEXA_TEXT_NOOP("Cli", "bei info den Zutrittscode im Klartext ausgeben")},
    {0, "", "--language", VEXA_TEXT_NOOP("Cli", "SPRACHE"),
     VEXA_TEXT_NOOP("Cli", "Texte dieses Aufrufs in dieser Sprache: Sprachkennung\n"
                           "(1031, 1033) oder Kürzel (DEU, ENU, DE, EN); sonst\n"
                           "gilt LANGID des Benutzers, dann die des Systems")},
    {kTraceOption, "", "--trace", VEXA_TEXT_NOOP("Cli", "DATEI"),
     VEXA_TEXT_NOOP("Cli", "bei readout, info, set und download den Verkehr\n"
                           "auf der Schnittstelle in DATEI mitschneiden\n"
                           "(Format des Schnittstellentreibers, nur für den\n"
                           "Besitzer lesbar); TRRS232.TXT bleibt unverändert;\n"
                           "bei support: diesen Mitschnitt ins Archiv nehmen")},
    {kOutputOption, "", "--output", VEXA_TEXT_NOOP("Cli", "DATEI"),
     VEXA_TEXT_NOOP("Cli", "bei support das Archiv an diese Stelle schreiben\n"
                           "(sonst vexa-support-JJJJMMTT-hhmmss.zip im\n"
                           "aktuellen Verzeichnis)")},
    {0, "-h", "--help", nullptr, VEXA_TEXT_NOOP("Cli", "diese Hilfe")},
}};

// Characters, not bytes: the names hold umlauts.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

// "  name    first line of the description\n" and the further lines below it.
std::string Row(const std::string& name, const std::string& description) {
    const std::string indent(kDescriptionColumn, ' ');
    std::string row = "  " + name;
    const std::size_t width = DisplayWidth(row);
    row += width < kDescriptionColumn ? std::string(kDescriptionColumn - width, ' ') : "\n" + indent;
    for (const char c : description) {
        row += c;
        if (c == '\n') row += indent;
    }
    return row + "\n";
}

// "SCHLÜSSEL=WERT..." after the command's name, where it takes arguments.
std::string CallOf(const CliCommand& command) {
    const std::string arguments = command.ArgumentSyntax();
    return std::string(command.Name()) + (arguments.empty() ? "" : " " + arguments);
}

std::string OptionRow(const OptionHelp& option) {
    std::string name = option.Short.empty() ? "    " : std::string(option.Short) + ", ";
    name += option.Long;
    if (option.Value) name += std::string(" ") + Tr("Cli", option.Value);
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
    for (const OptionHelp& option : kOptionHelp)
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
    for (std::size_t at = description.find('\n'); at != std::string::npos;
         at = description.find('\n', at + 1))
        description.insert(at + 1, "  ");
    text += description + "\n\n" + Tr("Cli", "Optionen:") + "\n";
    for (const OptionHelp& option : kOptionHelp)
        if (option.Option == 0 || (command.UsedOptions() & option.Option)) text += OptionRow(option);
    text += "\n" + Tr("Cli", "Alle Befehle und die Rückgabewerte: vexacli --help") + "\n";
    return text;
}

} // namespace vexa::cli
