/*
 * Puts new contents behind a file name by preparing a temporary file completely and renaming it
 * over the target. Until the rename every failure leaves the old file as it was; after it the new
 * contents are in place, and an exception only says that the directory entry could not be
 * confirmed on disk. Failures end in Fail, which throws.
 */
#include "settings/AtomicReplace.hpp"

#include "settings/Registry.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

// message: a template with the path and the system's reason.
[[noreturn]] void Fail(const std::string& message, const std::string& path, int error) {
    throw ERegistryException(Format(message, {path, SystemErrorText(error)}));
}

// A rename over a symbolic link would replace the link itself, so the work is done on the file it
// leads to, in that file's directory.
std::string FollowLink(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
    return path; // not there yet: created under its own name
}

// One write may take fewer bytes than asked: if 4 of 10 go out, the loop continues with the other
// 6. On false, errno holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// mkostemp creates files with mode 0600, so the wanted mode has to be worked out. For a new file
// it is what an ordinary creation gives: a umask of 022 makes 0644. The mask can only be read by
// setting it, hence the second call.
mode_t NewFileMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = FollowLink(path);
    const size_t slash = target.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string baseName = slash == std::string::npos ? target : target.substr(slash + 1);

    // In the target's own directory, because rename does not work across file systems.
    std::string pattern = directory + "." + baseName + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail(Tr("Settings", "Fehler beim Anlegen einer Datei in '%s': %s"), directory, errno);
    const std::string tempPath(temp.data());

    // The error number comes in as an argument, as close and unlink may change errno.
    auto failAndClean = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        Fail(what, target, error);
    };
    if (::fchmod(fd, NewFileMode(target)) != 0)
        failAndClean(Tr("Settings", "Fehler beim Setzen der Rechte für '%s': %s"), errno);
    if (!WriteAll(fd, bytes)) failAndClean(Tr("Settings", "Fehler beim Schreiben von '%s': %s"), errno);
    // The data must be on disk before the name points to it, or a crash could leave the new name
    // with incomplete contents.
    if (::fsync(fd) != 0) failAndClean(Tr("Settings", "Fehler beim Sichern von '%s': %s"), errno);
    // Not through failAndClean, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        Fail(Tr("Settings", "Fehler beim Schließen von '%s': %s"), target, error);
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        Fail(Tr("Settings", "Fehler beim Ersetzen von '%s': %s"), target, error);
    }
    // The rename is only durable once the directory entry is on disk.
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) Fail(Tr("Settings", "Fehler beim Öffnen des Verzeichnisses '%s': %s"), directory, errno);
    const int syncResult = ::fsync(dirFd);
    const int syncError = errno;
    ::close(dirFd);
    if (syncResult != 0)
        Fail(Tr("Settings", "Fehler beim Sichern des Verzeichnisses '%s': %s"), directory, syncError);
}

} // namespace vexa
