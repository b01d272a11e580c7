// Date-time texts: patterns, the regional forms and reading them back.
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Exception.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// Supplies both regional settings and two fixed moments. The parts of early are single digits with
// month and day different, so missing padding or swapped fields show up in the text.
class DateTimeText : public testing::Test {
protected:
    RegionalSettings german = RegionalSettings::FromLocale("de_DE.UTF-8");
    RegionalSettings american = RegionalSettings::FromLocale("en_US.UTF-8");
    // 2024-03-05 07:08:09.045 and 2024-03-15 12:30:45
    TDateTime early = EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 45);
    // An hour of 12 is the special case of the 12-hour clock: it stays 12 with PM.
    TDateTime noon = EncodeDate(2024, 3, 15) + EncodeTime(12, 30, 45, 0);
};

// The expected text is for the fixture's early value under the German settings.
struct PatternCase {
    const char* pattern;
    const char* expected;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class FormatDateTimePattern : public DateTimeText, public testing::WithParamInterface<PatternCase> {};

TEST_P(FormatDateTimePattern, WritesTheValue) {
    EXPECT_EQ(FormatDateTime(GetParam().pattern, early, german), GetParam().expected) << GetParam().pattern;
}

// A single letter writes the number without padding, so "z" gives 45 where "zzz" gives 045. Quoted
// parts, in either kind of quote, are copied literally, which is why only the last yyyy in the
// quoting case becomes 2024. In "HH:MM DD.MM.YYYY" the first MM follows the hour and means
// minutes, while the second follows the day and means the month.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDateTimePattern,
    testing::Values(PatternCase{"yyyy-mm-dd,hh:nn:ss", "2024-03-05,07:08:09"},
                    PatternCase{"yyyymmdd", "20240305"}, PatternCase{"hhnnss", "070809"},
                    PatternCase{"yymmddhhnnss", "240305070809"}, PatternCase{"hh:nn:ss:zzz", "07:08:09:045"},
                    PatternCase{"d.m.yy h:n:s.z", "5.3.24 7:8:9.45"},
                    // "/" is the date separator of the settings.
                    PatternCase{"dd/mm/yyyy", "05.03.2024"},
                    // "m" after "h" means minutes; letters are not case sensitive.
                    PatternCase{"hh:mm", "07:08"}, PatternCase{"HH:MM DD.MM.YYYY", "07:08 05.03.2024"},
                    PatternCase{"h ampm", "7 AM"}, PatternCase{"\"yyyy\"'mm'yyyy", "yyyymm2024"},
                    PatternCase{"x-#", "x-#"}, PatternCase{"", ""}));

// The marker ampm turns the hours before it into 12-hour ones: 19 becomes 07 PM. Both 0 and 12 are
// written as 12, and only AM or PM tells them apart.
TEST_F(DateTimeText, TwelveHourClockWithAmPm) {
    const TDateTime evening = EncodeDate(2024, 3, 5) + EncodeTime(19, 8, 9, 0);
    EXPECT_EQ(FormatDateTime("hh:nn ampm", evening, american), "07:08 PM");
    EXPECT_EQ(FormatDateTime("h:nn ampm", EncodeTime(0, 5, 0, 0), american), "12:05 AM");
    EXPECT_EQ(FormatDateTime("h:nn ampm", EncodeTime(12, 5, 0, 0), american), "12:05 PM");
}

TEST_F(DateTimeText, TimeSeparatorComesFromTheSettings) {
    RegionalSettings dotted = german;
    dotted.TimeSeparator = '.';
    // The colon in a pattern stands for the time separator of the settings, just as the slash does
    // for the date separator. The change is made on a copy, so the fixture's settings stay as they
    // were.
    EXPECT_EQ(FormatDateTime("hh:nn", early, dotted), "07.08");
}

TEST_F(DateTimeText, DateTimeToStrGerman) {
    // A value at exact midnight is written as a date alone. The time appears as soon as the
    // fraction is not zero, even when all its visible digits are.
    EXPECT_EQ(DateTimeToStr(noon, german), "15.03.2024 12:30:45");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 15), german), "15.03.2024");
    // One millisecond past midnight is not midnight.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 15) + EncodeTime(0, 0, 0, 1), german), "15.03.2024 00:00:00");
    EXPECT_EQ(DateToStr(noon, german), "15.03.2024");
    EXPECT_EQ(TimeToStr(noon, german), "12:30:45");
}

TEST_F(DateTimeText, DateTimeToStrAmerican) {
    // The American form puts the month first and uses the 12-hour clock with AM or PM. The
    // date-only rule for midnight holds here too.
    EXPECT_EQ(DateTimeToStr(noon, american), "03/15/2024 12:30:45 PM");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 15), american), "03/15/2024");
    EXPECT_EQ(TimeToStr(EncodeTime(9, 5, 0, 0), american), "09:05:00 AM");
}

// The numbers after the text are the parts expected from it. A time missing from the text is
// expected as 00:00:00.
struct ParseCase {
    const char* text;
    int year, month, day, hour, minute, second;
};

class StrToDateTimeGerman : public DateTimeText, public testing::WithParamInterface<ParseCase> {};

TEST_P(StrToDateTimeGerman, ReadsTheText) {
    const ParseCase& c = GetParam();
    const TDateTime value = StrToDateTime(c.text, german);
    // The expected value is built from the same two encoders, so exact equality can be required
    // without a tolerance.
    EXPECT_EQ(value, EncodeDate(c.year, c.month, c.day) + EncodeTime(c.hour, c.minute, c.second, 0))
        << c.text;
}

// Padding zeros, seconds and the whole time are optional, and blanks around the text are ignored.
// The years 49 and 50 sit on either side of the change of century.
INSTANTIATE_TEST_SUITE_P(Good, StrToDateTimeGerman,
                         testing::Values(ParseCase{"15.03.2024 12:30:45", 2024, 3, 15, 12, 30, 45},
                                         ParseCase{"15.03.2024", 2024, 3, 15, 0, 0, 0},
                                         ParseCase{"15.03.2024 12:30", 2024, 3, 15, 12, 30, 0},
                                         ParseCase{"  1.2.2024  ", 2024, 2, 1, 0, 0, 0},
                                         // Two-digit years: 00-49 are 20xx, 50-99 are 19xx.
                                         ParseCase{"1.2.24", 2024, 2, 1, 0, 0, 0},
                                         ParseCase{"1.2.49 23:59:59", 2049, 2, 1, 23, 59, 59},
                                         ParseCase{"1.2.50", 1950, 2, 1, 0, 0, 0},
                                         ParseCase{"31.12.99", 1999, 12, 31, 0, 0, 0},
                                         ParseCase{"29.02.2000", 2000, 2, 29, 0, 0, 0}));

TEST_F(DateTimeText, StrToDateTimeAmericanOrderAndAmPm) {
    // 12 PM stays 12, 12 AM becomes 0 and 1 pm becomes 13. The marker is accepted in lower case,
    // and without one the hour is read on the 24-hour clock, so 13:30 is fine.
    EXPECT_EQ(StrToDateTime("03/15/2024 12:30:45 PM", american), noon);
    EXPECT_EQ(StrToDateTime("03/15/2024 12:30:45 AM", american),
              EncodeDate(2024, 3, 15) + EncodeTime(0, 30, 45, 0));
    EXPECT_EQ(StrToDateTime("3/15/2024 1:05 pm", american),
              EncodeDate(2024, 3, 15) + EncodeTime(13, 5, 0, 0));
    EXPECT_EQ(StrToDateTime("03/15/2024 13:30", american),
              EncodeDate(2024, 3, 15) + EncodeTime(13, 30, 0, 0));
}

// The round trip is exact only because both values consist of whole seconds. The text has no
// milliseconds and would lose them.
TEST_F(DateTimeText, StrToDateTimeReadsBackWhatDateTimeToStrWrote) {
    for (const RegionalSettings* rs : {&german, &american}) {
        EXPECT_EQ(StrToDateTime(DateTimeToStr(noon, *rs), *rs), noon);
        // Before 1899-12-30: 1850-07-01 18:00 is the serial -(days) - 0.75.
        const TDateTime old = EncodeDate(1850, 7, 1) - 0.75;
        // For a negative serial the time has to be subtracted from the day. If the reader added
        // 0.75 to a day -N instead, it would get -(N - 1) - 0.25, which is 06:00 on the following
        // day.
        EXPECT_EQ(StrToDateTime(DateTimeToStr(old, *rs), *rs), old);
        EXPECT_EQ(DecodeTime(old).Hour, 18);
    }
}

// The order of day, month and year follows from ShortDateFormat, while the separator is a setting
// of its own. Both have to be changed to read this form.
TEST_F(DateTimeText, StrToDateTimeYearOrderFromPattern) {
    RegionalSettings iso = german;
    iso.ShortDateFormat = "yyyy-mm-dd";
    iso.DateSeparator = '-';
    EXPECT_EQ(StrToDateTime("2024-03-15 12:30:45", iso), noon);
}

class StrToDateTimeBad : public DateTimeText, public testing::WithParamInterface<const char*> {};

TEST_P(StrToDateTimeBad, RaisesTheDateTimeError) {
    const std::string text = GetParam();
    try {
        StrToDateTime(text, german);
        FAIL() << "'" << text << "' was accepted";
    } catch (const EConvertError& e) {
        // The message quotes the text exactly as passed in, so the case of three blanks must keep
        // them.
        EXPECT_EQ(e.Message(), "'" + text + "' ist keine gültige Datums- und Uhrzeitangabe");
    }
    TDateTime unused = 0;
    // The non-throwing variant has to refuse the same texts.
    EXPECT_FALSE(TryStrToDateTime(text, unused, german));
}

// Some texts are incomplete, such as "15.03" without a year or an hour without minutes. Others
// have the right form but name no real date or time, such as 29.02.2023 or 24:00:00. Anything left
// over after a complete value is refused, and so is an hour of 13 combined with PM.
INSTANTIATE_TEST_SUITE_P(Bad, StrToDateTimeBad,
                         testing::Values("", "   ", "abc", "15.03", "15-03-2024", "32.01.2024", "29.02.2023",
                                         "15.13.2024", "15.03.2024 24:00:00", "15.03.2024 12",
                                         "15.03.2024 12:60", "15.03.2024 12:30:45 x", "15.03.2024x",
                                         "15.03.2024 13:00 PM", "1234567890.1.2024"));

} // namespace
} // namespace vexa
