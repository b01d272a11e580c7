/*
 * Creates a pseudo-terminal pair and publishes the slave under two symlinks: the caller's link
 * path points at the slave device, and an entry in the port registry directory points at that
 * link. The constructor builds these in sequence and undoes them if a step throws; the destructor
 * removes the links before closing the descriptors. Every link is placed by rename and removed
 * only while its target text still matches, so other files and newer links are left alone.
 */
#include "PtyLink.hpp"

#include "vexa/common/PortPath.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace vexasim {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Replaces an existing symlink atomically; never replaces anything else.
void PlaceSymlink(const std::string& target, const std::string& path) {
    // lstat examines the link itself, so a symlink whose target is gone still counts as
    // replaceable.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISLNK(info.st_mode))
        throw std::runtime_error(path + " exists and is not a symlink; it is left alone");
    // The temporary name lies in the same directory as the final one, so rename stays within one
    // file system and swaps the link in a single step. The process id keeps two running simulators
    // from sharing it.
    const std::string temporary = path + ".vexasim-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0) ThrowErrno("cannot create the link " + temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        // unlink may overwrite errno, and ThrowErrno must report why rename failed.
        errno = error;
        ThrowErrno("cannot create the link " + path);
    }
}

// Removes the link only while it still points where we set it, so a newer
// simulator's link of the same name survives.
void RemoveOwnSymlink(const std::string& path, const std::string& target) {
    // The path is still empty when construction failed before the link was chosen.
    if (path.empty()) return;
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (n > 0 && std::string(buffer, static_cast<size_t>(n)) == target) ::unlink(path.c_str());
}

// The registry entry holds this path as its target, and a relative target would be resolved from
// the registry directory.
std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) ThrowErrno("cannot read the working directory");
    return std::string(cwd) + "/" + path;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string PortRegistryDirectory() {
    const std::string directory = vexa::PortRegistrationDirectory();
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) ThrowErrno("cannot create " + directory);
    struct stat info {};
    // With lstat a symlink to a directory is refused too, even when mkdir accepted the name as
    // existing.
    if (::lstat(directory.c_str(), &info) != 0) ThrowErrno("cannot examine " + directory);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        throw std::runtime_error(directory + " is not a directory of this user; the port is not registered");
    return directory;
}

PtyLink::PtyLink(const std::string& linkPath) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) ThrowErrno("posix_openpt");
    try {
        if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            ThrowErrno("cannot unlock the pseudo-terminal");
        char name[PATH_MAX];
        if (::ptsname_r(master_, name, sizeof name) != 0) ThrowErrno("ptsname_r");
        slavePath_ = name;
        slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave_ < 0) ThrowErrno("cannot open " + slavePath_);
        // Raw before any traffic: no echo, no line editing, no CR/LF mapping.
        termios settings{};
        if (::tcgetattr(slave_, &settings) != 0) ThrowErrno("tcgetattr " + slavePath_);
        ::cfmakeraw(&settings);
        // CLOCAL ignores the modem control lines and CREAD enables receiving.
        settings.c_cflag |= CLOCAL | CREAD;
        ::cfsetispeed(&settings, B4800);
        ::cfsetospeed(&settings, B4800);
        if (::tcsetattr(slave_, TCSANOW, &settings) != 0) ThrowErrno("tcsetattr " + slavePath_);
        const int flags = ::fcntl(master_, F_GETFL);
        if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) ThrowErrno("fcntl O_NONBLOCK");

        linkPath_ = AbsolutePath(linkPath);
        PlaceSymlink(slavePath_, linkPath_);
        registrationPath_ = PortRegistryDirectory() + "/" + BaseName(linkPath_);
        PlaceSymlink(linkPath_, registrationPath_);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw. Registration is the
        // last step, so only the first link can need removal here.
        RemoveOwnSymlink(linkPath_, slavePath_);
        if (slave_ >= 0) ::close(slave_);
        ::close(master_);
        throw;
    }
}

PtyLink::~PtyLink() {
    RemoveOwnSymlink(registrationPath_, linkPath_);
    RemoveOwnSymlink(linkPath_, slavePath_);
    ::close(slave_);
    ::close(master_);
}

} // namespace vexasim
