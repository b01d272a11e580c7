/*
 * Writes bytes to a new hidden file, syncs and closes it, hard-links it to the final name, drops
 * the hidden name and syncs the directory. The write functions split a path where one is given and
 * hand the bytes to AtomicWrite::Run. Its members carry state between the steps: the directory
 * descriptor that names are resolved against, the hidden name still to be removed, and the inode
 * and device that identify the file under its final name. A failing step throws, and the
 * destructors then close the descriptors and remove a remaining hidden name.
 */
#include "files/OutputFile.hpp"

#include "files/GroupSharing.hpp"
#include "files/OutputLeftovers.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vexa {

namespace {

// One hook for the whole process, empty until the setter assigns through this reference.
OutputFileFaultHook& FaultHook() {
    static OutputFileFaultHook hook;
    return hook;
}

int RunHook(OutputFileStep step, const std::string& hiddenPath) {
    const OutputFileFaultHook& hook = FaultHook();
    return hook ? hook(step, hiddenPath) : 0;
}

std::string SystemMessage(int error) {
    return SystemErrorText(error);
}

// Closes a descriptor on every path out of the writer.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now and reports the error of close (which may carry a delayed
    // write error on network file systems).
    int Close() {
        // fd_ becomes -1 before the close, so the destructor cannot close the same number again
        // after it has been given to another open file.
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// "<prefix><pid>-<16 hex digits>": the pid lets a later run tell a leftover
// of a killed writer from a write in progress (OutputLeftovers.hpp).
std::string RandomHiddenName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    uint64_t value = generator();
    std::string random;
    // Takes four bits per digit, lowest first: a value ending in 0x1A starts the text with "a1".
    for (int i = 0; i < 16; ++i) {
        random += digits[value & 0xF];
        value >>= 4;
    }
    return HiddenOutputName(random);
}

// Held until the descriptor is closed: a later run's clean-up leaves a
// locked hidden file alone.
void LockHidden(int fd) {
    // Only an interrupted wait is repeated. Any other error ends the loop, and the write goes on
    // without the lock.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

int WriteAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than offered: if 4 of 10 are written, the next round offers the
    // remaining 6. An interrupted call is repeated with the same bytes.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

int SyncDescriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// One write: owns the hidden name until it is linked or removed.
class AtomicWrite {
public:
    // An empty directory becomes "." for open, while finalPath_, used in messages, keeps the bare
    // file name.
    AtomicWrite(const std::string& directory, const std::string& fileName, mode_t mode = 0666)
        : directory_(directory.empty() ? std::string(".") : directory),
          finalPath_(JoinPath(directory, fileName)), fileName_(fileName), mode_(mode) {}

    // The unlink comes first because it needs dirFd_. hiddenName_ is empty before a hidden file
    // exists and again once Run has removed it, so nothing is unlinked then.
    ~AtomicWrite() {
        if (!hiddenName_.empty()) {
            ::unlinkat(dirFd_, hiddenName_.c_str(), 0);
        }
        if (dirFd_ >= 0) {
            ::close(dirFd_);
        }
    }
    AtomicWrite(const AtomicWrite&) = delete;
    AtomicWrite& operator=(const AtomicWrite&) = delete;

    void Run(std::string_view bytes) {
        // A slash would let the final name point outside the opened directory. A path ending in
        // "/" arrives here with an empty name and is refused too.
        if (fileName_.empty() || fileName_.find('/') != std::string::npos || fileName_ == "." ||
            fileName_ == "..") {
            Fail(Format(Tr("Files", "Ungültiger Dateiname '%s'"), {fileName_}));
        }
        // The hidden and the final name are both resolved against this descriptor, so they stay in
        // one directory, and thus on one file system as a hard link requires, even if the path is
        // renamed meanwhile.
        dirFd_ = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd_ < 0) {
            FailCreate(errno);
        }

        FileDescriptor file(CreateHidden());
        const std::string hiddenPath = JoinPath(directory_, hiddenName_);

        int error = RunHook(OutputFileStep::WriteData, hiddenPath);
        if (error == 0) {
            error = WriteAll(file.Get(), bytes);
        }
        if (error != 0) {
            Fail(Format(Tr("Files", "Fehler beim Schreiben der Datei %s: %s"),
                        {finalPath_, SystemMessage(error)}));
        }

        error = RunHook(OutputFileStep::SyncFile, hiddenPath);
        if (error == 0) {
            error = SyncDescriptor(file.Get());
        }
        // Closing before the link lets a late write error show while the final name does not yet
        // exist. It also releases the lock; until the hidden name is gone, the running pid in it
        // keeps the clean-up away.
        if (error == 0) {
            error = file.Close();
        }
        if (error != 0) {
            Fail(Format(Tr("Files", "Fehler beim Sichern der Datei %s: %s"),
                        {finalPath_, SystemMessage(error)}));
        }

        LinkFinalName(hiddenPath);

        // The data now also lives under the final name; the hidden name goes.
        ::unlinkat(dirFd_, hiddenName_.c_str(), 0);
        // Tells the destructor that no hidden name is left. The hook below still gets hiddenPath,
        // a copy made earlier, although that file is gone.
        hiddenName_.clear();

        error = RunHook(OutputFileStep::SyncDirectory, hiddenPath);
        if (error == 0) {
            error = SyncDescriptor(dirFd_);
        }
        if (error != 0) {
            // The name may not survive a crash: it must not count as written,
            // or a retry would leave the data twice downstream.
            RemoveOurFinalName();
            Fail(Format(Tr("Files", "Fehler beim Sichern des Verzeichnisses %s: %s"),
                        {directory_, SystemMessage(error)}));
        }
    }

private:
    [[noreturn]] void Fail(const std::string& message) { throw EOutputFile(message); }

    [[noreturn]] void FailCreate(int error) {
        Fail(Format(Tr("Files", "Datei %s kann nicht erstellt werden: %s"),
                    {finalPath_, SystemMessage(error)}));
    }

    // O_EXCL makes a name that already exists fail with EEXIST, and only then is another random
    // name tried, up to 100 times. Any other error ends the write at once.
    int CreateHidden() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = RandomHiddenName();
            const int fd =
                ::openat(dirFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_);
            if (fd >= 0) {
                // Recorded as soon as the file exists, so that a failure in a later step still
                // gets it removed.
                hiddenName_ = std::move(name);
                LockHidden(fd);
                // Not fatal: the file is written all the same, only the
                // group may not replace it.
                ShareWithDirectoryGroup(fd, dirFd_);
                struct stat info {};
                if (::fstat(fd, &info) == 0) {
                    // A hard link shares the inode, so these two values later show whether the
                    // final name still means this file.
                    inode_ = info.st_ino;
                    device_ = info.st_dev;
                }
                return fd;
            }
            if (errno != EEXIST) {
                FailCreate(errno);
            }
        }
        FailCreate(EEXIST);
    }

    void LinkFinalName(const std::string& hiddenPath) {
        int error = RunHook(OutputFileStep::Link, hiddenPath);
        // linkat fails with EEXIST when the final name exists, where a rename would replace that
        // file.
        if (error == 0 && ::linkat(dirFd_, hiddenName_.c_str(), dirFd_, fileName_.c_str(), 0) != 0) {
            error = errno;
        }
        // A type of its own lets WriteNewTempFile go on to another number, while other errors
        // reach its caller.
        if (error == EEXIST) {
            throw EFileExists(Format(Tr("Files", "Datei %s existiert bereits"), {finalPath_}));
        }
        if (error != 0) {
            FailCreate(error);
        }
        linked_ = true;
    }

    // Unlinks the final name only if this write made it and it still has the same inode and
    // device; a file that another process has put there since is left.
    void RemoveOurFinalName() {
        struct stat info {};
        if (linked_ && ::fstatat(dirFd_, fileName_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            info.st_ino == inode_ && info.st_dev == device_) {
            ::unlinkat(dirFd_, fileName_.c_str(), 0);
        }
    }

    std::string directory_;
    std::string finalPath_;
    std::string fileName_;
    std::string hiddenName_;
    int dirFd_ = -1;
    ino_t inode_ = 0;
    dev_t device_ = 0;
    bool linked_ = false;
    mode_t mode_ = 0666;
};

} // namespace

void WriteFileAtomically(const std::string& directory, const std::string& fileName, std::string_view bytes) {
    AtomicWrite(directory, fileName).Run(bytes);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        WriteFileAtomically(std::string(), path, bytes);
    } else {
        // "out/a.txt" gives "out" and "a.txt"; "/a.txt" gives "/" and "a.txt", since cutting at
        // position 0 would leave an empty directory, which means the current one.
        WriteFileAtomically(slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1),
                            bytes);
    }
}

void WriteOwnerOnlyFileAtomically(const std::string& path, std::string_view bytes) {
    const auto slash = path.rfind('/');
    const std::string directory =
        slash == std::string::npos ? std::string() : (slash == 0 ? std::string("/") : path.substr(0, slash));
    AtomicWrite(directory, slash == std::string::npos ? path : path.substr(slash + 1), 0600).Run(bytes);
}

void SetOutputFileFaultHookForTesting(OutputFileFaultHook hook) {
    FaultHook() = std::move(hook);
}

} // namespace vexa
