// Texts that lead a person from a missing or unusable setting to its fix:
// which file the program looked in, what belongs there, and what a
// configured directory lacks. The system's own messages stay in front; these
// are appended, so a script that matches the old text still matches.
#pragma once

#include "settings/DirectoryRemedies.hpp"
#include "settings/Registry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// The full path of a key's file below a root ("/etc/xdg/Mirel/Paths.conf").
std::string KeyFilePath(const RegistryRoots& roots, RegistryRoot root, std::string_view key);

// "Abhilfe: …" for a key whose file cannot be read.
std::string MissingKeyFileRemedy(std::string_view key);

// What is wrong with a key's file that could not be opened, as
// "Datei … fehlt …; Abhilfe: …", "Datei …, Zeile 3: länger als …", ...
std::string KeyFileFaultText(const std::string& keyFile, std::string_view key, const KeyFileFault& fault);

// The same in parentheses, to follow the system's message.
std::string KeyFileFaultHint(const std::string& keyFile, std::string_view key, const KeyFileFault& fault);

// " (in …; Abhilfe: eine Zeile NAME=… eintragen)" for a value that is
// missing or empty.
std::string MissingValueHint(const std::string& keyFile, std::string_view valueName);

enum class DirectoryState { Usable, Missing, NotADirectory, NoAccess };

// What the program does in a configured directory.
enum class DirectoryUse { Write, Read };

// Whether this process may create files in (Write) or list and read
// (Read) the directory; links followed.
DirectoryState ProbeDirectory(const std::string& path, DirectoryUse use = DirectoryUse::Write);

// The problem with a configured directory and its remedy, or nothing when
// it serves its use. valueName: the setting that names it (ARCPATH);
// keyFile: where that setting is read from.
std::optional<std::string> DirectoryProblem(std::string_view valueName, const std::string& path,
                                            const std::string& keyFile,
                                            DirectoryUse use = DirectoryUse::Write);

// A configured directory that cannot take files; the message is the one of
// DirectoryProblem.
class ESettingsDirectory : public Exception {
public:
    using Exception::Exception;
};

// Raises ESettingsDirectory when DirectoryProblem finds one.
void RequireWritableDirectory(std::string_view valueName, const std::string& path,
                              const std::string& keyFile);

} // namespace vexa
