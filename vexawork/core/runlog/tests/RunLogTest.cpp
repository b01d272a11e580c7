/*
 * Checks what reaches the log file, using a fixed moment and German regional settings so that
 * whole lines can be compared with literals. The fixture holds both, along with a temporary
 * directory; the tests write through RunLog, directly or by way of MessageRouter, and read the
 * file back. Contention and failure are real: forked writers, a held flock, /dev/full and a file
 * size limit. Forked children report by exit code, since an assertion that fails in a child would
 * not reach the parent.
 */
#include "runlog/RunLog.hpp"

#include "runlog/MessageRouter.hpp"
#include "TestFiles.hpp"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

class RunLogTest : public ::testing::Test {
protected:
    // WriteLine takes no regional settings, so the process-wide ones are replaced. They are saved
    // first, for TearDown to put back before other tests run.
    void SetUp() override {
        saved_ = RegionalSettings::Current();
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }
    void TearDown() override { RegionalSettings::OverrideCurrentForTesting(saved_); }
    // Binary, so that CR LF arrives unchanged. A file that cannot be opened reads as an empty
    // string and shows up as a failed comparison.
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    vexa::testsupport::TempDir temp_;
    // Initialised from temp_, which therefore has to be declared before it.
    std::string dir_ = temp_.Path();
    RegionalSettings saved_;
    // 2004-12-14 09:05:03
    const TDateTime when_ = EncodeDate(2004, 12, 14) + EncodeTime(9, 5, 3, 0);
};

struct CollectingList : MessageList {
    // Copies the text, because the view need not outlive the call.
    void AddLine(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

TEST_F(RunLogTest, FileNameAddsTheSlashOnlyWhereMissing) {
    EXPECT_EQ(RunLogFileName("/var/log/vexa", when_), "/var/log/vexa/TR041214.LOG");
    EXPECT_EQ(RunLogFileName("/var/log/vexa/", when_), "/var/log/vexa/TR041214.LOG");
}

TEST_F(RunLogTest, LineLayoutFollowsTheRegionalSettings) {
    const RegionalSettings german = RegionalSettings::FromLocale("de_DE.UTF-8");
    const RegionalSettings english = RegionalSettings::FromLocale("en_US.UTF-8");
    // The code is padded to three places at least, never cut: 1 becomes "  1", while -9998 and
    // 12345 take the room they need.
    EXPECT_EQ(RunLogLine(1, when_, "Auszulesendes Vexa: 123 V 2.0", german),
              "  1,14.12.2004 09:05:03 - Auszulesendes Vexa: 123 V 2.0\r\n");
    EXPECT_EQ(RunLogLine(-9998, when_, "Programmstart", german),
              "-9998,14.12.2004 09:05:03 - Programmstart\r\n");
    // Midnight still shows the time: date and time are formatted separately.
    EXPECT_EQ(RunLogLine(12345, EncodeDate(2004, 12, 14), "", german), "12345,14.12.2004 00:00:00 - \r\n");
    const std::string us = RunLogLine(3, when_, "Gerät gespeichert", english);
    EXPECT_EQ(us.substr(0, 3), "  3");
    // The expected text comes from the formatting functions themselves, which leaves the exact
    // English time layout open; the check below only pins that the month comes first.
    EXPECT_NE(us.find(DateToStr(when_, english) + " " + TimeToStr(when_, english)), std::string::npos);
    EXPECT_NE(us.find("12/14/"), std::string::npos) << us;
}

TEST_F(RunLogTest, RoutingFollowsTheCode) {
    const std::string file = RunLogFileName(dir_, when_);
    RunLog log([this] { return when_; });
    ASSERT_TRUE(log.OpenLogFile(file));
    CollectingList list;
    MessageRouter router(&list, &log);
    // Code 1 goes to both places, MSG_LOG_ONLY to the file alone, and MSG_MEMO_ONLY and -10000 to
    // the list alone.
    router.AddMessage(1, "beide");
    router.AddMessage(MSG_LOG_ONLY, "nur Log");
    router.AddMessage(MSG_MEMO_ONLY, "nur Liste");
    router.AddMessage(-10000, "darunter");
    // An empty text still makes a line of its own in the list.
    router.AddMessage(MSG_MEMO_ONLY, "");
    log.Close();

    EXPECT_EQ(list.lines, (std::vector<std::string>{"beide", "nur Liste", "darunter", ""}));
    EXPECT_EQ(ReadFile(file), "  1,14.12.2004 09:05:03 - beide\r\n"
                              "-9998,14.12.2004 09:05:03 - nur Log\r\n");
}

TEST_F(RunLogTest, WithoutALogMessagesStillReachTheList) {
    RunLog log;
    // Opening creates a missing file but not a missing directory, so this fails. The router below
    // then gets a log that exists but is not open, unlike the null pointers further down.
    EXPECT_FALSE(log.OpenLogFile(dir_ + "/missing-dir/TR041214.LOG"));
    EXPECT_EQ(log.LogHandle(), -1);
    CollectingList list;
    MessageRouter router(&list, &log);
    router.AddMessage(1, "ohne Log");
    EXPECT_EQ(list.lines, std::vector<std::string>{"ohne Log"});
    MessageRouter noList(nullptr, nullptr);
    noList.AddMessage(1, "nirgends"); // must not crash
}

TEST_F(RunLogTest, TwoStartsOnOneDayAppendToOneFile) {
    const std::string file = RunLogFileName(dir_ + "/", when_);
    // Each pass stands for one program start. The log goes out of scope without Close, and the
    // second opening must keep the line already there.
    for (const char* text : {"Programmstart", "Programmende"}) {
        RunLog log([this] { return when_; });
        ASSERT_TRUE(log.OpenLogFile(file));
        EXPECT_GE(log.LogHandle(), 0);
        log.WriteLine(MSG_LOG_ONLY, text);
    }
    EXPECT_EQ(ReadFile(file), "-9998,14.12.2004 09:05:03 - Programmstart\r\n"
                              "-9998,14.12.2004 09:05:03 - Programmende\r\n");
}

TEST_F(RunLogTest, TwoInstancesAtOnceBothLogEveryLine) {
    const std::string file = RunLogFileName(dir_, when_);
    RunLog first([this] { return when_; });
    RunLog second([this] { return when_; });
    ASSERT_TRUE(first.OpenLogFile(file));
    ASSERT_TRUE(second.OpenLogFile(file)) << second.OpenError();
    first.WriteLine(1, "erste Instanz");
    second.WriteLine(1, "zweite Instanz");
    // The first log writes again after the second has made the file longer: the line must land at
    // the present end, not where the first log left off.
    first.WriteLine(3, "erste Instanz, Gerät");
    first.Close();
    second.Close();
    EXPECT_EQ(ReadFile(file), "  1,14.12.2004 09:05:03 - erste Instanz\r\n"
                              "  1,14.12.2004 09:05:03 - zweite Instanz\r\n"
                              "  3,14.12.2004 09:05:03 - erste Instanz, Gerät\r\n");
}

// Two processes that log at the same moment: every line of both arrives
// whole, none is lost and none is cut into another.
TEST_F(RunLogTest, TwoProcessesLoggingAtOnceLeaveWholeLines) {
    const std::string file = RunLogFileName(dir_, when_);
    constexpr int kLines = 400;
    const std::string longText(300, 'x'); // lines longer than a pipe's atomic size do not matter here
    std::vector<pid_t> children;
    for (const char* who : {"A", "B"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Opened after the fork, so each child has its own open file description. A descriptor
            // inherited from the parent would share its flock and not keep the two apart.
            RunLog log([this] { return when_; });
            if (!log.OpenLogFile(file)) ::_exit(1);
            for (int i = 0; i < kLines; ++i)
                log.WriteLine(3, std::string(who) + std::to_string(i) + " " + longText);
            ::_exit(log.LostLines() == 0 ? 0 : 2);
        }
        children.push_back(child);
    }
    // Both children must have ended before the file is read, or the count below could come too
    // early.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::istringstream in(ReadFile(file));
    int lines = 0;
    // getline removes only the LF, so the CR is still expected at the end. A line cut into another
    // would break the start or the end checked here; the order of A and B lines is left open.
    for (std::string line; std::getline(in, line); ++lines) {
        ASSERT_TRUE(line.starts_with("  3,14.12.2004 09:05:03 - ")) << line;
        ASSERT_TRUE(line.ends_with(longText + "\r")) << line;
    }
    EXPECT_EQ(lines, 2 * kLines);
}

// An older program version holds the lock for its whole run: the line is
// written all the same after the short wait, and whole.
TEST_F(RunLogTest, ALockHeldForLongDoesNotCostTheLine) {
    const std::string file = RunLogFileName(dir_, when_);
    // Creates the file, since the holder opens it without O_CREAT.
    std::ofstream(file) << "";
    const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the open file description, so this one blocks the log's own descriptor
    // although both are in one process. It is kept until both lines are written.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    RunLog log([this] { return when_; });
    ASSERT_TRUE(log.OpenLogFile(file));
    log.WriteLine(1, "trotz Sperre");
    log.WriteLine(1, "ohne zweites Warten");
    ::close(holder);
    EXPECT_EQ(log.LostLines(), 0);
    EXPECT_EQ(ReadFile(file), "  1,14.12.2004 09:05:03 - trotz Sperre\r\n"
                              "  1,14.12.2004 09:05:03 - ohne zweites Warten\r\n");
}

// A full disk: every lost line is counted, the person is told once per gap.
TEST_F(RunLogTest, LinesThatCannotBeWrittenAreCountedAndReported) {
    RunLog log([this] { return when_; });
    std::vector<std::string> warnings;
    log.SetWriteFailureReport([&](const std::string& warning) { warnings.push_back(warning); });
    // /dev/full can be opened, but every write to it fails with ENOSPC, so the failure first shows
    // in WriteLine.
    ASSERT_TRUE(log.OpenLogFile("/dev/full"));
    log.WriteLine(1, "eins");
    log.WriteLine(1, "zwei");
    EXPECT_EQ(log.LostLines(), 2);
    // The second loss follows a lost line and belongs to the same gap, so it is counted without a
    // second warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], RunLogWriteWarning("/dev/full", ENOSPC));
    EXPECT_NE(warnings[0].find("/dev/full"), std::string::npos) << warnings[0];
    EXPECT_EQ(RunLogLostLinesWarning("/dev/full", 2),
              "Warnung: 2 Meldung(en) dieses Laufs fehlen in der Protokolldatei '/dev/full'");
}

// The file size limit reached in the middle of a line: the part of the line
// is taken back, so the log ends on a whole line, and the signal that the
// limit raises does not end the program (the front ends ignore it).
TEST_F(RunLogTest, ALineCutByTheFileSizeLimitIsTakenBack) {
    const std::string file = RunLogFileName(dir_, when_);
    constexpr rlim_t kLimit = 1000;
    // The limit holds for a whole process, and a lowered hard limit cannot be raised again without
    // privileges, so a child takes it on.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kLimit, kLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
        RunLog log([this] { return when_; });
        std::string reported;
        log.SetWriteFailureReport([&](const std::string& warning) { reported = warning; });
        if (!log.OpenLogFile(file)) ::_exit(1);
        for (int i = 0; i < 40; ++i)
            log.WriteLine(1, "Zeile " + std::to_string(i));
        ::_exit(log.LostLines() > 0 && reported == RunLogWriteWarning(file, EFBIG) ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string written = ReadFile(file);
    EXPECT_LE(written.size(), kLimit);
    // No line is longer than 36 bytes, so whole lines must reach to within 40 bytes of the limit.
    // This catches a log that gives up too early or takes back more than the cut line.
    EXPECT_GT(written.size(), kLimit - 40);
    EXPECT_TRUE(written.ends_with("\r\n")) << written.substr(written.size() - 20);
}

} // namespace
} // namespace vexa
