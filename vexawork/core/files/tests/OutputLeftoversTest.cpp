// Hidden files of unfinished writes: a later run removes those of writers
// that are gone and keeps those of writes in progress.
#include "files/OutputLeftovers.hpp"

#include "files/OutputFile.hpp"
#include "files/tests/TempDir.hpp"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexa {
namespace {

// The pid of a process that has ended and been reaped.
pid_t EndedPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A whole hour older than now, the age of a forgotten file.
void MakeOld(const std::string& path) {
    const timespec times[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

struct LeftoverCase {
    const char* Name;
    enum Owner { EndedProcess, ThisProcess, OldForm, NotHidden } Kind;
    bool Locked; // someone holds the file's lock
    bool Old;    // last changed two hours ago
    bool Removed;
};

class OutputLeftovers : public ::testing::TestWithParam<LeftoverCase> {
protected:
    testing_support::TempDir dir_;
};

TEST_P(OutputLeftovers, RemovesOnlyWhatNoLiveWriterOwns) {
    const LeftoverCase& c = GetParam();
    std::string name;
    switch (c.Kind) {
    case LeftoverCase::EndedProcess:
        name = std::string(kHiddenOutputPrefix) + std::to_string(EndedPid()) + "-0123456789abcdef";
        break;
    case LeftoverCase::ThisProcess:
        name = HiddenOutputName("0123456789abcdef");
        break;
    case LeftoverCase::OldForm:
        name = std::string(kHiddenOutputPrefix) + "0123456789abcdef";
        break;
    case LeftoverCase::NotHidden:
        name = "TEMP.000";
        break;
    }
    dir_.Write(name, "partial");
    if (c.Old) MakeOld(dir_.File(name));
    const int holder = ::open(dir_.File(name).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    if (c.Locked) {
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }

    const std::vector<std::string> removed = RemoveOutputLeftovers(dir_.Path());
    ::close(holder);

    EXPECT_EQ(dir_.Exists(name), !c.Removed) << name;
    EXPECT_EQ(removed, c.Removed ? std::vector<std::string>{name} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputLeftovers,
    ::testing::Values(LeftoverCase{"WriterEnded", LeftoverCase::EndedProcess, false, false, true},
                      LeftoverCase{"WriterEndedButLockHeld", LeftoverCase::EndedProcess, true, false, false},
                      LeftoverCase{"WriterRunsLockNotYetTaken", LeftoverCase::ThisProcess, false, false,
                                   false},
                      LeftoverCase{"OldFormForgotten", LeftoverCase::OldForm, false, true, true},
                      LeftoverCase{"OldFormRecent", LeftoverCase::OldForm, false, false, false},
                      LeftoverCase{"OldFormForgottenButLocked", LeftoverCase::OldForm, true, true, false},
                      LeftoverCase{"NotAHiddenName", LeftoverCase::NotHidden, false, true, false}),
    [](const auto& row) { return std::string(row.param.Name); });

// A writer killed half-way leaves its hidden file; a writer that waits
// half-way keeps it. The clean-up removes the first only.
TEST(OutputLeftoversTest, KilledWriterIsCleanedUpAndAWriteInProgressIsNot) {
    testing_support::TempDir dir;
    // Both children stop before the fsync of their file, with their data written.
    auto startWriter = [&](const std::string& fileName, int readyFd, int goFd, int goWriteEnd) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(goWriteEnd); // the parent's end alone decides when it goes on
            SetOutputFileFaultHookForTesting([&](OutputFileStep step, const std::string&) {
                if (step == OutputFileStep::SyncFile) {
                    char byte = 1;
                    (void)!::write(readyFd, &byte, 1);
                    (void)!::read(goFd, &byte, 1); // ends with the parent's pipe end
                }
                return 0;
            });
            try {
                WriteFileAtomically(dir.Path(), fileName, "data\r\n");
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        return child;
    };
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t killed = startWriter("killed.AGR", ready[1], go[0], go[1]);
    const pid_t waiting = startWriter("waiting.AGR", ready[1], go[0], go[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(::kill(killed, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_EQ(dir.Names().size(), 2u);

    const std::vector<std::string> removed = RemoveOutputLeftovers(dir.Path());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].rfind(std::string(kHiddenOutputPrefix) + std::to_string(killed) + "-", 0), 0u)
        << removed[0];

    // The waiting writer goes on and ends as if nothing had happened.
    ::close(go[1]);
    ASSERT_EQ(::waitpid(waiting, &status, 0), waiting);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"waiting.AGR"});
    for (int fd : {ready[0], ready[1], go[0]})
        ::close(fd);
}

} // namespace
} // namespace vexa
