/*
 * Checks the conversion between calendar values and serial numbers, where the integer part counts
 * days from 1899-12-30 and the fraction is the time of day. Dates and times are encoded and
 * decoded again, and impossible ones must raise a fixed German message. Further tests cover
 * serials below zero, rounding to the millisecond and values far out of range. The clock functions
 * are checked by taking a reference reading before and after the call and requiring the result to
 * lie between them.
 */
#include "vexa/common/DateTime.hpp"

#include "vexa/common/Exception.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>

namespace vexa {
namespace {

// One millisecond as a fraction of a day of 86,400,000 ms.
constexpr double kOneMs = 1.0 / 86'400'000.0;

struct DateCase {
    int year, month, day;
    double serial;
};

class DateRoundTrip : public testing::TestWithParam<DateCase> {};

TEST_P(DateRoundTrip, EncodesToSerialAndBack) {
    const DateCase& c = GetParam();
    // Exact equality is right here, because whole day numbers of this size have no rounding error
    // in a double.
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial);
    const DateParts parts = DecodeDate(c.serial);
    EXPECT_EQ(parts.Year, c.year);
    EXPECT_EQ(parts.Month, c.month);
    EXPECT_EQ(parts.Day, c.day);
}

// The table surrounds day zero with +1 and -1, then covers leap days and both ends of the
// supported range, years 1 and 9999. 1970-01-01 is day 25569, the offset on which Unix times
// depend.
INSTANTIATE_TEST_SUITE_P(Dates, DateRoundTrip,
                         testing::Values(DateCase{1899, 12, 30, 0}, DateCase{1899, 12, 31, 1},
                                         DateCase{1899, 12, 29, -1}, DateCase{1970, 1, 1, 25569},
                                         DateCase{2000, 2, 29, 36585}, DateCase{2024, 2, 29, 45351},
                                         DateCase{2024, 3, 15, 45366}, DateCase{1, 1, 1, -693593},
                                         DateCase{9999, 12, 31, 2958465}));

struct InvalidDate {
    int year, month, day;
};

class InvalidDateTest : public testing::TestWithParam<InvalidDate> {};

TEST_P(InvalidDateTest, RaisesDateError) {
    const InvalidDate& c = GetParam();
    try {
        EncodeDate(c.year, c.month, c.day);
        FAIL() << c.year << "-" << c.month << "-" << c.day << " was accepted";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Ungültiges Argument zum Codieren des Datums");
    }
    TDateTime unused = 0;
    // The non-throwing variant must refuse the same dates as the throwing one.
    EXPECT_FALSE(TryEncodeDate(c.year, c.month, c.day, unused));
}

// 1900 is divisible by 100 but not by 400, so it has no 29 February. Years 0 and 10000 lie just
// outside the range.
INSTANTIATE_TEST_SUITE_P(Dates, InvalidDateTest,
                         testing::Values(InvalidDate{2023, 2, 29}, InvalidDate{1900, 2, 29},
                                         InvalidDate{2024, 2, 30}, InvalidDate{2024, 4, 31},
                                         InvalidDate{2024, 0, 1}, InvalidDate{2024, 13, 1},
                                         InvalidDate{2024, 1, 0}, InvalidDate{0, 1, 1},
                                         InvalidDate{10000, 1, 1}));

TEST(EncodeTime, RoundTripsToTheMillisecond) {
    const struct {
        int h, m, s, ms;
    } cases[] = {{0, 0, 0, 0}, {12, 30, 45, 0}, {23, 59, 59, 999}, {6, 0, 0, 1}, {17, 8, 9, 45}};
    for (const auto& c : cases) {
        // Most times have no exact binary fraction, so the parts are compared after decoding.
        // 23:59:59.999 must not round up to 24:00. Only 0.5 and 0.25 below are exact and can be
        // compared directly.
        const TimeParts parts = DecodeTime(EncodeTime(c.h, c.m, c.s, c.ms));
        EXPECT_EQ(parts.Hour, c.h);
        EXPECT_EQ(parts.Minute, c.m);
        EXPECT_EQ(parts.Second, c.s);
        EXPECT_EQ(parts.MilliSecond, c.ms);
    }
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
}

// Each field is pushed just past its limit. 24:00 is not accepted as the end of a day, nor second
// 60 as a leap second.
TEST(EncodeTime, RaisesTimeErrorForImpossibleValues) {
    const struct {
        int h, m, s, ms;
    } cases[] = {{24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {0, 0, 0, -1}};
    for (const auto& c : cases) {
        try {
            EncodeTime(c.h, c.m, c.s, c.ms);
            ADD_FAILURE() << c.h << ":" << c.m << ":" << c.s << "." << c.ms << " was accepted";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "Ungültiges Argument zum Codieren der Uhrzeit");
        }
    }
}

TEST(DecodeDateTime, NegativeSerialCountsTimeForwardFromMidnight) {
    // -1.25: one day before 1899-12-30, 06:00.
    const DateParts date = DecodeDate(-1.25);
    EXPECT_EQ(date.Year, 1899);
    EXPECT_EQ(date.Month, 12);
    EXPECT_EQ(date.Day, 29);
    // The fraction counts without its sign: 0.25 * 24 = 6. Below zero, numeric order therefore
    // differs from time order within a day, as -1.25 is later than -1.0.
    EXPECT_EQ(DecodeTime(-1.25).Hour, 6);
}

TEST(DecodeDateTime, RoundsToTheNearestMillisecond) {
    // Just below midnight rounds up to the next day.
    const double value = EncodeDate(2024, 3, 15) + 1.0 - kOneMs / 4;
    // A quarter of a millisecond is rounded away, and the carry must reach the date as well. If
    // only the time were rounded, the result would be midnight at the start of the 15th, a day too
    // early.
    EXPECT_EQ(DecodeDate(value).Day, 16);
    EXPECT_EQ(DecodeTime(value).Hour, 0);
    EXPECT_EQ(DecodeTime(EncodeTime(10, 0, 0, 0) + kOneMs * 0.6).MilliSecond, 1);
}

TEST(DecodeDateTime, SurvivesValuesOutOfRange) {
    // No crash and no undefined behaviour for values from a corrupt file.
    for (double v : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300, -1e300}) {
        const DateParts date = DecodeDate(v);
        const TimeParts time = DecodeTime(v);
        // Only the ranges are fixed, not which date comes out, so the substitute value may change
        // without breaking this test.
        EXPECT_GE(date.Month, 1);
        EXPECT_LE(date.Month, 12);
        EXPECT_LT(time.Hour, 24);
    }
}

TEST(DateHelpers, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
    // An impossible month gives 0 days instead of an exception.
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

TEST(UnixToDateTime, CountsFromUnixEpoch) {
    EXPECT_EQ(UnixToDateTime(0), kUnixDateDelta);
    // One day plus one hour, so the serial grows by 1 + 1/24.
    EXPECT_DOUBLE_EQ(UnixToDateTime(86400 + 3600), kUnixDateDelta + 1 + 1.0 / 24);
    // 2024-03-15 12:30:45 UTC
    const TDateTime value = UnixToDateTime(1710505845);
    EXPECT_EQ(DecodeDate(value).Day, 15);
    EXPECT_EQ(DecodeTime(value).Minute, 30);
    // Before 1899-12-30 the fraction is still the time of day.
    const TDateTime old = UnixToDateTime(-2209248000 + 6 * 3600); // 1899-12-29 06:00
    // The seconds come to -25570 days plus six hours. Adding 25569 plainly would give -0.75, which
    // decodes as 18:00 on 1899-12-30. The right serial is -1.25.
    EXPECT_EQ(DecodeDate(old).Day, 29);
    EXPECT_EQ(DecodeTime(old).Hour, 6);
}

// Builds the expected serial independently of Now(). tm_year counts from 1900 and tm_mon from 0,
// hence the corrections. A leap second is clamped to 59 because EncodeTime refuses 60.
TDateTime LocalSerial(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, 0);
}

TEST(Now, IsTheLocalWallClock) {
    const std::time_t before = std::time(nullptr);
    const TDateTime now = Now();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now, LocalSerial(before) - kOneMs);
    // std::time drops the fraction of the second, so Now() may lie up to one second after the
    // later reading.
    EXPECT_LT(now, LocalSerial(after) + 1.0 / 86400 + kOneMs);
}

TEST(GetTickCount, FollowsTheMonotonicClock) {
    const auto steadyBefore = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    const uint32_t tick = GetTickCount();
    const auto steadyAfter = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    const auto low = static_cast<uint32_t>(steadyBefore.count());
    const auto high = static_cast<uint32_t>(steadyAfter.count());
    // Unsigned differences also hold across a 32-bit wrap.
    EXPECT_LE(static_cast<uint32_t>(tick - low), static_cast<uint32_t>(high - low));
}

} // namespace
} // namespace vexa
