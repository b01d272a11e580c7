/*
 * Finds the processes that use a device by reading /proc, and names them in words. FindPortHolders
 * fills one list in two passes: first the locks, matched by the file system and inode of the node,
 * then the open files, matched by device number. Both passes enter processes through Add, which
 * keeps one entry for each and never takes a lock mark away. HoldersText relies on these marks to
 * decide who is worth naming.
 */
#include "ports/PortHolders.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <linux/major.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vexa {
namespace {

// Picks the process directories out of /proc, which also holds names like "meminfo", and skips "."
// and ".." among the descriptors. An empty name is no number.
bool IsNumber(const char* text) {
    if (*text == '\0') return false;
    for (; *text != '\0'; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

// If the process has ended or the file cannot be read, the name stays empty and HolderText shows
// the process number alone.
std::string ProgramOf(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

void Add(std::vector<PortHolder>& holders, int pid, bool holdsLock) {
    const auto known = std::find_if(holders.begin(), holders.end(),
                                    [pid](const PortHolder& holder) { return holder.Pid == pid; });
    if (known != holders.end()) {
        // A process found by its lock turns up again among the open files with holdsLock false;
        // the "or" keeps the mark it already has.
        known->HoldsLock = known->HoldsLock || holdsLock;
        return;
    }
    holders.push_back({pid, ProgramOf(pid), holdsLock});
}

// A /proc/locks line: "1: FLOCK  ADVISORY  WRITE 4242 00:05:1234 0 EOF";
// waiting requests carry "->" and hold nothing. The device field names the
// file system (major and minor in hex) and the inode.
void AddLockHolders(std::vector<PortHolder>& holders, const struct stat& device) {
    std::ifstream in("/proc/locks");
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("->") != std::string::npos) continue;
        std::istringstream fields(line);
        std::string id, kind, mode, access, where;
        int pid = 0;
        if (!(fields >> id >> kind >> mode >> access >> pid >> where)) continue;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        // The lock belongs to the node's inode, so st_dev is compared here, not st_rdev:
        // "00:05:1234" means file system 0:5, inode 1234. Locks bound to an open file description
        // are listed with pid -1 and name no process.
        if (makedev(major, minor) == device.st_dev && inode == device.st_ino && pid > 0)
            Add(holders, pid, true);
    }
}

// Unix98 pseudo-terminals: the slaves' index runs on through their majors,
// 256 minors each; every master is opened through the multiplexer 5:2.
constexpr unsigned kPtySlaveMinors = 256;
constexpr unsigned kPtyMultiplexerMinor = 2;
const dev_t kPtyMultiplexer = makedev(TTYAUX_MAJOR, kPtyMultiplexerMinor);

// The pseudo-terminal index of a slave device, or -1 for any other device.
long PtyIndex(dev_t device) {
    const unsigned deviceMajor = major(device);
    if (deviceMajor < UNIX98_PTY_SLAVE_MAJOR ||
        deviceMajor >= UNIX98_PTY_SLAVE_MAJOR + UNIX98_PTY_MAJOR_COUNT)
        return -1;
    // Major 137, minor 4 gives (137 - 136) * 256 + 4 = 260, the N of /dev/pts/N.
    return static_cast<long>((deviceMajor - UNIX98_PTY_SLAVE_MAJOR) * kPtySlaveMinors + minor(device));
}

// The index of the pseudo-terminal whose master an open file is
// ("tty-index:" in /proc/<pid>/fdinfo/<fd>), or -1.
long MasterIndex(const std::string& pid, const char* fd) {
    std::ifstream in("/proc/" + pid + "/fdinfo/" + fd);
    std::string line;
    while (std::getline(in, line)) {
        // The 10 is the length of "tty-index:"; strtol skips the white space that follows, so a
        // value of 7 is read as 7.
        if (line.rfind("tty-index:", 0) == 0) return std::strtol(line.c_str() + 10, nullptr, 10);
    }
    return -1;
}

void AddOpenHolders(std::vector<PortHolder>& holders, const struct stat& device) {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return;
    const long ptyIndex = PtyIndex(device.st_rdev);
    const std::string self = std::to_string(::getpid());
    while (const dirent* process = ::readdir(proc)) {
        if (!IsNumber(process->d_name) || self == process->d_name) continue;
        const std::string fdDir = std::string("/proc/") + process->d_name + "/fd";
        DIR* fds = ::opendir(fdDir.c_str());
        if (fds == nullptr) continue; // gone, or another user's process
        // Both flags are gathered over all descriptors before the process is judged, since the
        // master may come after the slave. A process holding both ends counts as the far end.
        bool holdsDevice = false;
        bool farEnd = false;
        while (const dirent* fd = ::readdir(fds)) {
            if (!IsNumber(fd->d_name)) continue;
            struct stat target {};
            // Follows the descriptor's link to the open file. It fails if the file was closed
            // meanwhile; sockets and plain files drop out by their type.
            if (::stat((fdDir + "/" + fd->d_name).c_str(), &target) != 0 || !S_ISCHR(target.st_mode))
                continue;
            if (target.st_rdev == device.st_rdev) holdsDevice = true;
            if (ptyIndex >= 0 && target.st_rdev == kPtyMultiplexer &&
                MasterIndex(process->d_name, fd->d_name) == ptyIndex)
                farEnd = true;
        }
        ::closedir(fds);
        if (holdsDevice && !farEnd) Add(holders, std::atoi(process->d_name), false);
    }
    ::closedir(proc);
}

} // namespace

std::vector<PortHolder> FindPortHolders(const std::string& devicePath) {
    std::vector<PortHolder> holders;
    struct stat device {};
    if (::stat(devicePath.c_str(), &device) != 0 || !S_ISCHR(device.st_mode)) return holders;
    // Locks go first: Add appends, and this gives the promised order with lock holders in front.
    AddLockHolders(holders, device);
    AddOpenHolders(holders, device);
    return holders;
}

std::string HolderText(const PortHolder& holder) {
    if (holder.Program.empty()) return Format(Tr("Ports", "Prozess %d"), {holder.Pid});
    return Format(Tr("Ports", "%s (Prozess %d)"), {holder.Program, holder.Pid});
}

std::string HoldersText(const std::vector<PortHolder>& holders) {
    const bool anyLock = std::any_of(holders.begin(), holders.end(),
                                     [](const PortHolder& holder) { return holder.HoldsLock; });
    std::string text;
    // With a lock holder A and a mere reader B only A is named; with two readers both are.
    for (const PortHolder& holder : holders)
        if (holder.HoldsLock || !anyLock) text += (text.empty() ? "" : ", ") + HolderText(holder);
    return text;
}

} // namespace vexa
