#include "RunTrace.hpp"

#include "settings/RegData.hpp"
#include "settings/Registry.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/common/TraceFile.hpp"
#include "vexa/Drivers.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace vexa {

namespace {

ERunTrace TraceError(const std::string& path, const std::string& cause) {
    return ERunTrace(
        Format(Tr("Driver", "Der Mitschnitt '%s' kann nicht geschrieben werden: %s"), {path, cause}));
}

std::string OwnerName(uid_t uid) {
    if (const passwd* entry = ::getpwuid(uid)) return entry->pw_name;
    return std::to_string(uid);
}

std::string RefusalText(const TraceFileOpening& opening) {
    switch (opening.Refusal) {
    case TraceFileRefusal::Link:
        return Tr("Driver", "an dieser Stelle steht ein symbolischer Link");
    case TraceFileRefusal::NotRegular:
        return Tr("Driver", "das ist keine gewöhnliche Datei");
    case TraceFileRefusal::OtherOwner:
        return Format(Tr("Driver",
                         "die Datei gehört dem Benutzer '%s', der den Mitschnitt mit dem Zugangscode "
                         "lesen könnte; wählen Sie eine neue Datei oder löschen Sie diese"),
                      {OwnerName(opening.Owner)});
    case TraceFileRefusal::OtherNames:
        return Tr("Driver", "die Datei hat noch weitere Namen (harte Links), unter denen sie mitbeschrieben "
                            "würde; wählen Sie eine neue Datei");
    case TraceFileRefusal::CannotChmod:
        return Format(Tr("Driver", "ihre Rechte lassen sich nicht auf 0600 (nur der Besitzer) setzen: %s"),
                      {SystemErrorText(opening.Error)});
    case TraceFileRefusal::CannotOpen:
    case TraceFileRefusal::None:
        break;
    }
    return SystemErrorText(opening.Error);
}

// The directory resolved once, so that the driver, which opens the file
// later by this path, finds the file checked here even if a link on the
// way is changed in between; the file's own name is never followed.
std::filesystem::path ResolvedTracePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    const std::filesystem::path directory = std::filesystem::canonical(absolute.parent_path(), error);
    return error ? absolute : directory / absolute.filename();
}

} // namespace

void PrepareRunTrace(const std::string& path) {
    // The driver opens the file the same way; checking here turns a trace
    // that would silently not be written into a message before the run.
    const std::filesystem::path resolved = ResolvedTracePath(path);
    const TraceFileOpening opening = OpenTraceFileForAppend(resolved.string());
    if (opening.Fd < 0) throw TraceError(path, RefusalText(opening));
    ::close(opening.Fd);
    ::setenv(SER_TRACE_ENV, resolved.c_str(), 1);
}

std::string ReadRunTraceSetting(const RegistryRoots& roots) {
    try {
        TRegistry user(RegistryRoot::CurrentUser, roots);
        if (!user.OpenKeyReadOnly(kRegKeyVexaRead)) return {};
        return user.ReadString("TRACEFILE");
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vexa
