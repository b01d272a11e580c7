/*
 * Checks that WriteFileAtomically puts a file under its final name whole or not at all, and that
 * it refuses a name that is already taken. Many tests steer the writer through a fault hook called
 * at its steps: a return of 0 lets the writer go on, an errno value makes that step fail. The
 * fixture clears the hook after each test. The last suite instead forks a writer, holds it inside
 * the hook, kills it there and then looks at what the directory contains.
 */
#include "files/OutputFile.hpp"

#include "files/tests/TempDir.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vexa {
namespace {

class OutputFileTest : public ::testing::Test {
protected:
    // Some hooks capture the fixture, so one left installed would reach a dead object during a
    // later test's write.
    void TearDown() override { SetOutputFileFaultHookForTesting({}); }
    testing_support::TempDir dir_;
};

TEST_F(OutputFileTest, WritesAllBytesAndLeavesNoHiddenName) {
    // The explicit length carries the string past the zero byte. Built from the literal alone it
    // would end after the first 13 bytes, and a writer that stops at a zero would go unnoticed.
    const std::string bytes("line 1\r\n\xC4\xD6\xDC\r\n\0tail", 17);
    WriteFileAtomically(dir_.Path(), "TEMP.000", bytes);
    EXPECT_EQ(dir_.Read("TEMP.000"), bytes);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"TEMP.000"});
}

TEST_F(OutputFileTest, FullPathFormAndTrailingSlash) {
    WriteFileAtomically(dir_.Path() + "/a.AGR", "a");
    WriteFileAtomically(dir_.Path() + "/", "b.AGR", "b");
    EXPECT_EQ(dir_.Read("a.AGR"), "a");
    EXPECT_EQ(dir_.Read("b.AGR"), "b");
}

TEST_F(OutputFileTest, EmptyContentGivesEmptyFile) {
    WriteFileAtomically(dir_.Path(), "empty", "");
    EXPECT_TRUE(dir_.Exists("empty"));
    EXPECT_EQ(dir_.Read("empty"), "");
}

TEST_F(OutputFileTest, ExistingFileIsNeverReplaced) {
    dir_.Write("TEMP.000", "old");
    try {
        WriteFileAtomically(dir_.Path(), "TEMP.000", "new");
        FAIL() << "no error";
    } catch (const EOutputFile& e) {
        EXPECT_EQ(e.Message(), "Datei " + dir_.Path() + "/TEMP.000 existiert bereits");
    }
    EXPECT_EQ(dir_.Read("TEMP.000"), "old");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"TEMP.000"});
}

TEST_F(OutputFileTest, NameTakenBetweenWriteAndLinkIsRefused) {
    // The name is free when the write begins and is taken only at the Link step, after a check
    // made at the start would have passed. The hook still returns 0, so the refusal has to come
    // from the link itself and not from an injected error.
    SetOutputFileFaultHookForTesting([this](OutputFileStep step, const std::string&) {
        if (step == OutputFileStep::Link) {
            dir_.Write("12345.AGR", "someone else");
        }
        return 0;
    });
    try {
        WriteFileAtomically(dir_.Path(), "12345.AGR", "ours");
        FAIL() << "no error";
    } catch (const EOutputFile& e) {
        EXPECT_EQ(e.Message(), "Datei " + dir_.Path() + "/12345.AGR existiert bereits");
    }
    EXPECT_EQ(dir_.Read("12345.AGR"), "someone else");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"12345.AGR"});
}

TEST_F(OutputFileTest, MissingDirectoryCarriesSystemMessage) {
    try {
        WriteFileAtomically(dir_.Path() + "/missing", "x", "x");
        FAIL() << "no error";
    } catch (const EOutputFile& e) {
        EXPECT_NE(e.Message().find("kann nicht erstellt werden: "), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("Datei oder Verzeichnis nicht gefunden"), std::string::npos)
            << e.Message();
    }
}

TEST_F(OutputFileTest, NameWithSlashIsRefused) {
    EXPECT_THROW(WriteFileAtomically(dir_.Path(), "sub/x", "x"), EOutputFile);
    // An empty name is refused like one with a slash, and neither call may leave an entry behind.
    EXPECT_THROW(WriteFileAtomically(dir_.Path(), "", "x"), EOutputFile);
    EXPECT_TRUE(dir_.Names().empty());
}

// A step that fails (a full disk at write, an I/O error at fsync) must leave
// neither the final name nor the hidden one.
class OutputFileStepFailure : public OutputFileTest, public ::testing::WithParamInterface<OutputFileStep> {};

// SyncDirectory is the hard case: the final name has been linked by then, so the writer has to
// take it away again for the directory to end up empty. The German text for EIO shows that the
// value returned by the hook reaches the message.
TEST_P(OutputFileStepFailure, LeavesNoFileAndReportsSystemMessage) {
    const OutputFileStep failing = GetParam();
    SetOutputFileFaultHookForTesting(
        [failing](OutputFileStep step, const std::string&) { return step == failing ? EIO : 0; });
    try {
        WriteFileAtomically(dir_.Path(), "TEMP.001", "data");
        FAIL() << "no error";
    } catch (const EOutputFile& e) {
        EXPECT_NE(e.Message().find("Eingabe-/Ausgabefehler"), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(dir_.Names().empty());
}

INSTANTIATE_TEST_SUITE_P(EachStep, OutputFileStepFailure,
                         ::testing::Values(OutputFileStep::WriteData, OutputFileStep::SyncFile,
                                           OutputFileStep::Link, OutputFileStep::SyncDirectory));

// A writer killed at any step leaves either no file under the final name or
// the whole file; a leftover can only be a hidden name.
class OutputFileKilled : public OutputFileTest, public ::testing::WithParamInterface<OutputFileStep> {};

TEST_P(OutputFileKilled, LeavesNoPartialFileUnderFinalName) {
    const OutputFileStep stopAt = GetParam();
    const std::string bytes(100000, 'v');
    // The child sends one byte through this pipe once it has reached the step, so the parent kills
    // it there and not at a moment left to chance.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        SetOutputFileFaultHookForTesting([&](OutputFileStep step, const std::string&) {
            if (step == stopAt) {
                const char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                for (;;) {
                    ::pause(); // until the parent kills us
                }
            }
            return 0;
        });
        // Nothing may escape into the test runner copied by the fork. Leaving through _exit also
        // skips the destructors, so the child does not remove the directory the parent is about to
        // inspect.
        try {
            WriteFileAtomically(dir_.Path(), "TEMP.002", bytes);
        } catch (...) {
        }
        ::_exit(3);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so a child that exits early makes this read return
    // 0 instead of blocking for good.
    const ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ASSERT_EQ(got, 1) << "writer did not reach the step";
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    // At SyncDirectory the link is already made, so all 100000 bytes must be there. At the three
    // earlier steps the final name must not exist yet.
    if (stopAt == OutputFileStep::SyncDirectory) {
        EXPECT_EQ(dir_.Read("TEMP.002"), bytes);
    } else {
        EXPECT_FALSE(dir_.Exists("TEMP.002"));
    }
    for (const std::string& name : dir_.Names()) {
        if (name != "TEMP.002") {
            EXPECT_EQ(name.rfind(std::string(kHiddenOutputPrefix), 0), 0u) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, OutputFileKilled,
                         ::testing::Values(OutputFileStep::WriteData, OutputFileStep::SyncFile,
                                           OutputFileStep::Link, OutputFileStep::SyncDirectory));

} // namespace
} // namespace vexa
