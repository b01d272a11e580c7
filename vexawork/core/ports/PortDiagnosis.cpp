#include "ports/PortDiagnosis.hpp"

#include "ports/SerialPorts.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

// Unix98 pseudo-terminal slaves (/dev/pts/N) have no entry in /sys/dev/char.
constexpr unsigned kPtySlaveMajorFirst = 136;
constexpr unsigned kPtySlaveMajorLast = 143;

enum class DeviceKind { Terminal, Other, Unknown };

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// The port as the person named it, and the device path when it differs.
std::string PortWords(const std::string& portName, const std::string& devicePath) {
    std::string words = "Die Schnittstelle " + Quoted(portName);
    if (devicePath != portName) words += " (" + devicePath + ")";
    return words;
}

std::string ReadLinkText(const std::string& path) {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

// The kernel's own word on a character device: its sysfs class.
DeviceKind KindOf(const struct stat& info) {
    const unsigned major = ::major(info.st_rdev);
    if (major >= kPtySlaveMajorFirst && major <= kPtySlaveMajorLast) return DeviceKind::Terminal;
    const std::string subsystem =
        ReadLinkText(Format("/sys/dev/char/%d:%d/subsystem", {major, ::minor(info.st_rdev)}));
    if (subsystem.empty()) return DeviceKind::Unknown;
    const std::string name = subsystem.substr(subsystem.find_last_of('/') + 1);
    return name == "tty" ? DeviceKind::Terminal : DeviceKind::Other;
}

std::string GroupName(gid_t gid) {
    if (const group* entry = ::getgrgid(gid)) return entry->gr_name;
    return std::to_string(gid);
}

std::string OwnerName(uid_t uid) {
    if (const passwd* entry = ::getpwuid(uid)) return entry->pw_name;
    return std::to_string(uid);
}

std::string OctalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string UserName() {
    if (const passwd* entry = ::getpwuid(::geteuid())) return entry->pw_name;
    return std::to_string(::geteuid());
}

// Whether the user's entry in the group database names gid, which a running
// session only takes up after the next login.
bool ConfiguredMember(gid_t gid) {
    const passwd* user = ::getpwuid(::geteuid());
    if (user == nullptr) return false;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    groups.resize(static_cast<size_t>(count));
    for (const gid_t member : groups)
        if (member == gid) return true;
    return false;
}

std::string NoPermissionText(const std::string& words, const struct stat& info) {
    const std::string group = GroupName(info.st_gid);
    const std::string user = UserName();
    std::string text = words + ": keine Berechtigung. ";
    if ((info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) {
        return text + Format("Sie gehört %s, und auch ihre Gruppe %s darf sie nicht lesen und schreiben "
                             "(Rechte %s); ein Administrator muss die Rechte des Geräts ändern.",
                             {Quoted(OwnerName(info.st_uid)), Quoted(group), OctalMode(info.st_mode)});
    }
    if (ConfiguredMember(info.st_gid)) {
        return text + Format("Der Benutzer %s ist Mitglied der Gruppe %s, aber erst nach der nächsten "
                             "Anmeldung: bitte ab- und wieder anmelden.",
                             {Quoted(user), Quoted(group)});
    }
    return text + Format("Sie gehört der Gruppe %s, der Benutzer %s ist nicht Mitglied. Ein Administrator "
                         "nimmt ihn auf mit 'sudo adduser %s %s'; danach ab- und wieder anmelden.",
                         {Quoted(group), Quoted(user), user, group});
}

std::string InUseText(const std::string& words, const std::vector<TPortHolder>& holders) {
    std::string by;
    for (const TPortHolder& holder : holders) {
        if (!holder.HoldsLock && !by.empty()) break; // the lock holders say it
        by += (by.empty() ? "" : ", ") + HolderText(holder);
    }
    if (by.empty()) by = "einem anderen Programm";
    return words + " wird schon benutzt von " + by +
           ". Warten Sie, bis es fertig ist, oder beenden Sie es, und versuchen Sie es dann noch einmal.";
}

std::string MissingText(const std::string& words, const std::string& portName,
                        const std::string& devicePath) {
    std::string text = words + " gibt es nicht";
    struct stat link {};
    if (::lstat(devicePath.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        text += " mehr (der Verweis zeigt auf " + ReadLinkText(devicePath) + ", das fehlt)";
    text += ". ";
    std::string others;
    for (const std::string& port : GetSerialInterfaces())
        if (port != portName) others += (others.empty() ? "" : ", ") + port;
    if (others.empty())
        return text + "Es ist keine serielle Schnittstelle vorhanden: ist das Kabel zum Vexa (USB-Adapter) "
                      "eingesteckt?";
    return text + "Vorhandene Schnittstellen: " + others + ". Wählen Sie eine davon.";
}

// Opens a device whose kind sysfs does not tell, and learns why it fails.
TPortDiagnosis ProbeByOpening(TPortDiagnosis diagnosis, const std::string& words) {
    const int fd = ::open(diagnosis.DevicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EBUSY) {
            diagnosis.Problem = PortProblem::InUse;
            diagnosis.Holders = FindPortHolders(diagnosis.DevicePath);
            diagnosis.Text = InUseText(words, diagnosis.Holders);
        } else {
            diagnosis.Problem = PortProblem::Other;
            diagnosis.Text = words + " lässt sich nicht öffnen: " + SystemErrorText(error) + ".";
        }
        return diagnosis;
    }
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    if (!terminal) {
        diagnosis.Problem = PortProblem::NotSerial;
        diagnosis.Text = words + " ist keine serielle Schnittstelle (kein Terminalgerät). Wählen Sie die "
                                 "Schnittstelle, an der das Vexa angeschlossen ist.";
    }
    return diagnosis;
}

bool LockedByOthers(const std::string& devicePath, std::vector<TPortHolder>& holders) {
    holders = FindPortHolders(devicePath);
    for (const TPortHolder& holder : holders)
        if (holder.HoldsLock) return true;
    return false;
}

} // namespace

std::string PortDevicePath(const std::string& portName) {
    if (!portName.empty() && portName.front() == '/') return portName;
    return "/dev/" + portName;
}

TPortDiagnosis DiagnosePort(const std::string& portName) {
    TPortDiagnosis diagnosis;
    diagnosis.DevicePath = PortDevicePath(portName);
    const std::string words = PortWords(portName, diagnosis.DevicePath);
    if (portName.empty()) {
        diagnosis.Problem = PortProblem::Missing;
        diagnosis.Text = "Es ist keine serielle Schnittstelle eingestellt. Wählen Sie die Schnittstelle, an "
                         "der das Vexa angeschlossen ist.";
        return diagnosis;
    }

    struct stat info {};
    if (::stat(diagnosis.DevicePath.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            diagnosis.Problem = PortProblem::Missing;
            diagnosis.Text = MissingText(words, portName, diagnosis.DevicePath);
        } else {
            diagnosis.Problem = PortProblem::Other;
            diagnosis.Text = words + " lässt sich nicht ansehen: " + SystemErrorText(error) + ".";
        }
        return diagnosis;
    }
    if (!S_ISCHR(info.st_mode)) {
        diagnosis.Problem = PortProblem::NotSerial;
        const char* what = S_ISDIR(info.st_mode)   ? "ein Verzeichnis"
                           : S_ISREG(info.st_mode) ? "eine Datei"
                                                   : "kein Gerät";
        diagnosis.Text = words + " ist keine serielle Schnittstelle, sondern " + what +
                         ". Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist.";
        return diagnosis;
    }
    const DeviceKind kind = KindOf(info);
    if (kind == DeviceKind::Other) {
        diagnosis.Problem = PortProblem::NotSerial;
        diagnosis.Text = words + " ist keine serielle Schnittstelle (kein Terminalgerät). Wählen Sie die "
                                 "Schnittstelle, an der das Vexa angeschlossen ist.";
        return diagnosis;
    }
    if (::euidaccess(diagnosis.DevicePath.c_str(), R_OK | W_OK) != 0) {
        diagnosis.Problem = PortProblem::NoPermission;
        diagnosis.Text = NoPermissionText(words, info);
        return diagnosis;
    }
    if (LockedByOthers(diagnosis.DevicePath, diagnosis.Holders)) {
        diagnosis.Problem = PortProblem::InUse;
        diagnosis.Text = InUseText(words, diagnosis.Holders);
        return diagnosis;
    }
    if (kind == DeviceKind::Unknown) return ProbeByOpening(std::move(diagnosis), words);
    return diagnosis;
}

std::string PortOpenFailureText(const std::string& portName, int32_t driverResult) {
    const std::string words = PortWords(portName, PortDevicePath(portName));
    if (driverResult > 0) {
        return words + " nimmt die Leitungseinstellungen nicht an: " + SystemErrorText(driverResult) + ".";
    }
    TPortDiagnosis diagnosis = DiagnosePort(portName);
    if (diagnosis.Problem == PortProblem::None) {
        // Nothing visible from outside: let the open itself say why.
        diagnosis = ProbeByOpening(std::move(diagnosis), words);
        if (diagnosis.Problem == PortProblem::None)
            return words + " ließ sich nicht öffnen; sie ist jetzt aber frei. Bitte versuchen Sie es noch "
                           "einmal.";
    }
    return diagnosis.Text;
}

} // namespace vexa
