#include "settings/AtomicReplace.hpp"

#include "settings/Registry.hpp"
#include "vexa/common/SystemError.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw ERegistryException(what + " '" + path + "': " + SystemErrorText(error));
}

std::string FollowLink(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
    return path; // not there yet: created under its own name
}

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

    std::string pattern = directory + "." + baseName + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail("Fehler beim Anlegen einer Datei in", directory, errno);
    const std::string tempPath(temp.data());

    auto failAndClean = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        Fail(what, target, error);
    };
    if (::fchmod(fd, NewFileMode(target)) != 0) failAndClean("Fehler beim Setzen der Rechte für", errno);
    if (!WriteAll(fd, bytes)) failAndClean("Fehler beim Schreiben von", errno);
    if (::fsync(fd) != 0) failAndClean("Fehler beim Sichern von", errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        Fail("Fehler beim Schließen von", target, error);
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        Fail("Fehler beim Ersetzen von", target, error);
    }
    // The rename is only durable once the directory entry is on disk.
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) Fail("Fehler beim Öffnen des Verzeichnisses", directory, errno);
    const int syncResult = ::fsync(dirFd);
    const int syncError = errno;
    ::close(dirFd);
    if (syncResult != 0) Fail("Fehler beim Sichern des Verzeichnisses", directory, syncError);
}

} // namespace vexa
