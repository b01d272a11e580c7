// Tests of the trace log: real files in a fresh temporary directory, the
// counter and the wall clock scripted through the clock seam.
#include "TraceLog.hpp"

#include "TestFiles.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using vexa::serial::TraceLog;

namespace {

// 15.12.2026 09:05:07.250 as a date-time value.
const double kStartTime = 46371.0 + (9 * 3600 + 5 * 60 + 7.25) / 86400.0;
// Depends on the regional settings made in SetUpTestSuite and on kStartTime; the quarter second is
// not shown.
const std::string kHeader = "Start: 15.12.2026 09:05:07\r\n";
// Belongs to the fixture's default frequency: 1000000 us / 1000000000 ticks = 0.001 us.
const std::string kTickLine = "1 Tick = 0.001 us\r\n";

// Date-time values count in days, so a time step is a fraction of the 86400000 ms in a day.
double Milliseconds(double ms) {
    return ms / 86400000.0;
}

// Gives each test its own directory, settings path and trace path. A test writes the settings
// file, builds a TraceLog on the scripted clock and opens it, then moves counter_ or wallClock_
// between calls, so every stamp can be predicted exactly. The trace is read back as raw bytes
// after the log is closed or destroyed.
class TraceLogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        vexa::RegionalSettings german;
        german.ShortDateFormat = "dd.mm.yyyy";
        german.LongTimeFormat = "hh:nn:ss";
        german.DateSeparator = '.';
        german.TimeSeparator = ':';
        // The tick line still shows a point, as in 0.001, so its number does not follow this
        // separator.
        german.DecimalSeparator = ',';
        vexa::RegionalSettings::OverrideCurrentForTesting(german);
    }

    void SetUp() override {
        dir_ = temp_.Path();
        settingsPath_ = (dir_ / "TRRS232.TXT").string();
        tracePath_ = (dir_ / "trace.txt").string();
    }

    // The two functions read the fixture's members at each call, so a test can move time while the
    // log is open. The frequency is copied here, so frequency_ must be set before this call.
    TraceLog::Clock ScriptedClock() {
        TraceLog::Clock clock;
        clock.counter = [this] { return counter_; };
        clock.counterFrequency = frequency_;
        clock.wallClock = [this] { return wallClock_; };
        return clock;
    }

    // Binary mode keeps the line ends as given, and truncation lets a test replace the settings
    // between two loads. A failed assertion here ends this function but not the calling test.
    static void WriteFile(const std::string& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        ASSERT_TRUE(out.good()) << path;
    }

    void WriteSettings(const std::string& lines) { WriteFile(settingsPath_, lines); }

    // Gives an empty string when the file cannot be opened, so a missing trace fails a comparison
    // with expected text.
    std::string ReadTrace() const {
        std::ifstream in(tracePath_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    vexa::testsupport::TempDir temp_;
    fs::path dir_;
    std::string settingsPath_;
    std::string tracePath_;
    uint64_t counter_ = 0;
    uint64_t frequency_ = 1000000000ull;
    double wallClock_ = kStartTime;
};

TEST_F(TraceLogTest, CounterModeWritesHeaderTickLineAndPaddedCounterStamps) {
    WriteSettings("FILE=" + tracePath_ + "\r\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    ASSERT_TRUE(log.IsOpen());
    EXPECT_TRUE(log.LoggingOn());

    counter_ = 123456789;
    log.WriteLine("Opening:/dev/ttyS0");
    // Ten digits are a minimum width: 123456789 gets one leading zero, while this 14-digit count
    // is written in full.
    counter_ = 12345678901234ull;
    log.WriteLine("Timeout:500");
    log.Close();

    EXPECT_EQ(ReadTrace(),
              kHeader + kTickLine + "0123456789:Opening:/dev/ttyS0\r\n" + "12345678901234:Timeout:500\r\n");
}

TEST_F(TraceLogTest, TickLineShowsTheTickLengthInGeneralFormat) {
    // 1000000 / 3579545 gives 0.279365114840015, shown with 15 significant digits and no padding.
    frequency_ = 3579545;
    WriteSettings("FILE=" + tracePath_ + "\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    log.Close();
    EXPECT_EQ(ReadTrace(), kHeader + "1 Tick = 0.279365114840015 us\r\n");
}

TEST_F(TraceLogTest, WallClockStampsShowTimeOfDayOrElapsedTime) {
    WriteSettings("FILE=" + tracePath_ + "\nREALTIME=1\n");
    {
        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        // The scripted second is 7.25, which gives the 250 in the stamp 09:05:07:250.
        log.WriteLine("first");
    }
    // The first log has left its block and released the file by now. The next one reads the new
    // settings and appends its own header.
    WriteSettings("FILE=" + tracePath_ + "\nREALTIME=1\nDIFF=1\n");
    {
        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        // The clock moves after Open, so the first difference of 5 ms counts from the opening. The
        // next stamp shows 15 ms and not 20, because each line becomes the base for the one after
        // it.
        wallClock_ += Milliseconds(5);
        log.WriteLine("a");
        wallClock_ += Milliseconds(15);
        log.WriteLine("b");
        wallClock_ += Milliseconds(3723004); // 1 h 2 min 3 s 4 ms
        log.WriteLine("c");
    }
    // No tick line in wall-clock mode.
    EXPECT_EQ(ReadTrace(), kHeader + "09:05:07:250:first\r\n" + "Start: 15.12.2026 09:05:07\r\n" +
                               "00:00:00:005:a\r\n" + "00:00:00:015:b\r\n" + "01:02:03:004:c\r\n");
}

TEST_F(TraceLogTest, DiffModeCounterStampsAreWholeMicrosecondsSinceThePreviousLine) {
    struct Case {
        uint64_t frequency;
        uint64_t ticks;
        const char* stamp;
    };
    // 2500000 ticks at 1 GHz are 2500 us, and one tick at 3579545 Hz is about 0.28 us, which is
    // cut to 0. In the last case the plain product would be 2 * 10^19, above the 64-bit limit of
    // about 1.8 * 10^19.
    const Case cases[] = {
        {1000000000ull, 2500000, "0000002500"},
        {1000000000ull, 999, "0000000000"}, // cut, not rounded
        {1000000000ull, 1500, "0000000001"},
        {3579545, 3579545, "0001000000"},
        {3579545, 1, "0000000000"},
        // 20000 s: ticks times 10^6 would overflow 64 bits.
        {1000000000ull, 20000000000000ull, "20000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        frequency_ = c.frequency;
        // A base other than 0 shows that the opening count is subtracted: without that, 999 ticks
        // would give 1999 and a stamp of 1 instead of 0.
        counter_ = 1000;
        WriteSettings("FILE=" + tracePath_ + "\nDIFF=1\n");
        // Open appends to an existing file, so the trace of the case before has to go first.
        fs::remove(tracePath_);
        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        counter_ += c.ticks;
        log.WriteLine("x");
        log.Close();
        const std::string trace = ReadTrace();
        const std::string expected = std::string(c.stamp) + ":x\r\n";
        // Without this guard a short trace would make the unsigned subtraction below wrap round,
        // and substr would throw.
        ASSERT_GE(trace.size(), expected.size());
        // Only the end is compared, because the tick line before it changes with the frequency.
        EXPECT_EQ(trace.substr(trace.size() - expected.size()), expected);
    }
}

TEST_F(TraceLogTest, DiffModeMeasuresFromTheLineBefore) {
    WriteSettings("FILE=" + tracePath_ + "\nDIFF=1\n");
    TraceLog log(ScriptedClock());
    counter_ = 5000;
    log.Open(settingsPath_);
    counter_ += 7000;
    log.WriteLine("a");
    // 3000 ticks after the previous line give 3 us; counted from the opening they would give 10.
    counter_ += 3000;
    log.WriteLine("b");
    log.Close();
    EXPECT_EQ(ReadTrace(), kHeader + kTickLine + "0000000007:a\r\n" + "0000000003:b\r\n");
}

TEST_F(TraceLogTest, ByteLinesShowCharacterAndUpperCaseHex) {
    struct Case {
        uint8_t byte;
        bool sent;
        std::string message;
    };
    // A sent byte stands in the second column and a received one in the fourth, so the direction
    // can be read from the position. Codes below 0x20 appear as a dot, while 0x20, 0x7F and the
    // bytes above go out unchanged. The code in brackets keeps both columns at the same width.
    const std::vector<Case> cases = {
        {0x41, false, "   A (41)"},    {0x0D, true, " .   (0D)"},    {0x00, false, "   . (00)"},
        {0x1F, true, " .   (1F)"},     {0x20, false, "     (20)"},   {0x7F, true, " \x7F   (7F)"},
        {0xC4, false, "   \xC4 (C4)"}, {0xFF, true, " \xFF   (FF)"},
    };
    WriteSettings("FILE=" + tracePath_ + "\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    std::string expected = kHeader + kTickLine;
    for (const Case& c : cases) {
        if (c.sent) {
            log.WriteSent(&c.byte, 1);
        } else {
            log.WriteReceived(&c.byte, 1);
        }
        expected += "0000000000:" + c.message + "\r\n";
    }
    // Several bytes: one line each, in order.
    const uint8_t block[] = {'O', 'K'};
    log.WriteReceived(block, sizeof block);
    expected += "0000000000:   O (4F)\r\n0000000000:   K (4B)\r\n";
    log.Close();
    EXPECT_EQ(ReadTrace(), expected);
}

TEST_F(TraceLogTest, FileAtSizeLimitGetsOnlyTheHeaderOfTheNextLoad) {
    // The file is exactly as long as MAXSIZE, so reaching the limit already counts as full. The
    // log still opens and writes its header, then drops text lines and byte lines alike.
    const std::string existing(1000, 'x');
    WriteFile(tracePath_, existing);
    WriteSettings("FILE=" + tracePath_ + "\nMAXSIZE=1000\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    ASSERT_TRUE(log.IsOpen());
    log.WriteLine("Opening:/dev/ttyS0");
    const uint8_t byte = 'A';
    log.WriteSent(&byte, 1);
    log.Close();
    EXPECT_EQ(ReadTrace(), existing + kHeader + kTickLine);
}

TEST_F(TraceLogTest, SizeLimitStopsLinesOnceTheFileReachesIt) {
    // The header takes 47 bytes and the first line 18: the first line starts
    // below the limit and ends on it, so the second starts exactly at it.
    WriteSettings("FILE=" + tracePath_ + "\nMAXSIZE=65\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    log.WriteLine("first");
    log.WriteLine("second");
    log.Close();
    EXPECT_EQ(ReadTrace(), kHeader + kTickLine + "0000000000:first\r\n");
}

TEST_F(TraceLogTest, AutoRemoveDeletesOnlyTraceFilesOlderThanOneDay) {
    struct Case {
        const char* autoRemove;
        long ageSeconds;
        bool removed;
    };
    // Two days and one hour lie on either side of the one-day limit. The last case shows that a
    // value which is no number leaves the removal off.
    const Case cases[] = {
        {"1", 2 * 86400, true},
        {"1", 3600, false},
        {"0", 2 * 86400, false},
        {"abc", 2 * 86400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.autoRemove) + " age " + std::to_string(c.ageSeconds));
        WriteFile(tracePath_, "old\r\n");
        timeval now{};
        ::gettimeofday(&now, nullptr);
        const timeval times[2] = {{now.tv_sec - c.ageSeconds, 0}, {now.tv_sec - c.ageSeconds, 0}};
        // The times must be set after WriteFile, since writing makes the file new again.
        ASSERT_EQ(::utimes(tracePath_.c_str(), times), 0);
        WriteSettings("FILE=" + tracePath_ + "\nAUTOREMOVE=" + c.autoRemove + "\n");

        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        ASSERT_TRUE(log.IsOpen());
        log.Close();
        // A removed file starts again with the header alone; a kept one has the header appended to
        // its old line.
        EXPECT_EQ(ReadTrace(), (c.removed ? "" : "old\r\n") + kHeader + kTickLine);
    }
}

TEST_F(TraceLogTest, NoTraceWithoutUsableSettingsOrTraceFile) {
    struct Case {
        const char* name;
        bool writeSettings;
        std::string settings;
    };
    const std::vector<Case> cases = {
        {"settings file missing", false, ""},
        {"FILE missing", true, "REALTIME=1\nDIFF=1\n"},
        {"FILE empty", true, "FILE=\n"},
        {"trace directory missing", true, "FILE=" + (dir_ / "none" / "trace.txt").string() + "\n"},
        {"trace path is a directory", true, "FILE=" + dir_.string() + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the settings of the case before, so a case that writes none really has no file.
        // Removing a file that does not exist is no error.
        fs::remove(settingsPath_);
        if (c.writeSettings) WriteSettings(c.settings);
        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        EXPECT_FALSE(log.IsOpen());
        EXPECT_FALSE(log.LoggingOn());
        // Switching on must have no effect without an open trace file, and the writes below must
        // be harmless too.
        log.SwitchLogging(true);
        EXPECT_FALSE(log.LoggingOn());
        log.WriteLine("Opening:/dev/ttyS0");
        const uint8_t byte = 'A';
        log.WriteSent(&byte, 1);
    }
    // Checked after all cases: neither the failed loads nor the writes may have created a file at
    // the usual path.
    EXPECT_FALSE(fs::exists(tracePath_));
}

// Opening a FIFO for writing normally waits for a reader. There is none here, so a plain blocking
// open would hang the test instead of failing it.
TEST_F(TraceLogTest, FifoAsTraceFileDoesNotBlockTheLoad) {
    ASSERT_EQ(::mkfifo(tracePath_.c_str(), 0600), 0);
    WriteSettings("FILE=" + tracePath_ + "\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    EXPECT_FALSE(log.IsOpen());
}

TEST_F(TraceLogTest, SettingNamesIgnoreCaseAndBadNumbersCountAsZero) {
    // The comment line is skipped and blanks around name and value are ignored. Were 12k read as
    // 12, the 47 bytes of header would already be past the limit and the line below would be
    // missing.
    WriteSettings("; trace settings\r\nfile=" + tracePath_ +
                  "\r\nRealTime=yes\r\n Diff = 1 \r\nmaxsize=12k\r\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    ASSERT_TRUE(log.IsOpen());
    counter_ = 4000;
    log.WriteLine("a");
    log.Close();
    // Counter mode (REALTIME not a number), difference mode, no size limit.
    EXPECT_EQ(ReadTrace(), kHeader + kTickLine + "0000000004:a\r\n");
}

TEST_F(TraceLogTest, StopLogSuppressesByteLinesButNotOtherLines) {
    WriteSettings("FILE=" + tracePath_ + "\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    const uint8_t byte = 'Z';

    // The switch writes its own "Stop Log" line, and only on a change of state.
    log.SwitchLogging(false);
    EXPECT_FALSE(log.LoggingOn());
    log.WriteReceived(&byte, 1);
    log.WriteSent(&byte, 1);
    log.WriteLine("Timeout:2000");
    log.SwitchLogging(false); // already off: no second "Stop Log"
    log.SwitchLogging(true);
    EXPECT_TRUE(log.LoggingOn());
    // Only this byte appears: the two passed while logging was off are dropped, not held back
    // until it is on again.
    log.WriteReceived(&byte, 1);
    log.Close();

    EXPECT_EQ(ReadTrace(), kHeader + kTickLine + "0000000000:Stop Log\r\n" + "0000000000:Timeout:2000\r\n" +
                               "0000000000:Start Log\r\n" + "0000000000:   Z (5A)\r\n");
}

TEST_F(TraceLogTest, LongLinesAreCutTo255CharactersWithLineEnd) {
    WriteSettings("FILE=" + tracePath_ + "\n");
    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    const std::string fits(242, 'f'); // 10 + 1 + 242 + 2 = 255
    const std::string tooLong(300, 'x');
    log.WriteLine(fits);
    // The text is shortened from 300 to 242 characters before the line end is added, so even a cut
    // line ends in CR LF and the next one starts cleanly.
    log.WriteLine(tooLong);
    log.Close();
    EXPECT_EQ(ReadTrace(), kHeader + kTickLine + "0000000000:" + fits + "\r\n" +
                               "0000000000:" + std::string(242, 'x') + "\r\n");
}

TEST_F(TraceLogTest, NewTraceFileIsOwnerOnlyAndExistingFileKeepsItsContent) {
    // A fixed mask makes the result independent of the caller's. Under 022 a file created with
    // 0666 would become 0644, so 0600 has to come from the log itself.
    const mode_t previousMask = ::umask(022);
    WriteSettings("FILE=" + tracePath_ + "\n");
    {
        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        log.WriteLine("one");
    }
    ::umask(previousMask);
    struct stat st {};
    ASSERT_EQ(::stat(tracePath_.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permission and special bits.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    TraceLog log(ScriptedClock());
    log.Open(settingsPath_);
    log.WriteLine("two");
    log.Close();
    EXPECT_EQ(ReadTrace(),
              kHeader + kTickLine + "0000000000:one\r\n" + kHeader + kTickLine + "0000000000:two\r\n");
}

TEST_F(TraceLogTest, ALinkAtTheTracePathIsRefusedAndAnExistingFileMadeOwnerOnly) {
    const std::string target = (dir_ / "elsewhere.txt").string();
    WriteFile(target, "kept");
    ASSERT_EQ(::symlink(target.c_str(), tracePath_.c_str()), 0);
    WriteSettings("FILE=" + tracePath_ + "\n");
    {
        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        EXPECT_FALSE(log.IsOpen());
        // OpenForRun takes the trace path directly, without a settings file, and must refuse the
        // link as Open does.
        log.OpenForRun(tracePath_);
        EXPECT_FALSE(log.IsOpen());
    }
    // The link's target must hold no header, which shows that neither attempt wrote through the
    // link.
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "kept");

    // Removes the link itself, not its target, and frees the name for a regular file.
    ASSERT_EQ(::unlink(tracePath_.c_str()), 0);
    WriteFile(tracePath_, "");
    // Set explicitly so that the wide mode does not depend on the umask; OpenForRun then has to
    // narrow it to 0600.
    ASSERT_EQ(::chmod(tracePath_.c_str(), 0644), 0);
    TraceLog log(ScriptedClock());
    log.OpenForRun(tracePath_);
    EXPECT_TRUE(log.IsOpen());
    struct stat st {};
    ASSERT_EQ(::stat(tracePath_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Files someone else could read the access code from, or that would write
// the trace under another name too: no trace, and the file stays as it was.
TEST_F(TraceLogTest, AnotherUsersFileAndAFileWithFurtherNamesGetNoTrace) {
    struct Case {
        const char* name;
        // Runs after the file exists with its content and mode, and turns it into the one to be
        // refused.
        std::function<bool()> prepare; // false: cannot be set up here
    };
    const std::string other = (dir_ / "other.txt").string();
    const Case cases[] = {
        {"another user's file", [&] { return ::chown(tracePath_.c_str(), 65534, 65534) == 0; }},
        {"a hard link", [&] { return ::link(tracePath_.c_str(), other.c_str()) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(other.c_str());
        ::unlink(tracePath_.c_str());
        // Both names were unlinked just before; otherwise a hard link left by the case before
        // would still share this file.
        WriteFile(tracePath_, "kept");
        ASSERT_EQ(::chmod(tracePath_.c_str(), 0644), 0);
        if (!c.prepare()) {
            // Only root can give a file away; the others must work anywhere.
            if (::geteuid() == 0) ADD_FAILURE() << "cannot be set up";
            continue;
        }
        WriteSettings("FILE=" + tracePath_ + "\n");
        TraceLog log(ScriptedClock());
        log.Open(settingsPath_);
        EXPECT_FALSE(log.IsOpen());
        log.OpenForRun(tracePath_);
        EXPECT_FALSE(log.IsOpen());
        log.WriteLine("Opening:/dev/ttyS0");
        EXPECT_EQ(ReadTrace(), "kept");
        struct stat st {};
        ASSERT_EQ(::stat(tracePath_.c_str(), &st), 0);
        // The refusal must come before any change of mode: a file that gets no trace keeps 0644.
        EXPECT_EQ(st.st_mode & 07777, 0644u);
    }
}

TEST_F(TraceLogTest, ATraceOfOneRunHasCounterStampsAsMicrosecondDifferences) {
    TraceLog log(ScriptedClock());
    counter_ = 5000;
    log.OpenForRun(tracePath_);
    // 2500 ticks after the opening are 2.5 us, cut to 2. The next stamp counts from 7500 itself,
    // so 2000000 ticks give exactly 2000 and the lost half does not carry over.
    counter_ = 7500;
    log.WriteLine("Opening:/dev/ttyS0");
    counter_ = 2007500;
    // The length of 1 keeps the literal's closing zero byte out of the trace.
    log.WriteSent(reinterpret_cast<const uint8_t*>("D"), 1);
    log.Close();
    EXPECT_EQ(ReadTrace(),
              kHeader + kTickLine + "0000000002:Opening:/dev/ttyS0\r\n" + "0000002000: D   (44)\r\n");
}

TEST_F(TraceLogTest, TheEnvironmentTraceOfOneRunTakesThePlaceOfTheSettingsFile) {
    // The variable must be set before OpenProcessTrace reads it. It is removed right afterwards so
    // that later tests in this process do not see it.
    ASSERT_EQ(::setenv(vexa::serial::kRunTraceVariable, tracePath_.c_str(), 1), 0);
    TraceLog log(ScriptedClock());
    vexa::serial::OpenProcessTrace(log);
    ::unsetenv(vexa::serial::kRunTraceVariable);
    EXPECT_TRUE(log.IsOpen());
    log.WriteLine("Timeout:500");
    log.Close();
    EXPECT_EQ(ReadTrace(), kHeader + kTickLine + "0000000000:Timeout:500\r\n");
}

TEST(DefaultTraceSettingsPath, LiesBesideTheRunningProgram) {
    const fs::path path = vexa::serial::DefaultTraceSettingsPath();
    EXPECT_EQ(path.filename(), "TRRS232.TXT");
    EXPECT_TRUE(path.is_absolute());
    // program_invocation_short_name is glibc's name of the running program without its directory.
    // Finding that file in the same directory ties the settings path to the program's place and
    // not to the working directory.
    EXPECT_TRUE(fs::exists(path.parent_path() / program_invocation_short_name));
}

} // namespace
