#include "files/OutputLeftovers.hpp"

#include "files/OutputFile.hpp"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

// A hidden file of the older form may belong to a write of an older version
// that is still running; no write takes that long.
constexpr time_t kOldFormLeftoverAge = 3600;

// The pid of a hidden name "<prefix><pid>-<random>"; none for the older
// form "<prefix><random>" or anything else.
std::optional<pid_t> WriterPid(std::string_view name) {
    const std::string_view rest = name.substr(kHiddenOutputPrefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (error != std::errc() || end != rest.data() + dash || pid <= 0) return std::nullopt;
    return pid;
}

bool ProcessRuns(pid_t pid) {
    // EPERM: it runs, under another account.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Closes a descriptor (and so releases its lock) on every path.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

bool RemoveIfLeftover(int dirFd, const std::string& name) {
    const Descriptor file(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return false;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // A writer holds its lock from the creation to the link.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return false;
    if (const std::optional<pid_t> pid = WriterPid(name)) {
        // Also a writer between creating the file and taking its lock.
        if (ProcessRuns(*pid)) return false;
    } else if (std::time(nullptr) - info.st_mtime < kOldFormLeftoverAge) {
        return false;
    }
    return ::unlinkat(dirFd, name.c_str(), 0) == 0;
}

} // namespace

std::string HiddenOutputName(std::string_view random) {
    return std::string(kHiddenOutputPrefix) + std::to_string(::getpid()) + "-" + std::string(random);
}

std::vector<std::string> RemoveOutputLeftovers(const std::string& directory) {
    std::vector<std::string> removed;
    const int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return removed;
    // The stream owns dirFd from here; the lookups go through a copy.
    const Descriptor lookups(::dup(dirFd));
    DIR* stream = ::fdopendir(dirFd);
    if (stream == nullptr) {
        ::close(dirFd);
        return removed;
    }
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name(entry->d_name);
        if (name.starts_with(kHiddenOutputPrefix)) candidates.emplace_back(name);
    }
    ::closedir(stream);
    for (const std::string& name : candidates)
        if (lookups.Get() >= 0 && RemoveIfLeftover(lookups.Get(), name)) removed.push_back(name);
    return removed;
}

} // namespace vexa
