#include "runlog/RunLog.hpp"

#include "runlog/MessageRouter.hpp"
#include "TestFiles.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

class RunLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = RegionalSettings::Current();
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }
    void TearDown() override { RegionalSettings::OverrideCurrentForTesting(saved_); }
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    vexa::testsupport::TempDir temp_;
    std::string dir_ = temp_.Path();
    RegionalSettings saved_;
    // 2004-12-14 09:05:03
    const TDateTime when_ = EncodeDate(2004, 12, 14) + EncodeTime(9, 5, 3, 0);
};

struct CollectingList : MessageList {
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
    EXPECT_EQ(RunLogLine(1, when_, "Auszulesendes Vexa: 123 V 2.0", german),
              "  1,14.12.2004 09:05:03 - Auszulesendes Vexa: 123 V 2.0\r\n");
    EXPECT_EQ(RunLogLine(-9998, when_, "Programmstart", german),
              "-9998,14.12.2004 09:05:03 - Programmstart\r\n");
    // Midnight still shows the time: date and time are formatted separately.
    EXPECT_EQ(RunLogLine(12345, EncodeDate(2004, 12, 14), "", german), "12345,14.12.2004 00:00:00 - \r\n");
    const std::string us = RunLogLine(3, when_, "Gerät gespeichert", english);
    EXPECT_EQ(us.substr(0, 3), "  3");
    EXPECT_NE(us.find(DateToStr(when_, english) + " " + TimeToStr(when_, english)), std::string::npos);
    EXPECT_NE(us.find("12/14/"), std::string::npos) << us;
}

TEST_F(RunLogTest, RoutingFollowsTheCode) {
    const std::string file = RunLogFileName(dir_, when_);
    TRunLog log([this] { return when_; });
    ASSERT_TRUE(log.OpenLogFile(file));
    CollectingList list;
    TMessageRouter router(&list, &log);
    router.AddMessage(1, "beide");
    router.AddMessage(MSG_LOG_ONLY, "nur Log");
    router.AddMessage(MSG_MEMO_ONLY, "nur Liste");
    router.AddMessage(-10000, "darunter");
    router.AddMessage(MSG_MEMO_ONLY, "");
    log.Close();

    EXPECT_EQ(list.lines, (std::vector<std::string>{"beide", "nur Liste", "darunter", ""}));
    EXPECT_EQ(ReadFile(file), "  1,14.12.2004 09:05:03 - beide\r\n"
                              "-9998,14.12.2004 09:05:03 - nur Log\r\n");
}

TEST_F(RunLogTest, WithoutALogMessagesStillReachTheList) {
    TRunLog log;
    EXPECT_FALSE(log.OpenLogFile(dir_ + "/missing-dir/TR041214.LOG"));
    EXPECT_EQ(log.LogHandle(), -1);
    CollectingList list;
    TMessageRouter router(&list, &log);
    router.AddMessage(1, "ohne Log");
    EXPECT_EQ(list.lines, std::vector<std::string>{"ohne Log"});
    TMessageRouter noList(nullptr, nullptr);
    noList.AddMessage(1, "nirgends"); // must not crash
}

TEST_F(RunLogTest, TwoStartsOnOneDayAppendToOneFile) {
    const std::string file = RunLogFileName(dir_ + "/", when_);
    for (const char* text : {"Programmstart", "Programmende"}) {
        TRunLog log([this] { return when_; });
        ASSERT_TRUE(log.OpenLogFile(file));
        EXPECT_GE(log.LogHandle(), 0);
        log.WriteLine(MSG_LOG_ONLY, text);
    }
    EXPECT_EQ(ReadFile(file), "-9998,14.12.2004 09:05:03 - Programmstart\r\n"
                              "-9998,14.12.2004 09:05:03 - Programmende\r\n");
}

TEST_F(RunLogTest, ASecondInstanceGetsNoLogUntilTheFirstEnds) {
    const std::string file = RunLogFileName(dir_, when_);
    TRunLog first([this] { return when_; });
    ASSERT_TRUE(first.OpenLogFile(file));
    TRunLog second([this] { return when_; });
    EXPECT_FALSE(second.OpenLogFile(file));
    EXPECT_EQ(second.LogHandle(), -1);
    second.WriteLine(1, "darf nicht erscheinen");
    first.WriteLine(1, "erste Instanz");
    first.Close();
    EXPECT_TRUE(second.OpenLogFile(file)) << "the lock ends with the first instance's log";
    second.Close();
    EXPECT_EQ(ReadFile(file), "  1,14.12.2004 09:05:03 - erste Instanz\r\n");
}

TEST_F(RunLogTest, AnotherProcessGetsNoLogWhileTheFirstHoldsIt) {
    const std::string file = RunLogFileName(dir_, when_);
    TRunLog first([this] { return when_; });
    ASSERT_TRUE(first.OpenLogFile(file));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TRunLog second;
        ::_exit(second.OpenLogFile(file) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second instance opened the log";
}

} // namespace
} // namespace vexa
