// The trace of one run: what stands at the trace path decides whether the
// trace is taken (owner-only, the driver told where) or refused with a
// message saying why. Real files, links and FIFOs in a fresh directory.
#include "binding/RunTrace.hpp"

#include "EnglishCatalogue.hpp"
#include "TestFiles.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/Drivers.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteTextFile;

// Serves as both user and group id for the file given away in AnotherUsersFile. The refusal
// expected there prints the name 'nobody', so this id has to resolve to that name on the machine
// running the test.
constexpr uid_t kNobody = 65534;

// Uses lstat, so a link at the path would report its own mode and not its target's. A path that
// cannot be read gives 0, which matches neither the 0600 nor the 0644 the tests expect.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// One row of the table. Prepare runs first and builds the files, then Refusal gives the expected
// text; an empty text doubles as the sign that the trace must be taken.
struct TraceCase {
    const char* Name;
    // Puts whatever the case needs at dir/trace.txt (and beside it); returns
    // the path given as the trace file.
    std::function<std::string(const std::string& dir)> Prepare;
    // Empty: the trace is taken. Else the end of the message after "Der
    // Mitschnitt '<path>' kann nicht geschrieben werden: ".
    std::function<std::string()> Refusal;
    // Read only when the trace is taken, so the refused rows leave it empty.
    const char* TracedPath; // below dir, where the driver is told to write
    bool NeedsRoot = false;
};

void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.Name;
}

class RunTraceTest : public ::testing::TestWithParam<TraceCase> {
protected:
    // The environment belongs to the whole process, and a taken trace leaves the variable set;
    // without this it would carry over into later tests.
    void TearDown() override { ::unsetenv(SER_TRACE_ENV); }
    testsupport::TempDir temp_;
};

TEST_P(RunTraceTest, TakesAnOwnerOnlyFileOrSaysWhyNot) {
    const TraceCase& c = GetParam();
    if (c.NeedsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    // The real directory, as the driver is told it.
    const std::string dir = fs::canonical(temp_.Path()).string();
    // Has to run before the call under test, since it creates what stands at the path.
    const std::string path = c.Prepare(dir);
    const std::string elsewhere = dir + "/elsewhere.txt";
    ::unsetenv(SER_TRACE_ENV);

    // Both wrong outcomes are caught through this text: a refusal that does not come fails the
    // comparison with "", and an unwanted one yields a message that cannot end in the empty text.
    const std::string expected = c.Refusal();
    try {
        PrepareRunTrace(path);
        EXPECT_EQ(expected, "") << "taken, but should not be";
        const char* told = std::getenv(SER_TRACE_ENV);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(std::string(told), dir + "/" + c.TracedPath);
        // ExistingFileReadableByAll starts at 0644, so this holds there only if the mode of the
        // existing file was narrowed.
        EXPECT_EQ(ModeOf(told), 0600u);
    } catch (const ERunTrace& e) {
        EXPECT_EQ(e.what(), "Der Mitschnitt '" + path + "' kann nicht geschrieben werden: " + expected);
        EXPECT_EQ(std::getenv(SER_TRACE_ENV), nullptr) << "the driver is not told of a refused file";
    }
    // Whatever a link pointed at stays as it was.
    if (fs::exists(elsewhere)) {
        // Only the two rows that link to elsewhere.txt create it. With the hard link both names
        // share one inode, so a chmod or write through trace.txt would show up here.
        EXPECT_EQ(ReadFile(elsewhere), "fremd\n");
        EXPECT_EQ(ModeOf(elsewhere), 0644u);
    }
}

std::string Trace(const std::string& dir) {
    return dir + "/trace.txt";
}

// The explicit chmod makes the mode 0644 whatever the umask is. The text and mode set here are the
// ones the test body compares afterwards, and the returned path lets the call sit inside link().
std::string WorldReadable(const std::string& path) {
    WriteTextFile(path, "fremd\n");
    ::chmod(path.c_str(), 0644);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    AtThePath, RunTraceTest,
    ::testing::Values(
        TraceCase{"NewFile", Trace, [] { return std::string(); }, "trace.txt"},
        TraceCase{"ExistingFileReadableByAll",
                  [](const std::string& dir) {
                      WriteTextFile(Trace(dir), "Start: vorher\r\n");
                      ::chmod(Trace(dir).c_str(), 0644);
                      return Trace(dir);
                  },
                  [] { return std::string(); }, "trace.txt"},
        TraceCase{"LinkToAnotherFile",
                  [](const std::string& dir) {
                      ::symlink(WorldReadable(dir + "/elsewhere.txt").c_str(), Trace(dir).c_str());
                      return Trace(dir);
                  },
                  [] { return std::string("an dieser Stelle steht ein symbolischer Link"); }, ""},
        TraceCase{"LinkToNothingYet",
                  [](const std::string& dir) {
                      ::symlink((dir + "/later.txt").c_str(), Trace(dir).c_str());
                      // later.txt is never created: the link itself is the reason for refusal,
                      // whether or not its target exists.
                      return Trace(dir);
                  },
                  [] { return std::string("an dieser Stelle steht ein symbolischer Link"); }, ""},
        TraceCase{"HardLinkOfAnotherFile",
                  [](const std::string& dir) {
                      ::link(WorldReadable(dir + "/elsewhere.txt").c_str(), Trace(dir).c_str());
                      // By type this is an ordinary file; only its link count of 2 sets it apart
                      // from the accepted ExistingFileReadableByAll.
                      return Trace(dir);
                  },
                  [] {
                      return std::string("die Datei hat noch weitere Namen (harte Links), unter denen sie "
                                         "mitbeschrieben würde; wählen Sie eine neue Datei");
                  },
                  ""},
        TraceCase{"AnotherUsersFile",
                  [](const std::string& dir) {
                      WorldReadable(Trace(dir));
                      ::chown(Trace(dir).c_str(), kNobody, kNobody);
                      return Trace(dir);
                  },
                  [] {
                      return std::string(
                          "die Datei gehört dem Benutzer 'nobody', der den Mitschnitt mit dem "
                          "Zugangscode lesen könnte; wählen Sie eine neue Datei oder löschen Sie "
                          "diese");
                  },
                  "", true},
        TraceCase{"Directory",
                  [](const std::string& dir) {
                      fs::create_directory(Trace(dir));
                      return Trace(dir);
                  },
                  [] { return std::string("das ist keine gewöhnliche Datei"); }, ""},
        TraceCase{"Fifo",
                  [](const std::string& dir) {
                      ::mkfifo(Trace(dir).c_str(), 0600);
                      // A plain blocking open for writing waits until a FIFO has a reader, and
                      // there is none here. Opening the path that way before looking at its type
                      // would hang the test instead of failing it.
                      return Trace(dir);
                  },
                  [] { return std::string("das ist keine gewöhnliche Datei"); }, ""},
        TraceCase{"MissingDirectory", [](const std::string& dir) { return dir + "/fehlt/trace.txt"; },
                  [] { return SystemErrorText(ENOENT); }, ""},
        TraceCase{"DirectoryReachedThroughALink",
                  [](const std::string& dir) {
                      // A link is refused only as the last part of the path. Here the parent is
                      // the link: the path given is via/trace.txt, and the driver must be told the
                      // resolved real/trace.txt.
                      fs::create_directory(dir + "/real");
                      fs::create_directory_symlink(dir + "/real", dir + "/via");
                      return dir + "/via/trace.txt";
                  },
                  [] { return std::string(); }, "real/trace.txt"}),
    [](const ::testing::TestParamInfo<TraceCase>& param) { return std::string(param.param.Name); });

TEST(RunTraceEnglish, ARefusedTraceFileIsExplainedInEnglish) {
    // Must stay alive until the message has been compared, as the text is expected in English
    // while it exists.
    const testsupport::EnglishCatalogue english;
    testsupport::TempDir temp;
    const std::string path = temp.File("trace.txt");
    WriteTextFile(path, "");
    // An assertion, because without the second name the file would be an ordinary one and the
    // refusal would have no cause.
    ASSERT_EQ(::link(path.c_str(), temp.File("second-name.txt").c_str()), 0);
    try {
        PrepareRunTrace(path);
        ADD_FAILURE() << "taken";
    } catch (const ERunTrace& e) {
        EXPECT_EQ(std::string(e.what()), "The trace '" + path +
                                             "' cannot be written: the file has further names (hard links) "
                                             "under which it would be written as well; choose a new file");
    }
    ::unsetenv(SER_TRACE_ENV);
}

} // namespace
} // namespace vexa
