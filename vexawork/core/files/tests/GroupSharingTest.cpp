// Files the program creates in a group-shared directory (set-group-ID bit)
// are writable by the group whatever the umask; elsewhere the umask decides.
#include "files/GroupSharing.hpp"

#include "files/OutputFile.hpp"
#include "files/tests/TempDir.hpp"
#include "runlog/RunLog.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vexa {
namespace {

// One row: a kind of directory and a umask, with the mode expected for new files.
struct SharingCase {
    const char* Name;
    bool SetGroupId; // the directory's set-group-ID bit
    mode_t Umask;
    mode_t Mode; // of a file the program creates there
};

class GroupSharing : public ::testing::TestWithParam<SharingCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(dir_.Path().c_str(), GetParam().SetGroupId ? 02775 : 0775), 0);
        // The umask belongs to the whole process, so the former one is kept for TearDown to put
        // back.
        previous_ = ::umask(GetParam().Umask);
    }
    void TearDown() override { ::umask(previous_); }

    mode_t ModeOf(const std::string& name) const {
        struct stat info {};
        EXPECT_EQ(::stat(dir_.File(name).c_str(), &info), 0) << name;
        // The mask drops the file type bits, leaving a value that compares directly with Mode.
        return info.st_mode & 07777;
    }

    testing_support::TempDir dir_;
    mode_t previous_ = 0;
};

// Both ways of creating a file, the atomic write and the run log, must give the row's mode.
TEST_P(GroupSharing, OutputFilesAndTheRunLog) {
    WriteFileAtomically(dir_.Path(), "TEMP.000", "data\r\n");
    EXPECT_EQ(ModeOf("TEMP.000"), GetParam().Mode);

    RunLog log;
    ASSERT_TRUE(log.OpenLogFile(dir_.File("TR261216.LOG")));
    log.WriteLine(1, "Zeile");
    EXPECT_EQ(ModeOf("TR261216.LOG"), GetParam().Mode);
}

TEST_P(GroupSharing, AnExistingLogKeepsItsMode) {
    dir_.Write("TR261216.LOG", "");
    // chmod sets the mode exactly, whatever the umask. No row expects 0640, so a mode set anew on
    // opening would show.
    ASSERT_EQ(::chmod(dir_.File("TR261216.LOG").c_str(), 0640), 0);
    RunLog log;
    ASSERT_TRUE(log.OpenLogFile(dir_.File("TR261216.LOG")));
    EXPECT_EQ(ModeOf("TR261216.LOG"), 0640u);
}

// Files start from 0666. Umask 022 leaves 0644, and sharing adds 0060 to make 0664; umask 077
// leaves 0600, which becomes 0660. The plain rows stop at the umask's result.
INSTANTIATE_TEST_SUITE_P(Directories, GroupSharing,
                         ::testing::Values(SharingCase{"SharedUsualUmask", true, 022, 0664},
                                           SharingCase{"SharedPrivateUmask", true, 077, 0660},
                                           SharingCase{"SharedOpenUmask", true, 0, 0666},
                                           SharingCase{"PlainUsualUmask", false, 022, 0644},
                                           SharingCase{"PlainPrivateUmask", false, 077, 0600}),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace vexa
