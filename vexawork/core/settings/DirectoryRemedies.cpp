#include "settings/DirectoryRemedies.hpp"

#include "settings/ShellQuote.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

std::optional<std::string> GroupName(gid_t group) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* result = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr)
        return std::string(result->gr_name);
    return std::nullopt;
}

std::optional<gid_t> GroupId(std::string_view name) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* result = nullptr;
    const std::string text(name);
    if (::getgrnam_r(text.c_str(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr)
        return result->gr_gid;
    return std::nullopt;
}

// Whether this process already has the group's rights. A membership added
// after the login does not count until the next one.
bool ProcessHasGroup(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Whether the group database lists this process's user in the group.
bool UserListedInGroup(gid_t group) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* user = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &user) != 0 || user == nullptr)
        return false;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    return std::find(groups.begin(), groups.begin() + count, group) != groups.begin() + count;
}

// How the user gets the group's rights: joining it, or only logging in
// again when an administrator has added the user already.
std::string JoinGroupHint(std::optional<gid_t> group, std::string_view groupName) {
    if (group && UserListedInGroup(*group))
        return Format(Tr("Settings", "der Benutzer ist schon in der Gruppe %s, diese Anmeldung noch nicht: "
                                     "neu anmelden"),
                      {groupName});
    return Format(Tr("Settings", "adduser %s %s, danach neu anmelden"), {CurrentUserName(), groupName});
}

} // namespace

std::string CurrentUserName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr)
        return result->pw_name;
    return std::to_string(::geteuid());
}

std::string SharedDirectoryCommand(std::string_view path, bool create) {
    const std::string quoted = ShellQuotePath(path);
    const std::string group(kReaderGroup);
    const std::string share = "chgrp " + group + " " + quoted + " && chmod 2775 " + quoted;
    return create ? "mkdir -p " + quoted + " && " + share : share;
}

std::string DirectoryAccessRemedy(const std::string& path, bool write) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Format(Tr("Settings", "Abhilfe: die Rechte des Verzeichnisses prüfen (namei -l %s)"),
                      {ShellQuotePath(path)});
    if (write && ::access(path.c_str(), W_OK) != 0 && errno == EROFS)
        return Tr("Settings",
                  "Abhilfe: das Dateisystem beschreibbar einhängen oder ein Verzeichnis auf einem "
                  "beschreibbaren wählen");
    const mode_t needed = write ? (S_IWGRP | S_IXGRP) : (S_IRGRP | S_IXGRP);
    const bool groupGrants = (info.st_mode & needed) == needed;
    // A group other than root's that has the right: joining it is enough.
    if (info.st_gid != 0 && groupGrants && !ProcessHasGroup(info.st_gid)) {
        const std::string group = GroupName(info.st_gid).value_or(std::to_string(info.st_gid));
        return Format(
            Tr("Settings", "Abhilfe: den Benutzer in die Gruppe %s des Verzeichnisses aufnehmen (%s)"),
            {group, JoinGroupHint(info.st_gid, group)});
    }
    if (info.st_gid != 0 && groupGrants)
        // The group grants it and this process has it: something above or
        // beside the mode bits refuses (a parent directory, an ACL).
        return Format(Tr("Settings", "Abhilfe: die Rechte des Verzeichnisses und der Verzeichnisse darüber "
                                     "prüfen (namei -l %s)"),
                      {ShellQuotePath(path)});
    // root:root or a group without the right: share it as the package's
    // own directories are.
    std::string remedy = Format(Tr("Settings", "Abhilfe: das Verzeichnis der Gruppe %s geben (als root: %s)"),
                                {kReaderGroup, SharedDirectoryCommand(path, false)});
    const std::optional<gid_t> readers = GroupId(kReaderGroup);
    if (!readers || !ProcessHasGroup(*readers))
        remedy += Format(Tr("Settings", " und den Benutzer in diese Gruppe aufnehmen (%s)"),
                         {JoinGroupHint(readers, kReaderGroup)});
    return remedy;
}

} // namespace vexa
