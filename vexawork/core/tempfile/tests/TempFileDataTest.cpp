/*
 * Checks the three temp file layouts byte for byte, the formatting of single values, the setters,
 * and the writing of the result to disk. The fixtures build on each other: the base one sets
 * German regional settings and holds a fresh object, one fills its fields, and another adds a
 * temporary directory. Regional settings and the output fault hook are set through global
 * functions, so a test has to put them in place before it acts. Old values are kept as text in the
 * current locale, so they are set and read under the same settings.
 */
#include "tempfile/TempFileData.hpp"

#include "files/OutputFile.hpp"
#include "files/tests/TempDir.hpp"
#include "files/UniqueNames.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

using testing_support::TempDir;

// Ends the last line with a line break too, so the comparisons also pin the end of the file.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

class TempFileDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // German settings write a decimal comma, so a number that wrongly followed the locale
        // would show up in the expected bytes.
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }
    TTempFileData data_;
};

// Fields without a value differ by line: VALUE_ID stays with nothing after the sign, while lines
// such as DIMENSION-CUR, DAYBEGIN and the OLD ones, which the filled object has, are left out
// here. Unset dates print as 29 December 1899.
TEST_F(TempFileDataTest, FreshObjectAsType2) {
    EXPECT_EQ(data_.BuildFile(2),
              Crlf({"[COMMON]", "DATE-CREATE=18991229", "TIME-CREATE=000000", "DEVICE-CUR=0",
                    "DATE-READOUT=18991229", "TIME-READOUT=000000", "DEVSWVERSION=0", "TOT_COUNTER-CUR=-1",
                    "ADJ_COUNTER-CUR=-1", "STATEREGISTER=0", "CPVALUE-CUR=1", "INTERVAL-CUR=0",
                    "CUSTOMER-CUR=0", "COUNTER-CUR=0", "CALCFACTOR-CUR=1", "VALUE_ID=", "[DATA]"}));
}

// This layout has no keys, so a value is known by its position: unset fields leave their commas
// standing. In "0,2,0" the 2 is the code for the default CP value of 1.
TEST_F(TempFileDataTest, FreshObjectAsType1) {
    EXPECT_EQ(data_.BuildFile(1), Crlf({"29.12.1899,00:00:00,0,29.12.1899 00:00:00", "0,-1,-1,,,,", "0,2,0",
                                        "0,0,1||,", ",,,", ",", "0,,", "0"}));
}

// Dates have a two-digit year here, and the default factor of 1 appears in mantissa and exponent
// form as 100000000001.
TEST_F(TempFileDataTest, FreshObjectAsType3) {
    EXPECT_EQ(data_.BuildFile(3),
              Crlf({"[COMMONDATA]", "DATE=991229000000", "l=0", "z=991229000000", "a=0", "s=-1", "t=-1",
                    "r=0", "n=2", "p=0", "h=0", "j=0", "T=100000000001", "V=", "[IVDATA]"}));
}

// A logger with every field set, in all three layouts.
class FilledTempFileData : public TempFileDataTest {
protected:
    void SetUp() override {
        // The base settings must come first, because the setters below turn numbers into text with
        // the current decimal separator.
        TempFileDataTest::SetUp();
        data_.FDeviceNo = 4711;
        data_.FCustomerNo = 12;
        data_.FCounterNo = 34;
        data_.FCreated = EncodeDate(2024, 3, 15) + EncodeTime(12, 30, 45, 0);
        data_.FReadout = EncodeDate(2024, 3, 14) + EncodeTime(8, 5, 9, 0);
        data_.FTotCounter = 12345.678;
        data_.FAdjCounter = 100.5;
        data_.FAdjCounterBom = 99;
        data_.FMechCounter = 0;
        data_.FSwVersion = 203;
        data_.FStateRegister = 255;
        data_.FCpValue = 0.5;
        data_.FInterval = 60;
        // Stored as 6, and printed as 600 again in the layouts that carry it.
        data_.SetDayBegin(600);
        data_.FChannel = 2;
        data_.FCalcFactor = 2.5;
        data_.FDimension = "m\xB3"; // code page 1252 superscript three
        // The blanks are there to be trimmed; the files show VZ.
        data_.SetValueId(" VZ ");
        data_.SetDeviceOld(4710);
        data_.SetCustomerOld(11);
        data_.SetCounterOld(33);
        data_.SetCpValueOld(0.1);
        data_.SetIntervalOld(15);
        data_.SetAdjCounterOld(0.25);
        // 4081 forces a line break in the middle of the hex lines, and five values leave the
        // second x line to be filled up.
        data_.FData = {1, 2, 4081, 3, 5};
    }
};

// The old CP value of 0.1 appears as code 1 in "1,15", and the current one of 0.5 as code 2 in
// "FF,2,60". The day begin has no place in this layout.
TEST_F(FilledTempFileData, Type1) {
    EXPECT_EQ(data_.BuildFile(1),
              Crlf({"15.03.2024,12:30:45,4711,14.03.2024 08:05:09", "203,12345.678,100.5,0,,,", "FF,2,60",
                    "12,34,2.5|m\xB3|VZ,", "4710,11,33,", "1,15", "0.25,99,", "0", "&H001,&H002",
                    "&HFF1,&H003,&H005"}));
}

// CP values are written as plain numbers here, not as codes, and the state register 255 as hex FF.
TEST_F(FilledTempFileData, Type2) {
    EXPECT_EQ(data_.BuildFile(2), Crlf({"[COMMON]",
                                        "DATE-CREATE=20240315",
                                        "TIME-CREATE=123045",
                                        "DEVICE-CUR=4711",
                                        "DATE-READOUT=20240314",
                                        "TIME-READOUT=080509",
                                        "DEVSWVERSION=203",
                                        "TOT_COUNTER-CUR=12345.678",
                                        "ADJ_COUNTER-CUR=100.5",
                                        "MECH_COUNTER-LAST=0",
                                        "STATEREGISTER=FF",
                                        "CPVALUE-CUR=0.5",
                                        "INTERVAL-CUR=60",
                                        "CUSTOMER-CUR=12",
                                        "COUNTER-CUR=34",
                                        "ADJ_COUNTER-BOM=99",
                                        "CALCFACTOR-CUR=2.5",
                                        "DIMENSION-CUR=m\xB3",
                                        "VALUE_ID=VZ",
                                        "DAYBEGIN=600",
                                        "CHANNEL=2",
                                        "DEVICE-OLD=4710",
                                        "CUSTOMER-OLD=11",
                                        "COUNTER-OLD=33",
                                        "CPVALUE-OLD=0.1",
                                        "INTERVAL-OLD=15",
                                        "ADJ_COUNTER-OLD=0.25",
                                        "[DATA]",
                                        "&H001,&H002",
                                        "&HFF1,&H003,&H005"}));
}

// The old device, customer and counter numbers are absent from this layout. The series runs
// backwards, so x1 holds 5, 3, 4081 and 2, and x2 holds the remaining 1 and three fillers.
TEST_F(FilledTempFileData, Type3) {
    EXPECT_EQ(data_.BuildFile(3), Crlf({"[COMMONDATA]",
                                        "DATE=240315123045",
                                        "l=4711",
                                        "z=240314080509",
                                        "a=203",
                                        "s=12345.678",
                                        "t=100.5",
                                        "r=FF",
                                        "n=2",
                                        "p=60",
                                        "h=12",
                                        "j=34",
                                        "T=250000000001",
                                        "^=m\xB3",
                                        "V=VZ",
                                        "|=99",
                                        "\\=600",
                                        "Y=2",
                                        "[IVDATA]",
                                        "x1=005003FF1002",
                                        "x2=001000000000"}));
}

// Numbers in files carry "." whatever the user's locale.
TEST_F(FilledTempFileData, SameBytesUnderEnglishSettings) {
    const std::string german = data_.BuildFile(2);
    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("en_US.UTF-8"));
    // The copy still carries old values written with a comma under German settings, so those with
    // decimals are set again to get a point that matches the new locale.
    TTempFileData english = data_;
    english.SetCpValueOld(0.1);
    english.SetAdjCounterOld(0.25);
    EXPECT_EQ(english.BuildFile(2), german);
}

struct FormatCase {
    const char* name;
    // May be empty, in which case the object stays fresh.
    std::function<void(TTempFileData&)> setUp;
    int valueId;
    // Selects the output form. In the cases below, 0 gives text, 2 and 4 whole numbers, 3 hex, 5
    // the CP code, 6 a decimal number, 10 mantissa and exponent, and 1, 8 and 9 date and time
    // patterns.
    int formatCode;
    std::string expected;
};

// Takes the parameter interface alone, because TestWithParam would bring in a second Test base
// next to the one from the fixture.
class FormatValueCases : public TempFileDataTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatValueCases, Formats) {
    const FormatCase& c = GetParam();
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8"}) {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale(locale));
        // Created and filled after the locale switch, so old values are written with the separator
        // they are later read with.
        TTempFileData data;
        // Calling an empty std::function would throw.
        if (c.setUp) {
            c.setUp(data);
        }
        EXPECT_EQ(data.FormatValue(c.valueId, c.formatCode), c.expected) << locale;
    }
}

void Cp(TTempFileData& d, double q) {
    d.FCpValue = q;
}

// CP codes go up by one per power of ten, from 1 giving 2 to 1000 giving 5; 0.011 still gives 0
// while 0.0111 gives 1, and 99 stands for itself. A day begin of 630 is stored as 6 and comes out
// as 600. The smallest 32-bit number times 100 is -214748364800, so the product needs a wider
// type. Old device numbers round ties to even, 2.5 to 2 and 3.5 to 4, whereas the current device
// number is truncated, -12.9 to -12.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatValueCases,
    ::testing::Values(
        FormatCase{"CpCode99", [](auto& d) { Cp(d, 99); }, 17, 5, "99"},
        FormatCase{"CpCodeHalf", [](auto& d) { Cp(d, 0.5); }, 17, 5, "2"},
        FormatCase{"CpCodeAtLimit", [](auto& d) { Cp(d, 0.011); }, 17, 5, "0"},
        FormatCase{"CpCodeJustAbove", [](auto& d) { Cp(d, 0.0111); }, 17, 5, "1"},
        FormatCase{"CpCodeHundredth", [](auto& d) { Cp(d, 0.01); }, 17, 5, "0"},
        FormatCase{"CpCodeTenth", [](auto& d) { Cp(d, 0.1); }, 17, 5, "1"},
        FormatCase{"CpCodeOne", [](auto& d) { Cp(d, 1); }, 17, 5, "2"},
        FormatCase{"CpCodeTen", [](auto& d) { Cp(d, 10); }, 17, 5, "3"},
        FormatCase{"CpCodeHundred", [](auto& d) { Cp(d, 100); }, 17, 5, "4"},
        FormatCase{"CpCodeThousand", [](auto& d) { Cp(d, 1000); }, 17, 5, "5"},
        FormatCase{"CpCodeZero", [](auto& d) { Cp(d, 0); }, 17, 5, "0"},
        FormatCase{"StateRegisterHex", [](auto& d) { d.FStateRegister = 255; }, 11, 3, "FF"},
        FormatCase{"NegativeStateRegisterHex", [](auto& d) { d.FStateRegister = -1; }, 11, 3, "FFFFFFFF"},
        FormatCase{"CounterWithPoint", [](auto& d) { d.FTotCounter = 12345.678; }, 13, 6, "12345.678"},
        FormatCase{"SmallCounterScientific", [](auto& d) { d.FTotCounter = 0.0000015; }, 13, 6, "1.5E-6"},
        FormatCase{"DeviceNoTruncated", [](auto& d) { d.FDeviceNo = -12.9; }, 1, 4, "-12"},
        FormatCase{"DayBeginTimesHundred", [](auto& d) { d.SetDayBegin(630); }, 21, 2, "600"},
        FormatCase{"DayBeginNoOverflow", [](auto& d) { d.FDayBegin = -2147483647 - 1; }, 21, 2,
                   "-214748364800"},
        FormatCase{"DateTimeDayFirst",
                   [](auto& d) { d.FReadout = EncodeDate(2003, 5, 1) + EncodeTime(7, 8, 9, 999); }, 7, 1,
                   "01.05.2003 07:08:09"},
        FormatCase{"DatePartOnly",
                   [](auto& d) { d.FReadout = EncodeDate(2003, 5, 1) + EncodeTime(7, 8, 9, 0); }, 8, 1,
                   "01.05.2003 00:00:00"},
        FormatCase{"TimePartOnly",
                   [](auto& d) { d.FCreated = EncodeDate(2003, 5, 1) + EncodeTime(23, 59, 58, 0); }, 6, 8,
                   "235958"},
        FormatCase{"ShortYearPattern",
                   [](auto& d) { d.FCreated = EncodeDate(2009, 1, 2) + EncodeTime(3, 4, 5, 0); }, 4, 9,
                   "090102030405"},
        FormatCase{"EmptyOldDeviceIsMinusOne", nullptr, 23, 4, "-1"},
        FormatCase{"OldDeviceText", [](auto& d) { d.SetDeviceOld(2.5); }, 23, 0, "2"},
        FormatCase{"OldDeviceTiesToEven", [](auto& d) { d.SetDeviceOld(3.5); }, 23, 4, "4"},
        FormatCase{"EmptyOldCpIsZero", nullptr, 26, 6, "0"},
        FormatCase{"OldCpReadBackWithLocaleSeparator", [](auto& d) { d.SetCpValueOld(0.5); }, 26, 6, "0.5"},
        FormatCase{"OldCpCode", [](auto& d) { d.SetCpValueOld(0.5); }, 26, 5, "2"},
        FormatCase{"EmptyOldIntervalIsMinusOne", nullptr, 27, 2, "-1"},
        FormatCase{"TextValue", [](auto& d) { d.FDimension = "kWh"; }, 19, 0, "kWh"},
        FormatCase{"MantExpOfCalcFactor", [](auto& d) { d.FCalcFactor = 12.5; }, 18, 10, "125000000002"},
        // Pairs the layouts never form give nothing.
        FormatCase{"NumberAsTextIsEmpty", nullptr, 1, 0, ""},
        FormatCase{"TextAsNumberIsEmpty", [](auto& d) { d.FDimension = "kWh"; }, 19, 2, ""},
        FormatCase{"UnknownFormatIsEmpty", nullptr, 10, 11, ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The stored text follows the locale at the moment of the call, and a later switch affects only
// values set after it.
TEST_F(TempFileDataTest, CpValueOldTextFollowsLocale) {
    data_.SetCpValueOld(0.5);
    EXPECT_EQ(data_.FCpValueOld, "0,5");
    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("en_US.UTF-8"));
    data_.SetAdjCounterOld(1234.5);
    EXPECT_EQ(data_.FAdjCounterOld, "1234.5");
}

TEST_F(TempFileDataTest, ValueNumberOutsideRangeRaises) {
    for (const int id : {0, 29, -1, 255}) {
        try {
            data_.FormatValue(id, 2);
            // Without this line a call that raises nothing would pass unnoticed.
            FAIL() << id;
        } catch (const ETFRError& e) {
            EXPECT_EQ(e.Message(), "Falsche ID für Wert");
        }
    }
}

TEST_F(TempFileDataTest, OldTextThatIsNoNumberRaisesConversionError) {
    // The texts are put in directly, as the setters take numbers and could not produce them.
    data_.FIntervalOld = "abc";
    data_.FCpValueOld = "x1";
    try {
        data_.FormatValue(27, 2);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' ist kein gültiger Integerwert");
    }
    try {
        data_.FormatValue(26, 6);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'x1' ist kein gültiger Gleitkommawert");
    }
    // Asking for text skips the conversion, so the same field that raised above is returned as it
    // is.
    EXPECT_EQ(data_.FormatValue(27, 0), "abc");
}

TEST_F(TempFileDataTest, Setters) {
    // Values from 100 up are taken as hours and minutes and lose the minutes, 2359 giving 23;
    // smaller ones, negative ones included, are kept as hours. Therefore 600 and 6 both end as 6.
    const struct {
        int32_t in;
        int32_t out;
    } dayBegins[] = {{600, 6}, {630, 6}, {6, 6}, {99, 99}, {100, 1}, {0, 0}, {-5, -5}, {2359, 23}};
    for (const auto& c : dayBegins) {
        data_.SetDayBegin(c.in);
        EXPECT_EQ(data_.FDayBegin, c.out) << c.in;
    }
    data_.SetValueId("  E1 ");
    EXPECT_EQ(data_.FValueId, "E1");
    data_.SetValueId("  ");
    EXPECT_EQ(data_.FValueId, "VZ");
    // A blank value id is replaced by a default that depends on the CP value: VZ for the fresh
    // value of 1, aa for 99. This assignment has to precede the next call.
    data_.FCpValue = 99;
    data_.SetValueId("");
    EXPECT_EQ(data_.FValueId, "aa");
    // Rounds to zero, and the text must not keep the minus sign.
    data_.SetCounterOld(-0.4);
    EXPECT_EQ(data_.FCounterOld, "0");
    data_.SetCustomerOld(-2.5);
    EXPECT_EQ(data_.FCustomerOld, "-2");
    data_.SetIntervalOld(-7);
    EXPECT_EQ(data_.FIntervalOld, "-7");
}

TEST_F(TempFileDataTest, ResetRestoresFreshObject) {
    // Taken before any field changes, as the reference for the state after the reset.
    const std::string fresh = data_.BuildFile(2);
    data_.FDeviceNo = 1;
    data_.FChannel = 3;
    data_.SetDeviceOld(9);
    data_.FData = {1};
    data_.Reset();
    EXPECT_EQ(data_.BuildFile(2), fresh);
    EXPECT_TRUE(data_.FData.empty());
}

class WriteToFileTest : public TempFileDataTest {
protected:
    // The hook outlives a single test, and one that captured this fixture would be left with a
    // dangling pointer.
    void TearDown() override { SetOutputFileFaultHookForTesting({}); }
    TempDir dir_;
};

TEST_F(WriteToFileTest, WritesTheFileOnce) {
    data_.FData = {7};
    data_.WriteToFile(dir_.File("TEMP.000"), 2);
    EXPECT_EQ(dir_.Read("TEMP.000"), data_.BuildFile(2));
    // The directory holds the target alone, so no intermediate file was left behind.
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"TEMP.000"});
}

// Layout numbers run from 1 to 3; the neighbours 0 and 4 and a negative number must raise before
// anything reaches the directory.
TEST_F(WriteToFileTest, WrongFileTypeRaisesAndWritesNothing) {
    for (const int type : {0, 4, -1}) {
        try {
            data_.WriteToFile(dir_.File("TEMP.000"), type);
            FAIL() << type;
        } catch (const ETFRError& e) {
            EXPECT_EQ(e.Message(), "Ungültiger Dateityp angegeben");
        }
    }
    EXPECT_TRUE(dir_.Names().empty());
}

TEST_F(WriteToFileTest, ExistingFileRaisesAndStaysUntouched) {
    // The content is unlike any layout, so an overwrite or an append would be noticed.
    dir_.Write("TEMP.000", "downstream data");
    try {
        data_.WriteToFile(dir_.File("TEMP.000"), 1);
        FAIL();
    } catch (const ETFRError& e) {
        EXPECT_EQ(e.Message(), "Datei " + dir_.File("TEMP.000") + " existiert bereits");
    }
    EXPECT_EQ(dir_.Read("TEMP.000"), "downstream data");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"TEMP.000"});
}

TEST_F(WriteToFileTest, NameTakenWhileWritingRaisesAndStaysUntouched) {
    // The hook creates the target at the link step, after the data has been prepared. A check for
    // the name at the start cannot catch this, so the final naming itself must refuse an existing
    // file.
    SetOutputFileFaultHookForTesting([this](OutputFileStep step, const std::string&) {
        if (step == OutputFileStep::Link) {
            dir_.Write("TEMPX.001", "other writer");
        }
        // Zero lets the step go ahead; an error number such as EIO makes it fail.
        return 0;
    });
    try {
        data_.WriteToFile(dir_.File("TEMPX.001"), 1);
        FAIL();
    } catch (const ETFRError& e) {
        EXPECT_EQ(e.Message(), "Datei " + dir_.File("TEMPX.001") + " existiert bereits");
    }
    EXPECT_EQ(dir_.Read("TEMPX.001"), "other writer");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"TEMPX.001"});
}

TEST_F(WriteToFileTest, ConversionErrorWritesNothing) {
    // No number, so the conversion fails while the content is being built.
    data_.FDeviceOld = "12x";
    EXPECT_THROW(data_.WriteToFile(dir_.File("TEMP.000"), 2), EConvertError);
    EXPECT_TRUE(dir_.Names().empty());
}

// An error while syncing must surface as EOutputFile and also remove the partly finished file,
// hidden name included.
TEST_F(WriteToFileTest, FailedSyncLeavesNoFile) {
    SetOutputFileFaultHookForTesting(
        [](OutputFileStep step, const std::string&) { return step == OutputFileStep::SyncFile ? EIO : 0; });
    EXPECT_THROW(data_.WriteToFile(dir_.File("TEMP.000"), 1), EOutputFile);
    EXPECT_TRUE(dir_.Names().empty());
}

// A readout killed between writing and naming the temp file leaves no
// TEMP file, and the leftover does not use up the number.
TEST_F(WriteToFileTest, KilledWriterLeavesNoTempFileAndNumberStaysFree) {
    data_.FData.assign(50000, 0x123);
    // The child uses this pipe to tell the parent that it has reached the link step, so the kill
    // needs no guess about timing.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // Installed after the fork, so it exists only in the child and the parent can write
        // normally later.
        SetOutputFileFaultHookForTesting([&](OutputFileStep step, const std::string&) {
            if (step == OutputFileStep::Link) {
                const char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                // Holds the child at this point until the kill; the loop covers a pause that
                // returns after a handled signal.
                for (;;) {
                    ::pause();
                }
            }
            return 0;
        });
        // No exception may leave the child's branch, or the child would go on running the test
        // framework as a second process.
        try {
            data_.WriteToFile(dir_.File("TEMP.000"), 1);
        } catch (...) {
        }
        ::_exit(3);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so if the child dies early this returns 0 instead
    // of blocking for good.
    const ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ASSERT_EQ(got, 1);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    // Once the child is reaped, it can no longer change the directory.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    EXPECT_FALSE(dir_.Exists("TEMP.000"));
    ASSERT_EQ(dir_.Names().size(), 1u);
    // A search from the back limited to position 0 is a test for the prefix: the one leftover has
    // a hidden name.
    EXPECT_EQ(dir_.Names()[0].rfind(std::string(kHiddenOutputPrefix), 0), 0u);
    EXPECT_EQ(GetUniqueNameTemp(dir_.Path(), 0, 0), "TEMP.000");
    // The leftover must not hinder a new write under the same name either.
    data_.WriteToFile(dir_.File("TEMP.000"), 1);
    EXPECT_EQ(dir_.Read("TEMP.000"), data_.BuildFile(1));
}

} // namespace
} // namespace vexa
