// The settings store: the two registry roots as directories of text files.
//
//   local machine  first directory of $XDG_CONFIG_DIRS (default /etc/xdg),
//                  only read by the program
//   current user   $XDG_CONFIG_HOME (default ~/.config)
//
// A key is a file below its root: "\Software\Mirel\Paths" is
// Mirel/Paths.conf, "\Software\Mirel" is Mirel.conf (the leading
// "\Software" is dropped, the other parts become directories). The file
// holds NAME=VALUE lines (see ConfText.hpp); a 32-bit number is written as
// a decimal and read as a decimal or 0x hex integer.
#pragma once

#include "settings/KeyFileReader.hpp"
#include "vexa/common/Exception.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// An error of the settings store itself (wrong value type, a failed write).
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

enum class RegistryRoot { LocalMachine, CurrentUser };

// The root directories. Tests set them to temporary directories.
struct RegistryRoots {
    std::string LocalMachine;
    std::string CurrentUser; // empty when no home directory is known

    static RegistryRoots FromEnvironment();
};

class TRegistry {
public:
    explicit TRegistry(RegistryRoot root, RegistryRoots roots = RegistryRoots::FromEnvironment());

    // False when the key does not exist or cannot be read.
    bool OpenKeyReadOnly(std::string_view key);
    // With canCreate a missing key is created (directories included). False
    // when the key is missing and may not or cannot be created.
    bool OpenKey(std::string_view key, bool canCreate);
    void CloseKey();
    bool HasOpenKey() const { return file_.has_value(); }
    // Why the last open failed (Missing also for a key path that names no
    // file); meaningless after a successful one.
    const KeyFileFault& OpenFault() const { return openFault_; }

    bool ValueExists(std::string_view name) const;
    // A missing value reads as empty text.
    std::string ReadString(std::string_view name) const;
    // Raises ERegistryException when the value is missing or its text is not
    // a 32-bit integer (decimal, or 0x hex; 0x80000000..0xFFFFFFFF and the
    // same decimal range read as negative numbers, as stored 32-bit words).
    int32_t ReadInteger(std::string_view name) const;

    // Raise ERegistryException when the key was opened read-only, the name
    // or value cannot be stored, or the file cannot be replaced. The file
    // is replaced atomically: a crash leaves the old or the new settings.
    void WriteString(std::string_view name, std::string_view value);
    void WriteInteger(std::string_view name, int32_t value);

    // The file of a key relative to its root ("Mirel/Paths.conf"), or
    // nothing for a key path that names no file ("", "..", empty parts).
    static std::optional<std::string> KeyFileName(std::string_view key);

private:
    bool Open(std::string_view key, bool writable, bool canCreate);
    void Write(std::string_view name, std::string_view value);

    std::string rootDirectory_;
    std::optional<std::string> file_; // full path of the open key's file
    std::string text_;                // its contents when opened
    bool writable_ = false;
    KeyFileFault openFault_;
};

// Parses the text of a 32-bit number value; nothing when it is not one.
std::optional<int32_t> ParseRegistryInteger(std::string_view text);

} // namespace vexa
