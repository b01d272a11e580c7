#include "settings/RegData.hpp"

#include "settings/Paths.hpp"
#include "settings/SettingsHints.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <exception>

namespace vexa {
namespace {

// A configured directory that does not exist; only ever swallowed by the
// guarded steps, which hide the action that needs it.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Reads a string value that must not be empty. The target takes the text
// before the check, so a value read before a later error keeps its text.
// keyFile: where the value is read from, named in the message.
void ReadRequired(const TRegistry& reg, std::string_view name, std::string& target,
                  const std::string& keyFile) {
    target = reg.ReadString(name);
    if (target.empty())
        throw ERegistryException(
            Format(Tr("Settings", "ReadRegData: Falsche oder fehlende Angabe für '%s'"), {name}) +
            MissingValueHint(keyFile, name));
}

void RequireDirectory(const std::string& path) {
    if (!DirectoryExists(path))
        throw EInOutError(Format(Tr("Settings", "Verzeichnis '%s' existiert nicht"), {path}));
}

// Runs a step whose failure only takes away a feature; tells whether it failed.
template <typename Step> bool Guarded(Step step) {
    try {
        step();
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

TRegistry OpenForWriting(std::string_view key, const RegistryRoots& roots) {
    TRegistry reg(RegistryRoot::CurrentUser, roots);
    if (!reg.OpenKey(key, true))
        throw ERegistryException(Format(Tr("Settings", "Fehler beim Erstellen des Schlüssels '%s'"), {key}));
    return reg;
}

} // namespace

AppSettings ReadRegData(const RegistryRoots& roots) {
    AppSettings s;
    TRegistry machine(RegistryRoot::LocalMachine, roots);
    const std::string pathsFile = KeyFilePath(roots, RegistryRoot::LocalMachine, kRegKeyPaths);
    if (!machine.OpenKeyReadOnly(kRegKeyPaths))
        throw ERegistryException(
            Format(Tr("Settings", "ReadRegData: Fehler beim Öffnen des Schlüssels '%s'"), {kRegKeyPaths}) +
            KeyFileFaultHint(pathsFile, kRegKeyPaths, machine.OpenFault()));

    s.Hidden.ActReadout = Guarded([&] {
        // Both are read before either is refused, so that the reasons given
        // for the hidden readout name only what is really missing.
        s.TempPath = machine.ReadString("TEMPPATH");
        ReadRequired(machine, "ARCPATH", s.ArcPath, pathsFile);
        ReadRequired(machine, "TEMPPATH", s.TempPath, pathsFile);
        RequireDirectory(s.ArcPath);
        RequireDirectory(s.TempPath);
    });
    ReadRequired(machine, "LOGPATH", s.LogPath, pathsFile);
    s.Hidden.ActProgDL = Guarded([&] {
        ReadRequired(machine, "HEXPATH", s.HexPath, pathsFile);
        RequireDirectory(s.HexPath);
    });
    machine.CloseKey();

    Guarded([&] {
        if (!machine.OpenKeyReadOnly(kRegKeyVexaRead)) return;
        Guarded([&] { s.TempFormat = machine.ReadInteger("TEMPFORMAT"); });
        Guarded([&] {
            std::string value = machine.ReadString("TEMPNOFORMAT");
            if (!value.empty()) s.TempNoFormat = std::move(value); // empty keeps the default "N"
        });
        machine.CloseKey();
    });

    s.LangId = ReadLangIdSetting(roots);

    TRegistry user(RegistryRoot::CurrentUser, roots);

    if (Guarded([&] {
            if (!user.OpenKeyReadOnly(kRegKeyVexaRead))
                throw ERegistryException(
                    Format(Tr("Settings", "Fehler beim Öffnen des Schlüssels '%s'"), {kRegKeyVexaRead}));
            ReadRequired(user, "COM", s.ComPort,
                         KeyFilePath(roots, RegistryRoot::CurrentUser, kRegKeyVexaRead));
        }))
        s.ComPort.clear();
    user.CloseKey();
    return s;
}

std::string InitErrorText(std::string_view message) {
    return Format(Tr("Settings", "Fehler beim Initialisieren des Programms: '%s'"), {message});
}

void WriteComSetting(std::string_view comPort, const RegistryRoots& roots) {
    OpenForWriting(kRegKeyVexaRead, roots).WriteString("COM", comPort);
}

int32_t ReadLangIdSetting(const RegistryRoots& roots) {
    int32_t langId = 0;
    TRegistry user(RegistryRoot::CurrentUser, roots);
    if (Guarded([&] {
            if (user.OpenKeyReadOnly(kRegKeyMirel)) langId = user.ReadInteger("LANGID");
        }))
        return 0;
    return langId;
}

void WriteLangIdSetting(int32_t langId, const RegistryRoots& roots) {
    OpenForWriting(kRegKeyMirel, roots).WriteInteger("LANGID", langId);
}

} // namespace vexa
