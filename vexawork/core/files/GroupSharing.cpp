/*
 * Looks for the set-group-ID bit through an open directory descriptor and, where it is set, widens
 * a file's mode through its own descriptor.
 */
#include "files/GroupSharing.hpp"

#include <cerrno>
#include <sys/stat.h>

namespace vexa {

bool IsGroupSharedDirectory(int directoryFd) {
    struct stat info {};
    return ::fstat(directoryFd, &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISGID) != 0;
}

int ShareWithDirectoryGroup(int fileFd, int directoryFd) {
    if (!IsGroupSharedDirectory(directoryFd)) return 0;
    struct stat info {};
    if (::fstat(fileFd, &info) != 0) return errno;
    // For example 0644 becomes 0664; 0666 already has both bits and needs no fchmod.
    const mode_t wanted = (info.st_mode & 07777) | S_IRGRP | S_IWGRP;
    if (wanted == (info.st_mode & 07777)) return 0;
    return ::fchmod(fileFd, wanted) == 0 ? 0 : errno;
}

} // namespace vexa
