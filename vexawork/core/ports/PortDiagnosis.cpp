/*
 * Finds out why a serial port cannot be used and puts the cause into one sentence for the person
 * using it. DiagnosePort goes from the device node through its kind and the access rights to the
 * processes holding it, and the first check that fails decides the answer. Only a device whose
 * kind stays unknown is then handed to ProbeByOpening. PortOpenFailureText runs the same diagnosis
 * after a failed open and adds the probe when nothing was found, while PortHeldOpenText looks at
 * the holders alone. The sentences about a named port take their subject from PortWords.
 */
#include "ports/PortDiagnosis.hpp"

#include "ports/SerialPorts.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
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
// The last major is included: 143 still counts as a terminal, 144 is looked up in sysfs.
constexpr unsigned kPtySlaveMajorLast = 143;

// Unknown is no verdict. DiagnosePort carries it through the access and holder checks and only
// then opens the device to learn more.
enum class DeviceKind { Terminal, Other, Unknown };

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// The port as the person named it, and the device path when it differs:
// the subject of every sentence below.
std::string PortWords(const std::string& portName, const std::string& devicePath) {
    // For the name ttyUSB0 and the path /dev/ttyUSB0 the second form gives "Die Schnittstelle
    // 'ttyUSB0' (/dev/ttyUSB0)"; a name that is already the path is not said twice.
    if (devicePath == portName) return Format(Tr("Ports", "Die Schnittstelle %s"), {Quoted(portName)});
    return Format(Tr("Ports", "Die Schnittstelle %s (%s)"), {Quoted(portName), devicePath});
}

// readlink writes no terminating null, so the returned length alone bounds the text. A failure
// returns -1 and becomes an empty string, which KindOf takes as a kind it cannot tell.
std::string ReadLinkText(const std::string& path) {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

// The kernel's own word on a character device: its sysfs class.
DeviceKind KindOf(const struct stat& info) {
    // st_rdev is the device that the node stands for; st_dev would be the file system the node
    // lies on. It means something only for device nodes, so the caller checks S_ISCHR first.
    const unsigned major = ::major(info.st_rdev);
    if (major >= kPtySlaveMajorFirst && major <= kPtySlaveMajorLast) return DeviceKind::Terminal;
    const std::string subsystem =
        ReadLinkText(Format("/sys/dev/char/%d:%d/subsystem", {major, ::minor(info.st_rdev)}));
    if (subsystem.empty()) return DeviceKind::Unknown;
    // The class is the last part of the link's target: "../../../../class/tty" gives "tty".
    // Without a slash find_last_of returns npos, npos + 1 wraps to 0, and the whole text is taken.
    const std::string name = subsystem.substr(subsystem.find_last_of('/') + 1);
    return name == "tty" ? DeviceKind::Terminal : DeviceKind::Other;
}

// A group without an entry in the database is shown by its number, so the sentence still names
// something an administrator can look up.
std::string GroupName(gid_t gid) {
    if (const group* entry = ::getgrgid(gid)) return entry->gr_name;
    return std::to_string(gid);
}

std::string OwnerName(uid_t uid) {
    if (const passwd* entry = ::getpwuid(uid)) return entry->pw_name;
    return std::to_string(uid);
}

// The mask drops the file type and keeps the permission bits: a character device with mode 020660
// gives "0660".
std::string OctalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// The effective user is named because euidaccess in DiagnosePort judges by the effective ids too;
// the real user could be somebody else.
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
    // When the array is too small, getgrouplist returns -1 and sets count to the number needed.
    // With 70 groups the first call asks for 70 entries, and the second call fills them.
    if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    // On success count is the number of groups stored. Without this cut a user in 3 groups would
    // keep 61 zeros from the 64 entries, and gid 0 would look like a membership.
    groups.resize(static_cast<size_t>(count));
    for (const gid_t member : groups)
        if (member == gid) return true;
    return false;
}

// Picks one of three remedies, and their order matters: where the group itself lacks the rights,
// neither joining it nor logging in again would help, so that case is told first.
std::string NoPermissionText(const std::string& words, const struct stat& info) {
    const std::string group = GroupName(info.st_gid);
    const std::string user = UserName();
    // Both bits must be set. Mode 0640 lets the group read but not write and ends here; 0660 goes
    // on to the question of membership.
    if ((info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) {
        return Format(Tr("Ports",
                         "%s: keine Berechtigung. Sie gehört %s, und auch ihre Gruppe %s darf sie nicht "
                         "lesen und schreiben (Rechte %s); ein Administrator muss die Rechte des Geräts "
                         "ändern."),
                      {words, Quoted(OwnerName(info.st_uid)), Quoted(group), OctalMode(info.st_mode)});
    }
    if (ConfiguredMember(info.st_gid)) {
        return Format(Tr("Ports",
                         "%s: keine Berechtigung. Der Benutzer %s ist Mitglied der Gruppe %s, aber erst "
                         "nach der nächsten Anmeldung: bitte ab- und wieder anmelden."),
                      {words, Quoted(user), Quoted(group)});
    }
    // The last two arguments fill the command, the user before the group, and stay unquoted there
    // so that the line can be typed as it is shown.
    return Format(Tr("Ports",
                     "%s: keine Berechtigung. Sie gehört der Gruppe %s, der Benutzer %s ist nicht "
                     "Mitglied. Ein Administrator nimmt ihn auf mit 'sudo adduser %s %s'; danach ab- und "
                     "wieder anmelden."),
                  {words, Quoted(group), Quoted(user), user, group});
}

std::string InUseText(const std::string& words, const std::vector<PortHolder>& holders) {
    const std::string by = HoldersText(holders);
    // The list is empty when the open was refused as busy but no process could be found in /proc,
    // for example because it belongs to another user. The sentence then speaks of another program
    // without a name.
    if (by.empty()) {
        return Format(Tr("Ports",
                         "%s wird schon benutzt von einem anderen Programm. Warten Sie, bis es fertig ist, "
                         "oder beenden Sie es, und versuchen Sie es dann noch einmal."),
                      {words});
    }
    return Format(Tr("Ports",
                     "%s wird schon benutzt von %s. Warten Sie, bis es fertig ist, oder beenden Sie es, "
                     "und versuchen Sie es dann noch einmal."),
                  {words, by});
}

// Open in another program that did not lock it: the port would still open,
// but both would read the Vexa's bytes, each getting only some of them.
std::string HeldOpenText(const std::string& words, const std::vector<PortHolder>& holders) {
    return Format(Tr("Ports",
                     "%s ist geöffnet in %s. Dieses Programm würde mitlesen, was das Vexa sendet, und die "
                     "Übertragung stören. Schließen Sie dort die Schnittstelle oder beenden Sie es, und "
                     "versuchen Sie es dann noch einmal."),
                  {words, HoldersText(holders)});
}

// The caller's stat followed links and failed. lstat looks at the link itself, so a link whose
// target is gone can be told from a name that does not exist at all, and its target can be named.
std::string MissingText(const std::string& words, const std::string& portName,
                        const std::string& devicePath) {
    struct stat link {};
    const std::string missing =
        ::lstat(devicePath.c_str(), &link) == 0 && S_ISLNK(link.st_mode)
            ? Format(Tr("Ports", "%s gibt es nicht mehr (der Verweis zeigt auf %s, das fehlt)."),
                     {words, ReadLinkText(devicePath)})
            : Format(Tr("Ports", "%s gibt es nicht."), {words});
    std::string others;
    // The wanted port is left out, as it may be listed although its device is missing; offering it
    // as a choice would lead back to the same message.
    for (const std::string& port : GetSerialInterfaces())
        if (port != portName) others += (others.empty() ? "" : ", ") + port;
    if (others.empty()) {
        return missing + " " +
               Tr("Ports",
                  "Es ist keine serielle Schnittstelle vorhanden: ist das Kabel zum Vexa (USB-Adapter) "
                  "eingesteckt?");
    }
    return missing + " " +
           Format(Tr("Ports", "Vorhandene Schnittstellen: %s. Wählen Sie eine davon."), {others});
}

std::string NotTerminalText(const std::string& words) {
    return Format(Tr("Ports", "%s ist keine serielle Schnittstelle (kein Terminalgerät). Wählen Sie die "
                              "Schnittstelle, an der das Vexa angeschlossen ist."),
                  {words});
}

// Opens a device whose kind sysfs does not tell, and learns why it fails.
PortDiagnosis ProbeByOpening(PortDiagnosis diagnosis, const std::string& words) {
    // O_NONBLOCK keeps the open from waiting for a carrier, O_NOCTTY keeps the device from
    // becoming this process's controlling terminal, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    const int fd = ::open(diagnosis.DevicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because the calls that build the text may change errno.
        const int error = errno;
        // A terminal in exclusive mode (TIOCEXCL) refuses a further open with EBUSY, even if no
        // lock is listed for it.
        if (error == EBUSY) {
            diagnosis.Problem = PortProblem::InUse;
            diagnosis.Holders = FindPortHolders(diagnosis.DevicePath);
            diagnosis.Text = InUseText(words, diagnosis.Holders);
        } else {
            diagnosis.Problem = PortProblem::Other;
            diagnosis.Text =
                Format(Tr("Ports", "%s lässt sich nicht öffnen: %s."), {words, SystemErrorText(error)});
        }
        return diagnosis;
    }
    // Asked before the close, while the descriptor is still valid. A terminal leaves the diagnosis
    // as it was passed in.
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    if (!terminal) {
        diagnosis.Problem = PortProblem::NotSerial;
        diagnosis.Text = NotTerminalText(words);
    }
    return diagnosis;
}

// Fills holders even when it returns false: DiagnosePort then reads the same list to find programs
// that have the port open without a lock.
bool LockedByOthers(const std::string& devicePath, std::vector<PortHolder>& holders) {
    holders = FindPortHolders(devicePath);
    for (const PortHolder& holder : holders)
        if (holder.HoldsLock) return true;
    return false;
}

} // namespace

PortDiagnosis DiagnosePort(const std::string& portName) {
    PortDiagnosis diagnosis;
    diagnosis.DevicePath = PortDevicePath(portName);
    const std::string words = PortWords(portName, diagnosis.DevicePath);
    if (portName.empty()) {
        diagnosis.Problem = PortProblem::Missing;
        diagnosis.Text = Tr("Ports", "Es ist keine serielle Schnittstelle eingestellt. Wählen Sie die "
                                     "Schnittstelle, an der das Vexa angeschlossen ist.");
        return diagnosis;
    }

    struct stat info {};
    // Follows links, so a link to a port is judged by its target. The result also feeds the later
    // checks of type, class and rights.
    if (::stat(diagnosis.DevicePath.c_str(), &info) != 0) {
        const int error = errno;
        // ENOTDIR comes from a path that leads through something that is no directory, such as
        // /dev/null/x; for the person there is no such port either way.
        if (error == ENOENT || error == ENOTDIR) {
            diagnosis.Problem = PortProblem::Missing;
            diagnosis.Text = MissingText(words, portName, diagnosis.DevicePath);
        } else {
            diagnosis.Problem = PortProblem::Other;
            diagnosis.Text =
                Format(Tr("Ports", "%s lässt sich nicht ansehen: %s."), {words, SystemErrorText(error)});
        }
        return diagnosis;
    }
    if (!S_ISCHR(info.st_mode)) {
        diagnosis.Problem = PortProblem::NotSerial;
        if (S_ISDIR(info.st_mode)) {
            diagnosis.Text =
                Format(Tr("Ports", "%s ist keine serielle Schnittstelle, sondern ein Verzeichnis. "
                                   "Wählen Sie die Schnittstelle, an der das Vexa angeschlossen ist."),
                       {words});
        } else if (S_ISREG(info.st_mode)) {
            diagnosis.Text =
                Format(Tr("Ports", "%s ist keine serielle Schnittstelle, sondern eine Datei. Wählen "
                                   "Sie die Schnittstelle, an der das Vexa angeschlossen ist."),
                       {words});
        } else {
            diagnosis.Text =
                Format(Tr("Ports", "%s ist keine serielle Schnittstelle, sondern kein Gerät. Wählen "
                                   "Sie die Schnittstelle, an der das Vexa angeschlossen ist."),
                       {words});
        }
        return diagnosis;
    }
    const DeviceKind kind = KindOf(info);
    if (kind == DeviceKind::Other) {
        diagnosis.Problem = PortProblem::NotSerial;
        diagnosis.Text = NotTerminalText(words);
        return diagnosis;
    }
    // Reading and writing are both required. This check comes before the search for holders, so a
    // port that is both forbidden and busy is reported as forbidden.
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
    // Holders left at this point have no lock among them, so the open would succeed and the text
    // warns of reading along instead.
    if (!diagnosis.Holders.empty()) {
        diagnosis.Problem = PortProblem::InUse;
        diagnosis.Text = HeldOpenText(words, diagnosis.Holders);
        return diagnosis;
    }
    // Here the problem is still None and there are no holders. A device known to be a terminal is
    // not opened.
    if (kind == DeviceKind::Unknown) return ProbeByOpening(std::move(diagnosis), words);
    return diagnosis;
}

// Looks at the holders only; a missing port or missing rights also give an empty text and are left
// for the open to report.
std::string PortHeldOpenText(const std::string& portName) {
    const std::string devicePath = PortDevicePath(portName);
    const std::vector<PortHolder> holders = FindPortHolders(devicePath);
    if (holders.empty()) return {};
    const std::string words = PortWords(portName, devicePath);
    const bool locked = std::any_of(holders.begin(), holders.end(),
                                    [](const PortHolder& holder) { return holder.HoldsLock; });
    // A lock holder makes the open itself fail; its message says who it is.
    return locked ? std::string() : HeldOpenText(words, holders);
}

std::string PortOpenFailureText(const std::string& portName, int32_t driverResult) {
    const std::string words = PortWords(portName, PortDevicePath(portName));
    // A positive result is a system error number: 22 (EINVAL) means the settings were refused, and
    // that error is the whole reason. Other results, such as -3, need the diagnosis.
    if (driverResult > 0) {
        return Format(Tr("Ports", "%s nimmt die Leitungseinstellungen nicht an: %s."),
                      {words, SystemErrorText(driverResult)});
    }
    PortDiagnosis diagnosis = DiagnosePort(portName);
    if (diagnosis.Problem == PortProblem::None) {
        // Nothing visible from outside: let the open itself say why.
        diagnosis = ProbeByOpening(std::move(diagnosis), words);
        // The diagnosis runs after the failed open, so the cause may have gone by now. This text
        // keeps the answer from being empty.
        if (diagnosis.Problem == PortProblem::None)
            return Format(Tr("Ports",
                             "%s ließ sich nicht öffnen; sie ist jetzt aber frei. Bitte versuchen Sie "
                             "es noch einmal."),
                          {words});
    }
    return diagnosis.Text;
}

} // namespace vexa
