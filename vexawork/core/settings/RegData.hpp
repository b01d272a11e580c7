// The program's settings as read at start and the two values it writes.
#pragma once

#include "settings/Registry.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

inline constexpr std::string_view kRegKeyPaths = "\\Software\\Mirel\\Paths";
inline constexpr std::string_view kRegKeyVexaRead = "\\Software\\Mirel\\VexaRead";
inline constexpr std::string_view kRegKeyMirel = "\\Software\\Mirel";

// Actions that the settings take away for the whole run.
struct HiddenActions {
    bool ActReadout = false; // ARCPATH or TEMPPATH missing, empty or no directory
    bool ActProgDL = false;  // HEXPATH missing, empty or no directory
};

struct AppSettings {
    std::string ArcPath;
    std::string TempPath;
    std::string LogPath;
    std::string HexPath;
    std::string ComPort;
    int32_t TempFormat = 0;
    std::string TempNoFormat = "N"; // never empty
    int32_t LangId = 0;             // 0: the front end takes the system's default
    HiddenActions Hidden;
};

// Reads every setting at start. Missing or bad optional values leave their
// defaults and hide actions as described on the fields above. Raises
// ERegistryException when the key "\Software\Mirel\Paths" cannot be opened
// ("ReadRegData: Fehler beim Öffnen des Schlüssels '%s'") or LOGPATH is
// missing or empty ("ReadRegData: Falsche oder fehlende Angabe für '%s'");
// the program cannot start then (see InitErrorText).
AppSettings ReadRegData(const RegistryRoots& roots = RegistryRoots::FromEnvironment());

// The text of the fatal start error box for an error's message.
std::string InitErrorText(std::string_view message);

// LANGID of the current user ("\Software\Mirel"); 0 when the key or the
// value is missing or no number, and the front end takes the system's
// language.
int32_t ReadLangIdSetting(const RegistryRoots& roots = RegistryRoots::FromEnvironment());

// Store COM under "\Software\Mirel\VexaRead" and LANGID under
// "\Software\Mirel" of the current user, creating the key when missing.
// Raise ERegistryException when the key cannot be opened or created or the
// value cannot be written; the front end tells the user.
void WriteComSetting(std::string_view comPort, const RegistryRoots& roots = RegistryRoots::FromEnvironment());
void WriteLangIdSetting(int32_t langId, const RegistryRoots& roots = RegistryRoots::FromEnvironment());

} // namespace vexa
