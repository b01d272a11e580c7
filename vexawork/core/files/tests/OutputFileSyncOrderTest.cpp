// The system calls of the output-file writer, in their order: a sync leaves
// nothing to see until the power fails, so this program puts its own
// write, fsync, fdatasync, link, linkat, rename and renameat in front of the
// C library's (the program is linked with the writer, so the writer calls
// these) and records what the writer does with them. It is a program of
// its own, so that no other test runs with the functions replaced.
#include "files/OutputFile.hpp"
#include "files/tests/TempDir.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class CallKind { WriteFile, SyncFile, SyncDirectory, NameMade };

struct Call {
    CallKind Kind;
    ino_t Inode = 0; // of the file written or synced, the directory synced, or the new name's file
    bool operator==(const Call&) const = default;
};

void PrintTo(const Call& call, std::ostream* os) {
    static const char* const names[] = {"write to file", "sync file", "sync directory", "name made"};
    *os << names[static_cast<int>(call.Kind)] << " (inode " << call.Inode << ")";
}

bool recording = false;
std::vector<Call> calls;

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// What a descriptor is, seen through fstat.
struct DescriptorKind {
    bool RegularFile = false;
    bool Directory = false;
    ino_t Inode = 0;
};

DescriptorKind KindOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {};
    return {S_ISREG(info.st_mode), S_ISDIR(info.st_mode), info.st_ino};
}

void RecordSync(int fd) {
    if (!recording) return;
    const DescriptorKind kind = KindOf(fd);
    if (kind.RegularFile) calls.push_back({CallKind::SyncFile, kind.Inode});
    if (kind.Directory) calls.push_back({CallKind::SyncDirectory, kind.Inode});
}

void RecordNameMade(int dirFd, const char* name, int result) {
    if (!recording || result != 0) return;
    struct stat info {};
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0)
        calls.push_back({CallKind::NameMade, info.st_ino});
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t count) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (recording) {
        const DescriptorKind kind = KindOf(fd);
        // One entry for a run of writes to the same file.
        if (kind.RegularFile && (calls.empty() || !(calls.back() == Call{CallKind::WriteFile, kind.Inode})))
            calls.push_back({CallKind::WriteFile, kind.Inode});
    }
    return next(fd, buffer, count);
}

int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    RecordSync(fd);
    return next(fd);
}

int fdatasync(int fd) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    RecordSync(fd);
    return next(fd);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) noexcept {
    static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    const int result = next(fromDir, from, toDir, to, flags);
    RecordNameMade(toDir, to, result);
    return result;
}

int link(const char* from, const char* to) noexcept {
    static const auto next = Next<int (*)(const char*, const char*)>("link");
    const int result = next(from, to);
    RecordNameMade(AT_FDCWD, to, result);
    return result;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    const int result = next(fromDir, from, toDir, to);
    RecordNameMade(toDir, to, result);
    return result;
}

int rename(const char* from, const char* to) noexcept {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    const int result = next(from, to);
    RecordNameMade(AT_FDCWD, to, result);
    return result;
}

} // extern "C"

namespace vexa {
namespace {

ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(OutputFileSyncOrder, DataThenFileSyncThenNameThenDirectorySync) {
    testing_support::TempDir dir;
    calls.clear();
    recording = true;
    WriteFileAtomically(dir.Path(), "12345678.AGR", "[DATA]\r\n");
    recording = false;

    const ino_t file = InodeOf(dir.File("12345678.AGR"));
    const ino_t directory = InodeOf(dir.Path());
    ASSERT_NE(file, 0u);
    const std::vector<Call> expected = {
        {CallKind::WriteFile, file},
        {CallKind::SyncFile, file},
        {CallKind::NameMade, file},
        {CallKind::SyncDirectory, directory},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(dir.Read("12345678.AGR"), "[DATA]\r\n");
}

TEST(OutputFileSyncOrder, TheInterpositionSeesTheCallsItRecords) {
    // Without this the test above could pass with functions that are never
    // reached: a direct call of each must be seen.
    testing_support::TempDir dir;
    const int fd = ::open(dir.File("probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    calls.clear();
    recording = true;
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ASSERT_EQ(::fsync(fd), 0);
    recording = false;
    ::close(fd);
    const ino_t probe = InodeOf(dir.File("probe"));
    EXPECT_EQ(calls, (std::vector<Call>{{CallKind::WriteFile, probe}, {CallKind::SyncFile, probe}}));
}

} // namespace
} // namespace vexa
