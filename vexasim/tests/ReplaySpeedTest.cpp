// vexasim --replay --speed F: the factor reaches the replay, which divides
// the short recorded pauses by it and keeps the long ones that the
// program's time-outs measure. Checked on the pause function itself, so no
// test depends on the clock.
#include "Options.hpp"
#include "Replay.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexasim {
namespace {

constexpr int64_t kDriverRead = 100'000; // the driver's single read unless the trace says otherwise

struct PauseCase {
    const char* Name;
    int64_t RecordedUs;
    int64_t InternalWaitUs;
    double Speed;
    int64_t ExpectedUs;
};

void PrintTo(const PauseCase& row, std::ostream* os) {
    *os << row.Name;
}

class ReplayPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(ReplayPause, ShortPausesAreScaledLongOnesKept) {
    const PauseCase& row = GetParam();
    EXPECT_EQ(ReplayPauseUs(row.RecordedUs, row.InternalWaitUs, row.Speed), row.ExpectedUs);
}

const PauseCase kPauseCases[] = {
    {"AsRecordedAtSpeedOne", 40'000, kDriverRead, 1.0, 40'000},
    {"ShortPauseDividedByFour", 40'000, kDriverRead, 4.0, 10'000},
    {"ByteGapDividedByTen", 1'042, kDriverRead, 10.0, 104},
    {"JustBelowTheDriverReadIsScaled", 99'999, kDriverRead, 2.0, 49'999},
    {"SlowerThanRecorded", 30'000, kDriverRead, 0.5, 60'000},
    {"DriverReadItselfIsKept", 100'000, kDriverRead, 4.0, 100'000},
    {"SilentVexaIsKept", 3'000'000, kDriverRead, 1000.0, 3'000'000},
    {"SlowDeletionIsKept", 800'000, kDriverRead, 8.0, 800'000},
    // The trace's own line-setting says how long the driver's read is.
    {"LongerDriverReadOfTheTrace", 150'000, 200'000, 3.0, 50'000},
    {"ShorterDriverReadOfTheTrace", 60'000, 50'000, 3.0, 60'000},
    {"NoPause", 0, kDriverRead, 4.0, 0},
    {"StampsOutOfOrderAreNoPause", -5'000, kDriverRead, 4.0, 0},
    // A broken stamp must not overflow the clock's arithmetic.
    {"AbsurdPauseIsCapped", INT64_C(1'000'000'000'000'000), kDriverRead, 1.0, INT64_C(10'000'000'000'000)},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReplayPause, ::testing::ValuesIn(kPauseCases),
                         [](const auto& param) { return std::string(param.param.Name); });

struct SpeedOptionCase {
    const char* Name;
    std::vector<std::string> Args;
    std::optional<double> Speed; // none: the command line is refused
};

void PrintTo(const SpeedOptionCase& row, std::ostream* os) {
    *os << row.Name;
}

class SpeedOption : public ::testing::TestWithParam<SpeedOptionCase> {};

TEST_P(SpeedOption, ReachesTheReplayOrIsRefused) {
    const SpeedOptionCase& row = GetParam();
    if (row.Speed) {
        EXPECT_EQ(ParseOptions(row.Args).ReplaySpeed, *row.Speed);
    } else {
        EXPECT_THROW(ParseOptions(row.Args), std::invalid_argument);
    }
}

const SpeedOptionCase kSpeedOptionCases[] = {
    {"DefaultIsAsRecorded", {"--replay", "t.txt", "--link", "l"}, 1.0},
    {"Faster", {"--replay", "t.txt", "--link", "l", "--speed", "4"}, 4.0},
    {"Fraction", {"--replay", "t.txt", "--link", "l", "--speed", "0.25"}, 0.25},
    {"Zero", {"--replay", "t.txt", "--link", "l", "--speed", "0"}, std::nullopt},
    {"Negative", {"--replay", "t.txt", "--link", "l", "--speed", "-2"}, std::nullopt},
    {"NotANumber", {"--replay", "t.txt", "--link", "l", "--speed", "fast"}, std::nullopt},
    {"WithoutReplay", {"--scenario", "s.json", "--link", "l", "--speed", "4"}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpeedOption, ::testing::ValuesIn(kSpeedOptionCases),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace vexasim
