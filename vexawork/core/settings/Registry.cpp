/*
 * Maps backslash-separated keys to ".conf" files below a root directory and reads and changes the
 * values in them. Open turns the key into a path, loads the whole file and keeps it in text_,
 * which the read methods search, so a change made by another process is not seen until the key is
 * opened again. Write goes back to the file, changes one value, replaces the file and then updates
 * text_. A key has to be open first: without one ReadString gives empty text, while ReadInteger
 * and the write methods raise.
 */
#include "settings/Registry.hpp"

#include "settings/AtomicReplace.hpp"
#include "settings/ConfText.hpp"
#include "settings/KeyFileReader.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// HOME is used when it is an absolute path, otherwise the password entry of the real user id. The
// result is empty when neither gives an absolute path. pw_dir may point into buffer, so it is
// returned as a string copy.
std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        IsAbsolute(result->pw_dir))
        return result->pw_dir;
    return {};
}

// Creates each missing level from the top down: "/a/b/c" tries "/a", "/a/b" and "/a/b/c". The
// search starts at 1 to pass over the leading slash.
bool MakeDirectories(const std::string& directory) {
    // New configuration directories are private to the user.
    for (size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
        const std::string part = directory.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST is also reported when a plain file has the name, so only this check tells that the
    // last level is a directory.
    struct stat info {};
    return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Without O_TRUNC, a file that another process has created in the meantime keeps its contents and
// counts as success.
bool CreateEmptyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

} // namespace

RegistryRoots RegistryRoots::FromEnvironment() {
    RegistryRoots roots;
    roots.LocalMachine = "/etc/xdg";
    if (const char* dirs = std::getenv("XDG_CONFIG_DIRS"); dirs != nullptr) {
        // The first entry counts; relative entries are invalid and skipped.
        std::string_view rest(dirs);
        // With "conf:/a:/b" the entry "conf" is skipped and "/a" is taken. When no entry is
        // absolute, the default set above stays.
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (!entry.empty() && entry.front() == '/') {
                roots.LocalMachine = std::string(entry);
                break;
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(configHome)) {
        roots.CurrentUser = configHome;
    } else if (const std::string home = HomeDirectory(); !home.empty()) {
        roots.CurrentUser = home + "/.config";
    }
    return roots;
}

TRegistry::TRegistry(RegistryRoot root, RegistryRoots roots)
    : rootDirectory_(root == RegistryRoot::LocalMachine ? std::move(roots.LocalMachine)
                                                        : std::move(roots.CurrentUser)) {}

// Only one "Software" part is dropped, and only at the front; "\Software" alone therefore names no
// file. A backslash at the end adds no part, but two in a row inside the key make an empty part,
// which is refused.
std::optional<std::string> TRegistry::KeyFileName(std::string_view key) {
    while (!key.empty() && key.front() == '\\')
        key.remove_prefix(1);
    std::vector<std::string_view> parts;
    while (!key.empty()) {
        const size_t backslash = key.find('\\');
        parts.push_back(key.substr(0, backslash));
        key = backslash == std::string_view::npos ? std::string_view() : key.substr(backslash + 1);
    }
    if (!parts.empty() && SameText(parts.front(), "Software")) parts.erase(parts.begin());
    if (parts.empty()) return std::nullopt;
    std::string file;
    for (const std::string_view part : parts) {
        // These parts would leave the root or change the depth of the path. The view is given its
        // length of 2 because the NUL would otherwise end the literal.
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
            return std::nullopt;
        if (!file.empty()) file += '/';
        file += part;
    }
    return file + ".conf";
}

bool TRegistry::Open(std::string_view key, bool writable, bool canCreate) {
    CloseKey();
    // The default kind is Missing, which is what the caller sees when the key names no file, the
    // root is unknown or creation fails.
    openFault_ = KeyFileFault{};
    const std::optional<std::string> relative = KeyFileName(key);
    if (!relative || rootDirectory_.empty()) return false;
    const std::string path = rootDirectory_ + "/" + *relative;
    KeyFileText read = ReadKeyFile(path);
    struct stat info {};
    // A file is created only where nothing has the name. lstat does not follow links, so a
    // dangling link counts as present and is left alone, as is a file that exists but cannot be
    // read.
    if (!read.Text && canCreate && ::lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
        if (!MakeDirectories(path.substr(0, path.find_last_of('/'))) || !CreateEmptyFile(path)) return false;
        read = ReadKeyFile(path);
    }
    if (!read.Text) {
        openFault_ = read.Fault;
        return false;
    }
    // The members are set only after a successful read, so a failed open leaves the key closed.
    file_ = path;
    text_ = std::move(*read.Text);
    writable_ = writable;
    return true;
}

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
    return Open(key, false, false);
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate) {
    return Open(key, true, canCreate);
}

void TRegistry::CloseKey() {
    file_.reset();
    text_.clear();
    writable_ = false;
}

bool TRegistry::ValueExists(std::string_view name) const {
    return file_ && FindConfValue(text_, name).has_value();
}

std::string TRegistry::ReadString(std::string_view name) const {
    if (!file_) return {};
    // A missing value and an empty one look the same here; ValueExists tells them apart.
    return FindConfValue(text_, name).value_or(std::string());
}

int32_t TRegistry::ReadInteger(std::string_view name) const {
    const std::optional<std::string> text = file_ ? FindConfValue(text_, name) : std::nullopt;
    if (!text)
        throw ERegistryException(Format(Tr("Settings", "Fehler beim Lesen der Daten für '%s'"), {name}));
    const std::optional<int32_t> value = ParseRegistryInteger(*text);
    if (!value) throw ERegistryException(Format(Tr("Settings", "Ungültiger Datentyp für '%s'"), {name}));
    return *value;
}

void TRegistry::Write(std::string_view name, std::string_view value) {
    if (!file_ || !writable_)
        throw ERegistryException(Format(
            Tr("Settings", "Fehler beim Setzen der Daten für '%s': Schlüssel nicht zum Schreiben geöffnet"),
            {name}));
    if (!IsStorableConfName(name) || !IsStorableConfValue(value))
        throw ERegistryException(
            Format(Tr("Settings", "Fehler beim Setzen der Daten für '%s': Wert nicht speicherbar"), {name}));
    // Start from the file as it is now, so that values written meanwhile by
    // another instance survive.
    std::optional<std::string> current = ReadKeyFile(*file_).Text;
    // When the file can no longer be read, the text held since the key was opened, or last
    // written, is the base.
    std::string updated = SetConfValue(current ? *current : text_, name, value);
    ReplaceFileAtomically(*file_, updated);
    // Reached only when the replacement did not raise, so text_ does not show a value that was not
    // stored.
    text_ = std::move(updated);
}

void TRegistry::WriteString(std::string_view name, std::string_view value) {
    Write(name, value);
}

void TRegistry::WriteInteger(std::string_view name, int32_t value) {
    Write(name, std::to_string(value));
}

std::optional<int32_t> ParseRegistryInteger(std::string_view text) {
    // "0x" without digits is not taken as hex; it then fails as a decimal, because parsing stops
    // at the 'x'.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    // from_chars takes a '-' but no '+'; a stored word never has a sign after 0x.
    if (digits.empty() || digits.front() == '+' || (hex && digits.front() == '-')) return std::nullopt;
    // 64 bits hold both the negative numbers and the unsigned 32-bit range, so the limits can be
    // checked afterwards.
    int64_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // The end must be reached, so "12a" is refused and not read as 12.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < INT32_MIN || value > UINT32_MAX) return std::nullopt;
    // Going through uint32_t keeps the low 32 bits: "0xFFFFFFFF" and "4294967295" become -1, and
    // "-5" stays -5.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

} // namespace vexa
