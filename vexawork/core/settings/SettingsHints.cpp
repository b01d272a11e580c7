/*
 * Words the messages for key files that cannot be used, values that are missing and directories
 * that do not serve their purpose, each with a remedy. KeyFileFaultText chooses the text by the
 * kind of fault, and KeyFileFaultHint puts it in parentheses. For directories, ProbeDirectory
 * finds the state, DirectoryProblem turns it into a message and RequireWritableDirectory raises
 * that message. No state is kept, so a directory is probed again on each call.
 */
#include "settings/SettingsHints.hpp"

#include "settings/ShellQuote.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <array>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

// The table is a compile-time constant and holds source texts; MeaningOf passes them through Tr
// when a message is built.
struct ValueMeaning {
    std::string_view Name;
    const char* Meaning; // German source
};

// What each value of the settings names, for "NAME=<…>" in a remedy.
constexpr std::array<ValueMeaning, 7> kValueMeanings{{
    {"ARCPATH", VEXA_TEXT_NOOP("Settings", "Verzeichnis der Archivdateien")},
    {"TEMPPATH", VEXA_TEXT_NOOP("Settings", "Verzeichnis der Temp-Dateien")},
    {"LOGPATH", VEXA_TEXT_NOOP("Settings", "Verzeichnis des Tagesprotokolls")},
    {"HEXPATH", VEXA_TEXT_NOOP("Settings", "Verzeichnis der Vexa-Programmdateien")},
    {"COM", VEXA_TEXT_NOOP("Settings", "serielle Schnittstelle, z. B. ttyS0 oder /dev/ttyUSB0")},
    {"TEMPFORMAT", VEXA_TEXT_NOOP("Settings", "Zahl")},
    {"TEMPNOFORMAT", VEXA_TEXT_NOOP("Settings", "Text")},
}};

// Names are compared exactly. One that is not in the table gets the general word "Wert", so a new
// setting works without an entry but with a vaguer hint.
std::string MeaningOf(std::string_view valueName) {
    for (const ValueMeaning& entry : kValueMeanings)
        if (entry.Name == valueName) return Tr("Settings", entry.Meaning);
    return Tr("Settings", "Wert");
}

} // namespace

std::string KeyFilePath(const RegistryRoots& roots, RegistryRoot root, std::string_view key) {
    const std::string& directory =
        root == RegistryRoot::LocalMachine ? roots.LocalMachine : roots.CurrentUser;
    // A key that names no file is shown as it stands behind the directory, so a message still has
    // something to name.
    return directory + "/" + TRegistry::KeyFileName(key).value_or(std::string(key));
}

std::string MissingKeyFileRemedy(std::string_view key) {
    // Compared as written, with the leading backslash. KeyFileName would find the same file
    // without it, but the remedy would then be the short one.
    if (key == "\\Software\\Mirel\\Paths")
        return Tr("Settings",
                  "Abhilfe: das Paket vexawork installieren oder die Datei mit den Zeilen ARCPATH=, "
                  "TEMPPATH=, LOGPATH= und HEXPATH= anlegen, je mit einem Verzeichnis");
    return Tr("Settings", "Abhilfe: die Datei anlegen");
}

std::string KeyFileFaultText(const std::string& keyFile, std::string_view key, const KeyFileFault& fault) {
    switch (fault.What) {
    case KeyFileFault::Kind::Missing:
        // Leaves the switch for the text at the end, which also serves as the return for a value
        // outside the enumeration.
        break;
    case KeyFileFault::Kind::Unreadable:
        // The path appears twice: plain for the reader, and through ShellQuotePath inside the
        // command to be typed.
        return Format(Tr("Settings", "Datei %s ist nicht lesbar: %s; Abhilfe: allen das Leserecht geben "
                                     "(als root: chmod a+r %s)"),
                      {keyFile, SystemErrorText(fault.Error), ShellQuotePath(keyFile)});
    case KeyFileFault::Kind::NotAFile:
        return Format(Tr("Settings", "%s ist keine Datei; %s"), {keyFile, MissingKeyFileRemedy(key)});
    case KeyFileFault::Kind::LineTooLong:
        return Format(Tr("Settings", "Datei %s, Zeile %d: länger als %d Zeichen, keine Zeile NAME=WERT; "
                                     "Abhilfe: die Zeile kürzen oder löschen"),
                      {keyFile, fault.Line, kMaxKeyFileLine});
    case KeyFileFault::Kind::TooLarge:
        return Format(Tr("Settings", "Datei %s ist größer als %d Bytes, keine Einstellungsdatei; Abhilfe: "
                                     "die Datei durch eine mit den Zeilen NAME=WERT ersetzen"),
                      {keyFile, kMaxKeyFileSize});
    }
    return Format(Tr("Settings", "Datei %s fehlt; %s"), {keyFile, MissingKeyFileRemedy(key)});
}

std::string KeyFileFaultHint(const std::string& keyFile, std::string_view key, const KeyFileFault& fault) {
    return " (" + KeyFileFaultText(keyFile, key, fault) + ")";
}

// For LOGPATH the line to add reads "LOGPATH=<Verzeichnis des Tagesprotokolls>". The text begins
// with a space because it is appended directly to another message.
std::string MissingValueHint(const std::string& keyFile, std::string_view valueName) {
    return Format(Tr("Settings", " (in %s; Abhilfe: eine Zeile %s=<%s> eintragen)"),
                  {keyFile, valueName, MeaningOf(valueName)});
}

DirectoryState ProbeDirectory(const std::string& path, DirectoryUse use) {
    struct stat info {};
    // Any failure of stat counts as Missing, also when a directory above may not be searched.
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return DirectoryState::Missing;
    if (!S_ISDIR(info.st_mode)) return DirectoryState::NotADirectory;
    // Creating a file needs write and search permission on the directory,
    // finding the program files read and search permission.
    const int mode = use == DirectoryUse::Write ? W_OK | X_OK : R_OK | X_OK;
    // access checks with the real user and group ids, not the effective ones.
    if (::access(path.c_str(), mode) != 0) return DirectoryState::NoAccess;
    return DirectoryState::Usable;
}

// An empty result means that the directory can be used. An empty path is handled first, since the
// remedy there is to add the setting, not to repair a directory.
std::optional<std::string> DirectoryProblem(std::string_view valueName, const std::string& path,
                                            const std::string& keyFile, DirectoryUse use) {
    if (path.empty())
        return Format(Tr("Settings", "%s ist nicht angegeben%s"),
                      {valueName, MissingValueHint(keyFile, valueName)});
    // The common start of the messages below, such as "Verzeichnis '/data/arc' (ARCPATH in
    // /etc/xdg/Mirel/Paths.conf)".
    const std::string where =
        Format(Tr("Settings", "Verzeichnis '%s' (%s in %s)"), {path, valueName, keyFile});
    switch (ProbeDirectory(path, use)) {
    case DirectoryState::Usable:
        return std::nullopt;
    case DirectoryState::Missing:
        return Format(Tr("Settings",
                         "%s existiert nicht; Abhilfe: anlegen und der Gruppe %s Schreibrecht geben "
                         "(%s) oder %s auf ein vorhandenes Verzeichnis setzen"),
                      {where, kReaderGroup, SharedDirectoryCommand(path, true), valueName});
    case DirectoryState::NotADirectory:
        return Format(Tr("Settings", "%s ist kein Verzeichnis; Abhilfe: %s auf ein Verzeichnis setzen"),
                      {where, valueName});
    case DirectoryState::NoAccess:
        // NoAccess goes on below the switch, where the text depends on the use and names the user.
        break;
    }
    const std::string user = CurrentUserName();
    const bool write = use == DirectoryUse::Write;
    // Both texts take the same three arguments in the same order, so a change to the placeholders
    // of one must be made in the other too.
    return Format(write ? Tr("Settings", "%s ist für den Benutzer %s nicht beschreibbar; %s")
                        : Tr("Settings", "%s ist für den Benutzer %s nicht lesbar; %s"),
                  {where, user, DirectoryAccessRemedy(path, write)});
}

void RequireWritableDirectory(std::string_view valueName, const std::string& path,
                              const std::string& keyFile) {
    // Relies on the default use of DirectoryProblem, which is Write.
    if (std::optional<std::string> problem = DirectoryProblem(valueName, path, keyFile))
        throw ESettingsDirectory(*problem);
}

} // namespace vexa
