/*
 * Appends messages as lines to a daily log file that other programs may write at the same time.
 * OpenLogFile must succeed before WriteLine has any effect; WriteLine then formats the line, tries
 * for the file lock, appends and unlocks. A missing lock does not stop the line, it only rules out
 * cutting off a partial one. Failed lines are counted and reported through report_.
 */
#include "runlog/RunLog.hpp"

#include "files/GroupSharing.hpp"
#include "settings/Paths.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vexa {
namespace {

// Other writers hold the lock for one line only; this is far beyond it.
constexpr std::chrono::milliseconds kLockWait{1000};
constexpr std::chrono::milliseconds kLockRetry{2};

// "/a/b.log" gives "/a", "/b.log" gives "/", and a name without a slash gives ".".
std::string DirectoryOf(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : fileName.substr(0, slash);
}

// The new file gets the group's rights in a group-shared directory.
void ShareNewFile(int fd, const std::string& fileName) {
    const int dirFd = ::open(DirectoryOf(fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    ShareWithDirectoryGroup(fd, dirFd);
    ::close(dirFd);
}

} // namespace

std::string RunLogFileName(std::string_view logPath, TDateTime now) {
    return Format("%sTR%s.LOG", {IncludeTrailingPathDelimiter(logPath), FormatDateTime("yymmdd", now)});
}

// The code is right-aligned in three characters, so code 1 starts the line as "  1,". The line
// ends in CR LF.
std::string RunLogLine(int code, TDateTime now, std::string_view text, const RegionalSettings& rs) {
    const std::string stamp = DateToStr(now, rs) + " " + TimeToStr(now, rs);
    return Format("%3d,%s - %s", {code, stamp, text}) + "\r\n";
}

std::string RunLogWarning(const std::string& fileName, int error) {
    return Format(Tr("RunLog", "Warnung: Protokolldatei '%s' kann nicht geschrieben werden (%s); dieser Lauf "
                               "wird nicht protokolliert"),
                  {fileName, SystemErrorText(error)});
}

std::string RunLogWriteWarning(const std::string& fileName, int error) {
    return Format(Tr("RunLog", "Warnung: in die Protokolldatei '%s' kann nicht geschrieben werden (%s); "
                               "Meldungen dieses Laufs fehlen darin"),
                  {fileName, SystemErrorText(error)});
}

std::string RunLogLostLinesWarning(const std::string& fileName, int lostLines) {
    return Format(Tr("RunLog", "Warnung: %d Meldung(en) dieses Laufs fehlen in der Protokolldatei '%s'"),
                  {lostLines, fileName});
}

RunLog::RunLog(Clock clock) : clock_(std::move(clock)) {}

RunLog::~RunLog() {
    Close();
}

// Closes an earlier file and resets the error, loss and lock state, so each opened file starts
// afresh. On failure openError_ keeps the errno.
bool RunLog::OpenLogFile(const std::string& fileName) {
    Close();
    openError_ = 0;
    lostLines_ = 0;
    lastLineLost_ = false;
    lockHeldByOthers_ = false;
    // O_APPEND puts each write at the current end of the file, even if another program has added
    // lines since.
    constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC;
    // Created here, or there already (another program of the day made it).
    int fd = ::open(fileName.c_str(), flags | O_CREAT | O_EXCL, 0666);
    // O_EXCL tells a file made here from an existing one, so only a new file has its rights
    // changed. The second open keeps O_CREAT in case the file vanished in between.
    if (fd >= 0)
        ShareNewFile(fd, fileName);
    else if (errno == EEXIST)
        fd = ::open(fileName.c_str(), flags | O_CREAT, 0666);
    if (fd < 0) {
        openError_ = errno;
        return false;
    }
    fd_ = fd;
    fileName_ = fileName;
    return true;
}

void RunLog::Close() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

// Polls every 2 ms for up to a second. After a timeout lockHeldByOthers_ stays set until the next
// OpenLogFile, so a stuck holder costs one wait and not one per line.
bool RunLog::Lock() {
    if (lockHeldByOthers_) return false;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return false; // no locks here (some network shares)
        if (std::chrono::steady_clock::now() >= deadline) {
            lockHeldByOthers_ = true;
            return false;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    return true;
}

// 0, or the errno that stopped the line.
int RunLog::Append(std::string_view line, bool locked) {
    struct stat before {};
    // The size is a valid point to cut back to only while the lock keeps other lock users from
    // appending.
    const bool sized = locked && ::fstat(fd_, &before) == 0;
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            const int error = written < 0 ? errno : ENOSPC;
            // A part of a line would glue the next one to it. Only under the
            // lock: without it the end may be another writer's line.
            if (sized && rest.size() != line.size()) {
                while (::ftruncate(fd_, before.st_size) != 0 && errno == EINTR) {
                }
            }
            return error;
        }
        rest.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

void RunLog::WriteLine(int code, std::string_view text) {
    if (fd_ < 0) return;
    const std::string line = RunLogLine(code, clock_(), text);
    const bool locked = Lock();
    const int error = Append(line, locked);
    if (locked) ::flock(fd_, LOCK_UN);
    if (error == 0) {
        lastLineLost_ = false;
        return;
    }
    // Only the first loss in a row is reported. For lost, lost, written, lost there are two
    // reports, while lostLines_ reaches 3.
    ++lostLines_;
    if (!lastLineLost_ && report_) report_(RunLogWriteWarning(fileName_, error));
    lastLineLost_ = true;
}

} // namespace vexa
