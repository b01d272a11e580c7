#include "CommandLine.hpp"

#include "CliLanguage.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace vexa::cli {
namespace {

struct TCommandName {
    std::string_view Name;
    TCommand Command;
};

constexpr std::array<TCommandName, 7> kCommands{{
    {"readout", TCommand::Readout},
    {"info", TCommand::Info},
    {"set", TCommand::Set},
    {"download", TCommand::Download},
    {"ports", TCommand::Ports},
    {"check", TCommand::Check},
    {"support", TCommand::Support},
}};

std::optional<TCommand> CommandOf(std::string_view word) {
    for (const TCommandName& entry : kCommands)
        if (entry.Name == word) return entry.Command;
    return std::nullopt;
}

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

// --trace belongs to the commands that talk to the Vexa, --output to support.
void CheckFileOptions(const TCliOptions& options, std::string_view name) {
    // Support takes the trace into its archive.
    const bool traced = options.Command == TCommand::Readout || options.Command == TCommand::Info ||
                        options.Command == TCommand::Set || options.Command == TCommand::Download ||
                        options.Command == TCommand::Support;
    if (options.TracePath && !traced)
        throw EUsage(Format(
            Tr("Cli",
               "Die Option --trace gilt nur für readout, info, set, download und support, nicht für '%s'"),
            {std::string(name)}));
    if (options.OutputPath && options.Command != TCommand::Support)
        throw EUsage(Format(Tr("Cli", "Die Option --output gilt nur für support, nicht für '%s'"),
                            {std::string(name)}));
}

void CheckArguments(const TCliOptions& options, std::string_view name) {
    const std::size_t count = options.Arguments.size();
    switch (options.Command) {
    case TCommand::Readout:
    case TCommand::Info:
    case TCommand::Ports:
    case TCommand::Check:
    case TCommand::Support:
        if (count != 0)
            throw EUsage(
                Format(Tr("Cli", "'%s' erwartet keine Argumente: '%s'"), {name, options.Arguments.front()}));
        break;
    case TCommand::Set:
        if (count == 0) throw EUsage(Tr("Cli", "'set' erwartet mindestens ein Argument SCHLÜSSEL=WERT"));
        for (const std::string& pair : options.Arguments)
            if (pair.find('=') == std::string::npos || pair.front() == '=')
                throw EUsage(Format(Tr("Cli", "'%s' ist keine Angabe der Form SCHLÜSSEL=WERT"), {pair}));
        break;
    case TCommand::Download:
        if (count != 1)
            throw EUsage(Tr("Cli", "'download' erwartet genau eine Beschreibung oder .PDC-Datei"));
        break;
    case TCommand::Help:
        break;
    }
}

} // namespace

TCliOptions ParseCommandLine(const std::vector<std::string>& args) {
    TCliOptions options;
    bool haveCommand = false;
    bool help = false;
    bool optionsEnded = false;
    std::string commandName;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                help = true;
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
        if (!haveCommand) {
            const std::optional<TCommand> command = CommandOf(arg);
            if (!command) throw EUsage(Format(Tr("Cli", "Unbekannter Befehl '%s'"), {arg}));
            options.Command = *command;
            commandName = arg;
            haveCommand = true;
        } else {
            options.Arguments.push_back(arg);
        }
    }
    if (help) {
        options.Command = TCommand::Help;
        options.Arguments.clear();
        return options;
    }
    if (!haveCommand) throw EUsage(Tr("Cli", "Kein Befehl angegeben"));
    CheckArguments(options, commandName);
    CheckFileOptions(options, commandName);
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

std::string UsageText() {
    return Tr("Cli", "Aufruf: vexacli [Optionen] BEFEHL [ARGUMENTE]\n"
                     "\n"
                     "Vexa auslesen und setzen, Konsolenversion. Benutzt dieselben Einstellungen\n"
                     "und dasselbe Protokoll (TRjjmmtt.LOG) wie das Programm vexawork.\n"
                     "\n"
                     "Befehle:\n"
                     "  readout                 Vexa auslesen: Archiv- und Temp-Dateien schreiben,\n"
                     "                          ausgelesene Geräte im Vexa löschen\n"
                     "  info                    Verbindung aufbauen und die Werte des Vexa\n"
                     "                          (NAME=WERT) ausgeben; der Zutrittscode erscheint\n"
                     "                          wie im Dialog als Sternchen (siehe --show-code)\n"
                     "  set SCHLÜSSEL=WERT...   Werte im Vexa setzen, mit den Prüfungen des Dialogs\n"
                     "                          \"Werte im Vexa setzen\": VEXASERIALNO, VEXAREADER,\n"
                     "                          VEXAZUTCODE, VEXAIOSIGN, VEXARIGHTS (0 nur Lesen,\n"
                     "                          1 Setzen und Lesen), VEXADATE (Datum und Uhrzeit\n"
                     "                          im Format der Ländereinstellung, Jahre 1980 bis\n"
                     "                          2079)\n"
                     "  download BESCHREIBUNG|DATEI.PDC\n"
                     "                          Programm in Vexa laden: die Programmbeschreibung\n"
                     "                          (*.PDC) im Verzeichnis HEXPATH, genannt durch ihre\n"
                     "                          Beschreibung oder ihren Dateinamen; die\n"
                     "                          Programmdatei muss im Verzeichnis HEXPATH liegen\n"
                     "                          und eine vollständige Intel-Hex-Datei sein\n"
                     "  ports                   die seriellen Schnittstellen auflisten: Name,\n"
                     "                          Beschreibung (USB-Hersteller und -Produkt, wo\n"
                     "                          bekannt), ob dieser Benutzer sie öffnen darf und\n"
                     "                          ob ein anderes Programm sie belegt\n"
                     "  check                   die Einrichtung prüfen: Einstellungsdateien und\n"
                     "                          Werte, Verzeichnisse (vorhanden, beschreibbar),\n"
                     "                          ARCHIV.DEF, Treiber, Sprachmodule, die eingestellte\n"
                     "                          Schnittstelle (oder --port) und die Ländereinstellungen;\n"
                     "                          je Punkt eine Zeile mit OK oder FEHLER und Abhilfe\n"
                     "  support                 ein ZIP-Archiv für den Support schreiben:\n"
                     "                          Protokolle der letzten 7 Tage, Einstellungen,\n"
                     "                          Ausgabe von check, ARCHIV.DEF, Versionen,\n"
                     "                          Ländereinstellungen und die letzten Mitschnitte;\n"
                     "                          der Zutrittscode ist darin maskiert\n"
                     "\n"
                     "Optionen:\n"
                     "  -p, --port NAME         diese Schnittstelle für diesen Aufruf benutzen\n"
                     "                          (die Einstellung COM bleibt unverändert)\n"
                     "  -y, --yes               die Fragen nach Verbindung und Downloadmodus mit Ja\n"
                     "                          beantworten\n"
                     "      --show-code         bei info den Zutrittscode im Klartext ausgeben\n"
                     "      --language SPRACHE  Texte dieses Aufrufs in dieser Sprache: Sprachkennung\n"
                     "                          (1031, 1033) oder Kürzel (DEU, ENU, DE, EN); sonst\n"
                     "                          gilt LANGID des Benutzers, dann die des Systems\n"
                     "      --trace DATEI       bei readout, info, set und download den Verkehr\n"
                     "                          auf der Schnittstelle in DATEI mitschneiden\n"
                     "                          (Format des Schnittstellentreibers, nur für den\n"
                     "                          Besitzer lesbar); TRRS232.TXT bleibt unverändert;\n"
                     "                          bei support: diesen Mitschnitt ins Archiv nehmen\n"
                     "      --output DATEI      bei support das Archiv an diese Stelle schreiben\n"
                     "                          (sonst vexa-support-JJJJMMTT-hhmmss.zip im\n"
                     "                          aktuellen Verzeichnis)\n"
                     "  -h, --help              diese Hilfe\n"
                     "\n"
                     "Ohne --yes werden Fragen am Terminal gestellt (j/n); ohne Terminal gilt Nein.\n"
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
}

} // namespace vexa::cli
