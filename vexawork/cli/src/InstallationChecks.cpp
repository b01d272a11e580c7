/*
 * Examines the settings files, directories, archive definitions, drivers, language modules, serial
 * port and locale, and gathers the findings as lines of one CheckReport. CheckInstallation runs
 * the checks in a fixed order. The one result handed from check to check is the list of
 * directories that CheckPathsKey reads and CheckDirectories then tests. A check that finds a fault
 * adds a problem line and returns, so the items after it are still examined. AllOk reduces the
 * lines to a single verdict.
 */
#include "InstallationChecks.hpp"

#include "archive/ArchivDef.hpp"
#include "CliLanguage.hpp"
#include "LanguageModules.hpp"
#include "PortCheck.hpp"
#include "settings/RegData.hpp"
#include "settings/SettingsHints.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/RegionalSettings.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/LoadDriver.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <optional>
#include <system_error>

namespace vexa::cli {
namespace {

// The order matters: CheckPathsKey fills its result in this order, and CheckDirectories pairs
// kPathValues[i] with paths[i] by position.
constexpr std::array<std::string_view, 4> kPathValues{"ARCPATH", "TEMPPATH", "LOGPATH", "HEXPATH"};

// The first bytes of every Qt translation file.
constexpr std::array<unsigned char, 16> kQmMagic{0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                                 0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

std::string Reinstall() {
    return Tr("Cli", "Abhilfe: das Paket vexawork neu installieren (apt-get install --reinstall vexawork)");
}

// "Einstellungen <file>": the item of a settings file.
std::string SettingsItem(const std::string& file) {
    return Format(Tr("Cli", "Einstellungen %s"), {file});
}

// The separator goes in front of an item once the text holds something, so "DEU" and "ENU" give
// "DEU, ENU", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Paths.conf: the key and its four directories. Returns the directories
// as read (empty where missing), or nothing when the key cannot be read.
std::optional<std::vector<std::string>> CheckPathsKey(const CheckContext& context, CheckReport& report) {
    const std::string file = KeyFilePath(context.Roots, RegistryRoot::LocalMachine, kRegKeyPaths);
    const std::string item = SettingsItem(file);
    TRegistry reg(RegistryRoot::LocalMachine, context.Roots);
    // Nothing can be said about the single values if the key does not open, so one line names the
    // fault of the file. CheckInstallation replaces the missing result with empty paths.
    if (!reg.OpenKeyReadOnly(kRegKeyPaths)) {
        report.Problem(item, KeyFileFaultText(file, kRegKeyPaths, reg.OpenFault()));
        return std::nullopt;
    }
    std::vector<std::string> paths;
    std::vector<std::string> missing;
    for (std::string_view name : kPathValues) {
        // An empty value is pushed as well; leaving it out would shift the later directories to
        // the wrong names in CheckDirectories.
        paths.push_back(reg.ReadString(name));
        if (paths.back().empty()) missing.emplace_back(name);
    }
    if (missing.empty()) {
        report.Ok(item, Tr("Cli", "ARCPATH, TEMPPATH, LOGPATH und HEXPATH gesetzt"));
    } else {
        // Each missing value gets a problem line of its own with its own hint: if TEMPPATH and
        // LOGPATH are missing, the report grows by two lines and has no OK line for this file.
        for (const std::string& name : missing)
            report.Problem(item, Format(Tr("Cli", "%s fehlt oder ist leer"), {name}) +
                                     MissingValueHint(file, name));
    }
    return paths;
}

// VexaRead.conf of the machine: optional, but a value of the wrong type
// silently falls back to its default.
void CheckVexaReadKey(const CheckContext& context, CheckReport& report) {
    const std::string file = KeyFilePath(context.Roots, RegistryRoot::LocalMachine, kRegKeyVexaRead);
    const std::string item = SettingsItem(file);
    TRegistry reg(RegistryRoot::LocalMachine, context.Roots);
    if (!reg.OpenKeyReadOnly(kRegKeyVexaRead)) {
        // Only a missing file is fine here, since the defaults then apply. Any other reason for
        // the failed opening is a problem, because the user's settings would not be read.
        if (reg.OpenFault().What == KeyFileFault::Kind::Missing)
            report.Ok(item, Tr("Cli", "nicht vorhanden; es gelten TEMPFORMAT=0 und TEMPNOFORMAT=N"));
        else
            report.Problem(item, KeyFileFaultText(file, kRegKeyVexaRead, reg.OpenFault()));
        return;
    }
    // This default is shown when the file exists but has no TEMPFORMAT line. The number test below
    // runs only on a value that is really there.
    std::string tempFormat = "0";
    if (reg.ValueExists("TEMPFORMAT")) {
        tempFormat = reg.ReadString("TEMPFORMAT");
        if (!ParseRegistryInteger(tempFormat)) {
            report.Problem(item,
                           Format(Tr("Cli", "TEMPFORMAT=%s ist keine Zahl, es gilt 0; Abhilfe: eine "
                                            "ganze Zahl eintragen (0 = Standard) oder die Zeile löschen"),
                                  {tempFormat}));
            return;
        }
    }
    // No ValueExists is needed here: ReadString gives an empty text for a missing value, so
    // missing and empty both end up as N.
    std::string tempNoFormat = reg.ReadString("TEMPNOFORMAT");
    if (tempNoFormat.empty()) tempNoFormat = "N";
    report.Ok(item, Format("TEMPFORMAT=%s, TEMPNOFORMAT=%s", {tempFormat, tempNoFormat}));
}

// Mirel.conf of the user: the language of the GUI and of vexacli.
void CheckLanguageKey(const CheckContext& context, CheckReport& report) {
    const std::string file = KeyFilePath(context.Roots, RegistryRoot::CurrentUser, kRegKeyMirel);
    const std::string item = SettingsItem(file);
    TRegistry reg(RegistryRoot::CurrentUser, context.Roots);
    // A missing file is let through at this point; it is no fault and gets the same OK line below
    // as a file without LANGID.
    if (!reg.OpenKeyReadOnly(kRegKeyMirel) && reg.OpenFault().What != KeyFileFault::Kind::Missing) {
        report.Problem(item, KeyFileFaultText(file, kRegKeyMirel, reg.OpenFault()));
        return;
    }
    // HasOpenKey has to be asked first, because after a missing file there is no open key in which
    // ValueExists could look.
    if (!reg.HasOpenKey() || !reg.ValueExists("LANGID")) {
        report.Ok(item, Tr("Cli", "LANGID nicht gesetzt; es gilt die Sprache des Systems"));
        return;
    }
    const std::string langId = reg.ReadString("LANGID");
    if (!ParseRegistryInteger(langId)) {
        report.Problem(item, Format(Tr("Cli", "LANGID=%s ist keine Zahl; Abhilfe: die Zeile löschen oder die "
                                              "Sprache im Info-Fenster von vexawork wählen"),
                                    {langId}));
        return;
    }
    // Only the form of the number has been checked. Whether a module exists for that language is
    // tested in CheckLanguageModules.
    report.Ok(item, "LANGID=" + langId);
}

// Adds one line per directory, OK or problem. The vector must hold at least as many entries as
// kPathValues, since paths[i] is read without a bounds check; an unset directory is passed as an
// empty text, not left out.
void CheckDirectories(const CheckContext& context, const std::vector<std::string>& paths,
                      CheckReport& report) {
    const std::string file = KeyFilePath(context.Roots, RegistryRoot::LocalMachine, kRegKeyPaths);
    for (std::size_t i = 0; i < kPathValues.size(); ++i) {
        const std::string_view name = kPathValues[i];
        // The program files are only read; everything else is written.
        const DirectoryUse use = name == "HEXPATH" ? DirectoryUse::Read : DirectoryUse::Write;
        const std::string item = Format(Tr("Cli", "Verzeichnis %s"), {name});
        // DirectoryProblem returns a text only if something is wrong; the name and the settings
        // file go along so that the text can refer to them.
        if (std::optional<std::string> problem = DirectoryProblem(name, paths[i], file, use))
            report.Problem(item, *problem);
        else
            report.Ok(item, Format(use == DirectoryUse::Write ? Tr("Cli", "%s vorhanden, beschreibbar")
                                                              : Tr("Cli", "%s vorhanden, lesbar"),
                                   {paths[i]}));
    }
}

// The readout's own check of the file, so that both say the same.
void CheckArchivDef(const CheckContext& context, CheckReport& report) {
    // Plain concatenation works because ProgramDir ends in "/".
    const std::string file = context.ProgramDir + "ARCHIV.DEF";
    const std::string item = Format(Tr("Cli", "Archivdefinitionen %s"), {file});
    std::ifstream probe(file, std::ios::binary);
    std::error_code error;
    // Both tests are needed: on Linux a directory can be opened for reading too, so the stream
    // alone does not prove a file, while a regular file may still be unreadable for this user. The
    // error code overload reports failures without throwing.
    if (!std::filesystem::is_regular_file(file, error) || !probe) {
        report.Problem(item, Tr("Cli", "fehlt oder ist nicht lesbar; Abhilfe: die Archivdefinitionen unter "
                                       "diesem Namen ablegen (Abschnitt [KYTO20] mit ARCHIVS=<Anzahl>, je "
                                       "Archiv ein Abschnitt [ARCHIVTYPEn])"));
        return;
    }
    ArchivDefSummary summary;
    try {
        // The exception's own text becomes the problem line, so a faulty definition file ends this
        // item and not the whole check.
        summary = TArchivDef(file).CheckDefinitions();
    } catch (const EDLA2AGR& e) {
        report.Problem(item, e.what());
        return;
    }
    std::vector<std::string> devices;
    for (const ArchivDefSummary::DeviceType& device : summary.DeviceTypes)
        devices.push_back(
            Format(Tr("Cli", "%s (%d Archive)"), {ToDisplayText(device.Section), device.Archives}));
    report.Ok(item, Format(Tr("Cli", "Gerätetypen %s; Archivtypen %s"),
                           {Joined(devices), Joined(summary.ArchiveTypes)}));
}

// Loads the driver as a library and asks it for its identity, so a file that loads but is a
// different driver is noticed as well. CheckInstallation calls this once for the serial and once
// for the protocol driver, each with the identity expected of it.
void CheckDriver(const CheckContext& context, const char* fileName, int32_t identity, CheckReport& report) {
    const std::string item = Format(Tr("Cli", "Treiber %s%s"), {context.ProgramDir, fileName});
    try {
        const DriverLibrary library = LoadDriver(context.ProgramDir, fileName);
        int32_t len = 0;
        int32_t aux = 0;
        const int32_t result = library.Proc()(DRV_IDENT, nullptr, &len, &aux);
        // Result and identity must both be right. The two numbers go into the message, so that a
        // failed call can be told from a foreign driver.
        if (result != DRV_OK || aux != identity) {
            report.Problem(item, Format(Tr("Cli", "meldet sich mit Ergebnis %d und Kennung %d statt %d; %s"),
                                        {result, aux, identity, Reinstall()}));
            return;
        }
        report.Ok(item, Format(Tr("Cli", "geladen, Kennung %d"), {aux}));
    } catch (const ELoadDriver& e) {
        // A driver that cannot be loaded is reported with the loader's text and the same remedy as
        // a wrong identity.
        report.Problem(item, std::string(e.what()) + "; " + Reinstall());
    }
}

bool IsTranslationFile(const std::filesystem::path& path) {
    std::array<char, kQmMagic.size()> head{};
    std::ifstream in(path, std::ios::binary);
    // The read has to deliver all 16 bytes, so a file that cannot be opened or is shorter than the
    // signature is rejected here.
    if (!in.read(head.data(), head.size())) return false;
    // Where char is signed, a byte of 0x80 or more is negative and would never equal its unsigned
    // counterpart in the table; hence the cast before comparing.
    return std::equal(head.begin(), head.end(), kQmMagic.begin(),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

// The language modules beside the programs (vexawork.DEU, vexawork.ENU,
// ...), which the GUI and vexacli share, and the one this run takes its
// texts from.
void CheckLanguageModules(const CheckContext& context, CheckReport& report) {
    const std::string item = Format(Tr("Cli", "Sprachmodule %svexawork.*"), {context.ProgramDir});
    std::vector<std::string> good;
    std::vector<std::string> bad;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives a loop without entries instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(context.ProgramDir, error)) {
        const std::string name = entry.path().filename().string();
        // The extension includes its dot, so lengths 3 and 4 mean two or three letters: ".DE" has
        // 3 characters, ".DEU" has 4. The length is tested first because all_of starts behind the
        // dot.
        const std::string extension = entry.path().extension().string();
        // ".DEU" or the two-letter ".DE": upper-case letters only.
        if (!name.starts_with("vexawork.") || extension.size() < 3 || extension.size() > 4 ||
            !std::all_of(extension.begin() + 1, extension.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        (IsTranslationFile(entry.path()) ? good : bad).push_back(name);
    }
    // The iterator promises no order; sorting keeps the list the same from run to run.
    std::sort(good.begin(), good.end());
    // One unreadable module makes the whole item a problem, even if the others are good.
    if (!bad.empty()) {
        report.Problem(item, Format(Tr("Cli", "%s ist keine lesbare Übersetzungsdatei; %s"),
                                    {Joined(bad), Reinstall()}));
        return;
    }
    // A language the user chose that has no module leaves the texts German
    // without a word; the system's language may lack one.
    const int32_t stored = ReadLangIdSetting(context.Roots);
    // The conditions go from cheap to costly and drop the cases that need no module: 0 counts as
    // no choice, the source language has its texts in the program, and a number without an
    // abbreviation names no module. Only then is loading tried. With LANGID=1033 and no module
    // that loads for it, the problem line appears.
    if (stored != 0 && !IsSourceLanguage(stored) && !LanguageAbbreviation(stored).empty() &&
        !LoadLanguageModule(QString::fromStdString(LanguageModuleBase(context.ProgramDir)), stored)) {
        report.Problem(item, Format(Tr("Cli", "kein Modul für die Sprache LANGID=%d (%s), die Texte bleiben "
                                              "deutsch; %s"),
                                    {stored, LanguageAbbreviation(stored), Reinstall()}));
        return;
    }
    // No module at all is still OK, because the German texts are part of the program.
    if (good.empty()) {
        report.Ok(item, Tr("Cli", "keine gefunden; die Texte bleiben deutsch"));
        return;
    }
    // The module named here is the one this run uses, taken from the context. It need not belong
    // to the stored LANGID tested above.
    if (context.LanguageModule.empty())
        report.Ok(item, Format(Tr("Cli", "%s; in Gebrauch: keines (die deutschen Texte des Programms)"),
                               {Joined(good)}));
    else
        report.Ok(item,
                  Format(Tr("Cli", "%s; in Gebrauch: %s (Sprache %d)"),
                         {Joined(good), std::filesystem::path(context.LanguageModule).filename().string(),
                          context.LangId}));
}

// The locale name that setlocale takes for a category, as it looks it up.
std::string LocaleFromEnvironment(const char* categoryName) {
    // The first variable that is set and not empty wins. With LC_ALL unset, LC_TIME=de_DE.UTF-8
    // and LANG=en_US.UTF-8, the result is de_DE.UTF-8 for LC_TIME, but en_US.UTF-8 for LC_NUMERIC
    // if that is unset.
    for (const char* name : {"LC_ALL", categoryName, "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

// Tests whether the locales for dates and numbers can be loaded, and shows the formats in force if
// both can.
void CheckRegionalSettings(CheckReport& report) {
    const std::string item = Tr("Cli", "Ländereinstellungen");
    for (const char* name : {"LC_TIME", "LC_NUMERIC"}) {
        const std::string wanted = LocaleFromEnvironment(name);
        // newlocale builds a separate locale object and leaves the locale of the process alone; a
        // null result means that the name could not be loaded. The object serves only as a probe
        // and is freed at once.
        const locale_t probe = ::newlocale(LC_ALL_MASK, wanted.c_str(), static_cast<locale_t>(nullptr));
        if (probe == static_cast<locale_t>(nullptr)) {
            report.Problem(item, Format(Tr("Cli", "das Gebietsschema '%s' (%s) ist nicht installiert, es "
                                                  "gelten die Formate des C-Gebietsschemas; Abhilfe: es in "
                                                  "/etc/locale.gen freischalten und locale-gen ausführen "
                                                  "(dpkg-reconfigure locales)"),
                                        {wanted, name}));
            // Stops at the first failure. With LC_ALL set, both categories have the same name, and
            // the same problem would otherwise appear twice.
            return;
        }
        ::freelocale(probe);
    }
    const RegionalSettings& regional = RegionalSettings::Current();
    report.Ok(
        item,
        Format(Tr("Cli", "%s: Datum %s, Zeit %s, Dezimaltrennzeichen '%s', Tausendertrennzeichen '%s'"),
               {LocaleFromEnvironment("LC_TIME"), regional.ShortDateFormat, regional.LongTimeFormat,
                std::string(1, regional.DecimalSeparator), std::string(1, regional.ThousandSeparator)}));
}

} // namespace

// A report without lines counts as OK, since all_of is true for an empty range.
bool CheckReport::AllOk() const {
    return std::all_of(lines_.begin(), lines_.end(), [](const CheckLine& line) { return line.Ok; });
}

CheckReport CheckInstallation(const CheckContext& context) {
    CheckReport report;
    const std::optional<std::vector<std::string>> paths = CheckPathsKey(context, report);
    CheckVexaReadKey(context, report);
    CheckLanguageKey(context, report);
    // If Paths.conf could not be read, four empty texts stand in for the directories, so the
    // indexing in CheckDirectories stays within range and each directory still gets its line.
    CheckDirectories(context, paths.value_or(std::vector<std::string>(kPathValues.size())), report);
    CheckArchivDef(context, report);
    CheckDriver(context, kSerialDriverFile, SER_IDENT, report);
    CheckDriver(context, kProtocolDriverFile, PROT_IDENT, report);
    CheckLanguageModules(context, report);
    CheckConfiguredPort(context.Roots, context.PortOverride, report);
    CheckRegionalSettings(report);
    return report;
}

} // namespace vexa::cli
