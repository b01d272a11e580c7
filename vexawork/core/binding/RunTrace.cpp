#include "RunTrace.hpp"

#include "settings/RegData.hpp"
#include "settings/Registry.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {

namespace {

ERunTrace TraceError(const std::string& path, const std::string& cause) {
    return ERunTrace(
        Format(Tr("Driver", "Der Mitschnitt '%s' kann nicht geschrieben werden: %s"), {path, cause}));
}

} // namespace

void PrepareRunTrace(const std::string& path) {
    // The driver opens the file the same way; checking here turns a trace
    // that would silently not be written into a message before the run.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            throw TraceError(path, Tr("Driver", "an dieser Stelle steht ein symbolischer Link"));
        throw TraceError(path, SystemErrorText(error));
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const int chmodError = regular && ::fchmod(fd, 0600) != 0 ? errno : 0;
    ::close(fd);
    if (!regular) throw TraceError(path, Tr("Driver", "das ist keine gewöhnliche Datei"));
    if (chmodError != 0) throw TraceError(path, SystemErrorText(chmodError));

    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    ::setenv(SER_TRACE_ENV, (absolute.empty() ? std::filesystem::path(path) : absolute).c_str(), 1);
}

std::string ReadRunTraceSetting(const RegistryRoots& roots) {
    try {
        TRegistry user(RegistryRoot::CurrentUser, roots);
        if (!user.OpenKeyReadOnly(RegKeyVexaRead)) return {};
        return user.ReadString("TRACEFILE");
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vexa
