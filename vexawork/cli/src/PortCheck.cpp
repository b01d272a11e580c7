#include "PortCheck.hpp"

#include "settings/RegData.hpp"
#include "settings/SettingsHints.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::cli {
namespace {

// A port name opens /dev/<name>; a name with a leading "/" is a path.
std::string DevicePath(const std::string& port) {
    return port.front() == '/' ? port : "/dev/" + port;
}

} // namespace

void CheckConfiguredPort(const RegistryRoots& roots, const std::string& portOverride, TCheckReport& report) {
    const std::string file = KeyFilePath(roots, RegistryRoot::CurrentUser, RegKeyVexaRead);
    std::string port = portOverride;
    if (port.empty()) {
        TRegistry reg(RegistryRoot::CurrentUser, roots);
        if (reg.OpenKeyReadOnly(RegKeyVexaRead)) port = reg.ReadString("COM");
    }
    if (port.empty()) {
        report.Problem("Schnittstelle",
                       Format("keine eingestellt (COM in %s); Abhilfe: mit 'vexacli ports' die "
                              "Schnittstellen zeigen und eine als COM=NAME eintragen, in "
                              "vexawork unter Extras/Einstellungen wählen oder --port NAME "
                              "angeben",
                              {file}));
        return;
    }
    const std::string path = DevicePath(port);
    const std::string item = "Schnittstelle " + path;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        report.Problem(item, Format("existiert nicht; Abhilfe: das Vexa anschließen, mit 'vexacli ports' die "
                                    "vorhandenen Schnittstellen zeigen und COM in %s anpassen",
                                    {file}));
        return;
    }
    // Opening does not touch the line: no modem lines change before the
    // settings are made, and the descriptor is closed at once.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            report.Problem(item,
                           Format("darf vom Benutzer %s nicht geöffnet werden; Abhilfe: ihn in die Gruppe "
                                  "%s aufnehmen (adduser %s %s, danach neu anmelden)",
                                  {CurrentUserName(), kReaderGroup, CurrentUserName(), kReaderGroup}));
        else if (error == EBUSY)
            report.Problem(item,
                           "wird von einem anderen Programm benutzt; Abhilfe: das andere Programm beenden");
        else
            report.Problem(item, "kann nicht geöffnet werden: " + SystemErrorText(error));
        return;
    }
    // The serial driver takes this lock for as long as it holds the port.
    const bool inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    if (inUse) {
        report.Problem(item, "wird gerade von einem anderen Programm benutzt (gesperrt); Abhilfe: das andere "
                             "Programm (vexawork, vexacli) beenden");
        return;
    }
    report.Ok(item, "vorhanden, darf geöffnet werden, frei");
}

} // namespace vexa::cli
