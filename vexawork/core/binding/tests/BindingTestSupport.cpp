/*
 * Supplies the binding tests with library copies, a check for loaded libraries and a
 * pseudo-terminal as port. A failed system call in the pseudo-terminal's constructor ends in an
 * exception.
 */
#include "BindingTestSupport.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace vexa::testing {

namespace {

std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

std::string FakeDriverDir() {
    return VEXA_BINDING_FAKE_DIR;
}

void CopyFile(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

bool IsLoaded(const std::string& path) {
    // RTLD_NOLOAD gives a handle just for a library already in the process, so the question itself
    // loads nothing.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    ::dlclose(handle); // RTLD_NOLOAD counted a reference
    return true;
}

SilentPty::SilentPty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) throw SystemError("posix_openpt");
    char name[128];
    // The far end can be opened by its path only after grantpt and unlockpt, so both run before
    // the name is fetched.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, name, sizeof name) != 0) {
        ::close(master_);
        throw SystemError("pseudo-terminal");
    }
    path_ = name;
}

SilentPty::~SilentPty() {
    ::close(master_);
}

} // namespace vexa::testing
