#include "ports/PortHolders.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vexa {
namespace {

bool IsNumber(const char* text) {
    if (*text == '\0') return false;
    for (; *text != '\0'; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

std::string ProgramOf(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

void Add(std::vector<TPortHolder>& holders, int pid, bool holdsLock) {
    const auto known = std::find_if(holders.begin(), holders.end(),
                                    [pid](const TPortHolder& holder) { return holder.Pid == pid; });
    if (known != holders.end()) {
        known->HoldsLock = known->HoldsLock || holdsLock;
        return;
    }
    holders.push_back({pid, ProgramOf(pid), holdsLock});
}

// A /proc/locks line: "1: FLOCK  ADVISORY  WRITE 4242 00:05:1234 0 EOF";
// waiting requests carry "->" and hold nothing. The device field names the
// file system (major and minor in hex) and the inode.
void AddLockHolders(std::vector<TPortHolder>& holders, const struct stat& device) {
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
        if (makedev(major, minor) == device.st_dev && inode == device.st_ino && pid > 0)
            Add(holders, pid, true);
    }
}

void AddOpenHolders(std::vector<TPortHolder>& holders, const struct stat& device) {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return;
    while (const dirent* process = ::readdir(proc)) {
        if (!IsNumber(process->d_name)) continue;
        const std::string fdDir = std::string("/proc/") + process->d_name + "/fd";
        DIR* fds = ::opendir(fdDir.c_str());
        if (fds == nullptr) continue; // gone, or another user's process
        while (const dirent* fd = ::readdir(fds)) {
            if (!IsNumber(fd->d_name)) continue;
            struct stat target {};
            if (::stat((fdDir + "/" + fd->d_name).c_str(), &target) != 0) continue;
            if (S_ISCHR(target.st_mode) && target.st_rdev == device.st_rdev) {
                Add(holders, std::atoi(process->d_name), false);
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
}

} // namespace

std::vector<TPortHolder> FindPortHolders(const std::string& devicePath) {
    std::vector<TPortHolder> holders;
    struct stat device {};
    if (::stat(devicePath.c_str(), &device) != 0 || !S_ISCHR(device.st_mode)) return holders;
    AddLockHolders(holders, device);
    AddOpenHolders(holders, device);
    return holders;
}

std::string HolderText(const TPortHolder& holder) {
    if (holder.Program.empty()) return Format(Tr("Ports", "Prozess %d"), {holder.Pid});
    return Format(Tr("Ports", "%s (Prozess %d)"), {holder.Program, holder.Pid});
}

} // namespace vexa
