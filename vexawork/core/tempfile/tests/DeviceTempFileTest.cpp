/*
 * Checks how FillTempFileData turns device text and a value stream into TTempFileData, and what
 * the file written from them contains. DeviceData builds a complete set of key lines, of which a
 * test changes only those it is about, and Filled runs the conversion. Regional settings are
 * global state: tests that depend on them override them first and nothing here puts them back, so
 * a new locale-dependent test has to set its own. The file tests write into a TempDir and compare
 * what ends up there.
 */
#include "tempfile/DeviceTempFile.hpp"

#include "files/tests/TempDir.hpp"
#include "hexstream/HexLineStream.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace vexa {
namespace {

using testing_support::TempDir;

// The required keys of a Kyto-10 logger's common data, with the given lines
// put in front (the first line of a key wins) and the named keys removed.
std::vector<std::string> DeviceData(const std::vector<std::string>& extra = {},
                                    const std::vector<std::string>& without = {}) {
    const std::vector<std::string> base = {
        "DEVCLASS=KYTO10",     "DEVICE-CUR=4711",      "CUSTOMER-CUR=12",     "COUNTER-CUR=34",
        "DEVSWVERSION=203",    "STATEREGISTER=FF",     "INTERVAL-CUR=60",     "DATE-READOUT=20240314",
        "TIME-READOUT=080509", "TOT_COUNTER-CUR=1000", "ADJ_COUNTER-CUR=900",
    };
    // The removal below filters the base lines only; a key given in extra stays even when without
    // names it.
    std::vector<std::string> lines = extra;
    for (const std::string& line : base) {
        bool removed = false;
        for (const std::string& key : without) {
            // Matches at the start of the line only; the added "=" keeps a key from removing a
            // longer one that begins the same way.
            removed = removed || line.rfind(key + "=", 0) == 0;
        }
        if (!removed) {
            lines.push_back(line);
        }
    }
    return lines;
}

const TDateTime kCreated = EncodeDate(2024, 3, 15) + EncodeTime(12, 30, 45, 0);

TTempFileData Filled(const std::vector<std::string>& deviceData, TMemoryStream* stream = nullptr) {
    TTempFileData data;
    FillTempFileData(data, deviceData, stream, kCreated);
    return data;
}

// Runs each case under German and English regional settings: the
// conversions that take "." must not care.
class UnderBothLocales : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale(GetParam()));
    }
};

using DeviceConversion = UnderBothLocales;

// Uses no optional key, so it shows both what is converted and which defaults come from the
// conversion instead of from Reset.
TEST_P(DeviceConversion, RequiredKeysOnly) {
    const TTempFileData d = Filled(DeviceData());
    EXPECT_EQ(d.FCreated, kCreated);
    EXPECT_EQ(d.FDeviceNo, 4711);
    EXPECT_EQ(d.FCustomerNo, 12);
    EXPECT_EQ(d.FCounterNo, 34);
    EXPECT_EQ(d.FSwVersion, 203);
    EXPECT_EQ(d.FStateRegister, 255);
    EXPECT_EQ(d.FInterval, 60);
    EXPECT_EQ(d.FReadout, EncodeDate(2024, 3, 14) + EncodeTime(8, 5, 9, 0));
    EXPECT_EQ(d.FTotCounter, 1000);
    EXPECT_EQ(d.FAdjCounter, 900);
    // Defaults of the optional keys.
    EXPECT_EQ(d.FDimension, "m3");
    EXPECT_EQ(d.FValueId, "VZ");
    EXPECT_EQ(d.FCpValue, 1.0);
    EXPECT_EQ(d.FCalcFactor, 1.0);
    // Reset leaves -1, so the 6 is supplied by the conversion when DAYBEGIN is missing; the same
    // goes for m3 and VZ above.
    EXPECT_EQ(d.FDayBegin, 6);
    EXPECT_EQ(d.FChannel, -1);
    // Still the -1 of Reset, which makes the key tables leave the lines of this value and of
    // FMechCounter out.
    EXPECT_EQ(d.FAdjCounterBom, -1.0);
    EXPECT_EQ(d.FMechCounter, -1.0);
    EXPECT_EQ(d.FDeviceOld, "");
    EXPECT_EQ(d.FCpValueOld, "");
    EXPECT_EQ(d.FAdjCounterOld, "");
    EXPECT_TRUE(d.FData.empty());
}

struct ConversionCase {
    // Becomes part of the test name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> lines;
    std::function<void(const TTempFileData&)> check;
};

// Takes the locale from a tuple, so it cannot use UnderBothLocales, whose parameter is the locale
// name alone.
class DeviceConversionCases : public ::testing::TestWithParam<std::tuple<ConversionCase, const char*>> {};

TEST_P(DeviceConversionCases, Converts) {
    const auto& [c, locale] = GetParam();
    // Must come before Filled, because the conversion reads the settings current at that moment.
    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale(locale));
    c.check(Filled(DeviceData(c.lines)));
}

// Texts that are no number are treated differently by key: CPVALUE-CUR and CALCFACTOR-CUR fall
// back to 1.0, ADJ_COUNTER-BOM keeps its -1.0 and ADJ_COUNTER-OLD stays empty. CPVALUE-CUR takes
// "." in both locales, so 0,5 counts as no number and gives 1.0. DAYBEGIN 0600, 6 and 630 all end
// as 6, since only the hour is kept.
const ConversionCase kConversionCases[] = {
    {"EmptyValueIdIsVZEvenForCp99",
     {"VALUE_ID=", "CPVALUE-CUR=99"},
     [](const auto& d) {
         // SetValueId called while FCpValue is already 99 would give aa; this case pins that
         // loading an empty VALUE_ID does not end there.
         EXPECT_EQ(d.FValueId, "VZ");
         EXPECT_EQ(d.FCpValue, 99);
     }},
    {"ValueIdTrimmed", {"VALUE_ID=  E1 "}, [](const auto& d) { EXPECT_EQ(d.FValueId, "E1"); }},
    {"StateRegisterIsHex", {"STATEREGISTER=1A"}, [](const auto& d) { EXPECT_EQ(d.FStateRegister, 26); }},
    {"DayBegin0600", {"DAYBEGIN=0600"}, [](const auto& d) { EXPECT_EQ(d.FDayBegin, 6); }},
    {"DayBegin6", {"DAYBEGIN=6"}, [](const auto& d) { EXPECT_EQ(d.FDayBegin, 6); }},
    {"DayBegin630", {"DAYBEGIN= 630 "}, [](const auto& d) { EXPECT_EQ(d.FDayBegin, 6); }},
    {"CpValueNotANumber", {"CPVALUE-CUR=abc"}, [](const auto& d) { EXPECT_EQ(d.FCpValue, 1.0); }},
    {"CpValueWithPoint", {"CPVALUE-CUR= 0.01 "}, [](const auto& d) { EXPECT_EQ(d.FCpValue, 0.01); }},
    {"CpValueWithCommaIsNoNumber", {"CPVALUE-CUR=0,5"}, [](const auto& d) { EXPECT_EQ(d.FCpValue, 1.0); }},
    {"CalcFactorWithPoint", {"CALCFACTOR-CUR=2.5"}, [](const auto& d) { EXPECT_EQ(d.FCalcFactor, 2.5); }},
    {"CalcFactorNotANumber", {"CALCFACTOR-CUR=x"}, [](const auto& d) { EXPECT_EQ(d.FCalcFactor, 1.0); }},
    {"MechCounterWithPoint",
     {"MECH_COUNTER-CUR=123.45"},
     [](const auto& d) { EXPECT_EQ(d.FMechCounter, 123.45); }},
    {"MechCounterWhole", {"MECH_COUNTER-CUR=77"}, [](const auto& d) { EXPECT_EQ(d.FMechCounter, 77); }},
    {"AdjCounterBomPoint",
     {"ADJ_COUNTER-BOM=12.5"},
     [](const auto& d) { EXPECT_EQ(d.FAdjCounterBom, 12.5); }},
    {"AdjCounterBomNotANumberUnchanged",
     {"ADJ_COUNTER-BOM=n/a"},
     [](const auto& d) { EXPECT_EQ(d.FAdjCounterBom, -1.0); }},
    {"DimensionTrimmed", {"DIMENSION-CUR= kWh "}, [](const auto& d) { EXPECT_EQ(d.FDimension, "kWh"); }},
    {"Channel", {"CHANNEL=3"}, [](const auto& d) { EXPECT_EQ(d.FChannel, 3); }},
    {"OldIntegers",
     {"DEVICE-OLD=4710", "CUSTOMER-OLD= 11", "COUNTER-OLD=$10", "INTERVAL-OLD=15"},
     [](const auto& d) {
         EXPECT_EQ(d.FDeviceOld, "4710");
         EXPECT_EQ(d.FCustomerOld, "11");
         // The $ prefix means hex, so $10 is 1 * 16 + 0 = 16, and the field holds the decimal
         // text.
         EXPECT_EQ(d.FCounterOld, "16");
         EXPECT_EQ(d.FIntervalOld, "15");
     }},
    {"OldCpValueNotANumberIsOne",
     {"CPVALUE-OLD=abc"},
     [](const auto& d) { EXPECT_EQ(d.FormatValue(26, 6), "1"); }},
    {"OldCpValueWithPoint",
     {"CPVALUE-OLD=0.1"},
     [](const auto& d) { EXPECT_EQ(d.FormatValue(26, 6), "0.1"); }},
    {"OldAdjCounterNotANumberStaysEmpty",
     {"ADJ_COUNTER-OLD=abc"},
     [](const auto& d) { EXPECT_EQ(d.FAdjCounterOld, ""); }},
    {"OldAdjCounterWithPoint",
     {"ADJ_COUNTER-OLD=98.75"},
     [](const auto& d) { EXPECT_EQ(d.FormatValue(28, 6), "98.75"); }},
    {"KeysWithoutCaseFirstLineWins",
     {"device-cur=5", "DEVICE-CUR=6"},
     [](const auto& d) { EXPECT_EQ(d.FDeviceNo, 5); }},
    // Before 1899-12-30 the time of day still reads as written.
    {"ReadoutBeforeSerialDayZero",
     {"DATE-READOUT=18991229", "TIME-READOUT=120000"},
     [](const auto& d) { EXPECT_EQ(d.FormatValue(7, 1), "29.12.1899 12:00:00"); }},
    {"SixtyFourBitDeviceNumber",
     {"DEVICE-CUR=9000000000"},
     [](const auto& d) { EXPECT_EQ(d.FormatValue(1, 4), "9000000000"); }},
};

// Pairs every case with both locales, so a case whose outcome depends on the separator cannot go
// in this table.
INSTANTIATE_TEST_SUITE_P(Keys, DeviceConversionCases,
                         ::testing::Combine(::testing::ValuesIn(kConversionCases),
                                            ::testing::Values("de_DE.UTF-8", "en_US.UTF-8")),
                         [](const auto& testInfo) {
                             // The locale name holds characters that a test name may not have,
                             // such as "-" and ".", so it is shortened to de or en.
                             return std::string(std::get<0>(testInfo.param).name) + "_" +
                                    (std::string(std::get<1>(testInfo.param)) == "de_DE.UTF-8" ? "de" : "en");
                         });

TEST(DeviceConversionLocale, LocaleNumbersFollowTheUsersSeparator) {
    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    // Two rules side by side: TOT_COUNTER-CUR follows the user's separator, here a comma, while
    // MECH_COUNTER-CUR takes the point even under German settings.
    TTempFileData german = Filled(DeviceData({"TOT_COUNTER-CUR=12345,678", "MECH_COUNTER-CUR=1.5"}));
    EXPECT_EQ(german.FTotCounter, 12345.678);
    EXPECT_EQ(german.FMechCounter, 1.5);
    EXPECT_EQ(german.FormatValue(13, 6), "12345.678");

    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("en_US.UTF-8"));
    TTempFileData english = Filled(DeviceData({"TOT_COUNTER-CUR=12345.678"}));
    EXPECT_EQ(english.FTotCounter, 12345.678);
    EXPECT_EQ(english.FormatValue(13, 6), "12345.678");
}

TEST(DeviceConversionStream, ValuesAreReversed) {
    // Four hex digits make one value, so the line holds 1, 2 and 3.
    TMemoryStream stream("x1=000100020003\r\n");
    EXPECT_EQ(Filled(DeviceData(), &stream).FData, (TData{3, 2, 1}));
}

TEST(DeviceConversionStream, EmptyOrMissingStreamLeavesNoValues) {
    TMemoryStream empty;
    // A line with its number but no digits is accepted as an empty series.
    TMemoryStream noValues("x1=\r\n");
    EXPECT_TRUE(Filled(DeviceData(), &empty).FData.empty());
    EXPECT_TRUE(Filled(DeviceData(), &noValues).FData.empty());
    EXPECT_TRUE(Filled(DeviceData(), nullptr).FData.empty());
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> extra;
    std::vector<std::string> without;
    std::string stream;
    std::string message;
};

class DeviceTempFileErrors : public ::testing::TestWithParam<ErrorCase> {
protected:
    void SetUp() override {
        // With a comma as separator, 1.5 is rejected for TOT_COUNTER-CUR; under English settings
        // that case would raise no error.
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }
};

TEST_P(DeviceTempFileErrors, RaisesAndWritesNoFile) {
    const ErrorCase& c = GetParam();
    TempDir dir;
    TMemoryStream stream(c.stream);
    try {
        WriteDeviceTempFile(dir.File("TEMP.000"), DeviceData(c.extra, c.without), &stream, 1);
        // FAIL returns from the test body, so reaching it skips the check of the directory.
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The message names the field whose value failed.
        EXPECT_EQ(e.Message(), c.message);
    }
    // A failed conversion must leave the directory empty, without even a partial file.
    EXPECT_TRUE(dir.Names().empty());
}

// A missing key behaves like an empty text, hence the '' in the messages. XY is reported as '$XY'
// because the hex prefix is part of the text that is converted. DEVICE-CUR is not trimmed, so the
// blank after 4711 is an error. StreamOutOfOrder names no field, since the error concerns the line
// numbers of the stream.
INSTANTIATE_TEST_SUITE_P(
    Conversions, DeviceTempFileErrors,
    ::testing::Values(
        ErrorCase{"MissingTimeReadout",
                  {},
                  {"TIME-READOUT"},
                  "",
                  "'' ist kein gültiger Integerwert (Feld TIME-READOUT)"},
        ErrorCase{
            "MissingDevice", {}, {"DEVICE-CUR"}, "", "'' ist kein gültiger Integerwert (Feld DEVICE-CUR)"},
        ErrorCase{"DeviceNotANumber",
                  {"DEVICE-CUR=47x1"},
                  {},
                  "",
                  "'47x1' ist kein gültiger Integerwert (Feld DEVICE-CUR)"},
        ErrorCase{"DeviceWithTrailingBlank",
                  {"DEVICE-CUR=4711 "},
                  {},
                  "",
                  "'4711 ' ist kein gültiger Integerwert (Feld DEVICE-CUR)"},
        ErrorCase{"StateRegisterNotHex",
                  {"STATEREGISTER=XY"},
                  {},
                  "",
                  "'$XY' ist kein gültiger Integerwert (Feld STATEREGISTER)"},
        ErrorCase{"ImpossibleDate",
                  {"DATE-READOUT=20240230"},
                  {},
                  "",
                  "Ungültiges Argument zum Codieren des Datums (Feld DATE-READOUT)"},
        ErrorCase{"ImpossibleTime",
                  {"TIME-READOUT=246000"},
                  {},
                  "",
                  "Ungültiges Argument zum Codieren der Uhrzeit (Feld TIME-READOUT)"},
        ErrorCase{"TotCounterWithPointUnderGermanSettings",
                  {"TOT_COUNTER-CUR=1.5"},
                  {},
                  "",
                  "'1.5' ist kein gültiger Gleitkommawert (Feld TOT_COUNTER-CUR)"},
        ErrorCase{"MissingAdjCounter",
                  {},
                  {"ADJ_COUNTER-CUR"},
                  "",
                  "'' ist kein gültiger Gleitkommawert (Feld ADJ_COUNTER-CUR)"},
        ErrorCase{
            "BadDayBegin", {"DAYBEGIN=six"}, {}, "", "'six' ist kein gültiger Integerwert (Feld DAYBEGIN)"},
        ErrorCase{
            "BadChannel", {"CHANNEL=1.5"}, {}, "", "'1.5' ist kein gültiger Integerwert (Feld CHANNEL)"},
        ErrorCase{"BadDeviceOld",
                  {"DEVICE-OLD=old"},
                  {},
                  "",
                  "'old' ist kein gültiger Integerwert (Feld DEVICE-OLD)"},
        ErrorCase{
            "StreamOutOfOrder", {}, {}, "x2=0001\r\n", "Falsche Zeilenreihenfolge. Erwartet: 1  Gelesen:2"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DecodeDateTimeText, ReadsPositions) {
    EXPECT_EQ(DecodeDateText("20240315"), EncodeDate(2024, 3, 15));
    // Only the first eight characters count; text after them is ignored.
    EXPECT_EQ(DecodeDateText("20240315xyz"), EncodeDate(2024, 3, 15));
    EXPECT_EQ(DecodeTimeText("123045"), EncodeTime(12, 30, 45, 0));
    EXPECT_EQ(DecodeTimeText("000000"), 0.0);
    EXPECT_THROW(DecodeDateText("2024"), EConvertError);
    EXPECT_THROW(DecodeTimeText("12"), EConvertError);
    // Long enough, but month 13 does not exist.
    EXPECT_THROW(DecodeDateText("20241301"), EConvertError);
}

using WriteDeviceTempFileTest = UnderBothLocales;

// The whole path the readout takes: device data text and stream to a type 1
// file, in code page 1252 with CR LF and "." in numbers.
TEST_P(WriteDeviceTempFileTest, WritesType1File) {
    TempDir dir;
    // The stream holds 1, 2, FF0 and 3 over two lines; reversed, that is 3, FF0, 2, 1.
    TMemoryStream stream("x1=00010002\r\nx2=0FF00003\r\n");
    // TOT_COUNTER-CUR has to be written with the separator of the locale under test, while the
    // other fractions here take a point in both. The byte B3 is the superscript three of code page
    // 1252 and must arrive unchanged.
    const std::vector<std::string> deviceData =
        DeviceData({"TOT_COUNTER-CUR=" +
                        std::string(std::string(GetParam()) == "de_DE.UTF-8" ? "12345,678" : "12345.678"),
                    "MECH_COUNTER-CUR=123.45", "CALCFACTOR-CUR=2.5", "DIMENSION-CUR=m\xB3", "CPVALUE-CUR=0.1",
                    "CPVALUE-OLD=0.01"});
    WriteDeviceTempFile(dir.File("TEMPX.000"), deviceData, &stream, 1);

    const std::string file = dir.Read("TEMPX.000");
    // The first two fields are the moment of writing, which the test cannot set, so any digits
    // match; device number and readout time are fixed.
    const std::regex firstLine(
        "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4},[0-9]{2}:[0-9]{2}:[0-9]{2},4711,14\\.03\\.2024 08:05:09\r\n");
    std::smatch match;
    // match_continuous ties the match to the start of the file. ASSERT stops here because the
    // suffix below means nothing without a match.
    ASSERT_TRUE(std::regex_search(file, match, firstLine, std::regex_constants::match_continuous)) << file;
    // Numbers have a point under both locales. STATEREGISTER is written as hex, and
    // CPVALUE-CUR=0.1 appears as its code 1, since 0.011 * 10 is the first limit not below it. FF0
    // opens a new line, so 3 stands alone before it.
    EXPECT_EQ(match.suffix().str(), "203,12345.678,900,123.45,,,\r\n"
                                    "FF,1,60\r\n"
                                    "12,34,2.5|m\xB3|VZ,\r\n"
                                    ",,,\r\n"
                                    "0,\r\n"
                                    "0,,\r\n"
                                    "0\r\n"
                                    "&H003\r\n"
                                    "&HFF0,&H002,&H001\r\n");
}

// The readout's way: the first free temp name, the same bytes as under a
// chosen name.
TEST_P(WriteDeviceTempFileTest, NewFileTakesTheFirstFreeTempName) {
    TempDir dir;
    // Occupies the first name, so the search has to move on to TEMP.001.
    dir.Write("TEMP.000", "earlier readout");
    const std::vector<std::string> deviceData = DeviceData({}, {});
    TMemoryStream first("x1=00010002\r\n");
    WriteDeviceTempFile(dir.File("CHOSEN"), deviceData, &first, 1);
    TMemoryStream second("x1=00010002\r\n");
    EXPECT_EQ(WriteNewDeviceTempFile(dir.Path(), 0, deviceData, &second, 1), dir.File("TEMP.001"));
    // The first line holds the moment of writing; the rest is the same.
    const std::string chosen = dir.Read("CHOSEN");
    const std::string written = dir.Read("TEMP.001");
    // The compared part starts at the first newline; with no newline at all, substr would throw
    // and the test would fail instead of comparing nothing.
    EXPECT_EQ(written.substr(written.find('\n')), chosen.substr(chosen.find('\n')));
    EXPECT_EQ(dir.Read("TEMP.000"), "earlier readout");
}

// Both suites are aliases of UnderBothLocales, so each name needs its own instantiation or its
// tests would not run.
INSTANTIATE_TEST_SUITE_P(Locales, DeviceConversion, ::testing::Values("de_DE.UTF-8", "en_US.UTF-8"));
INSTANTIATE_TEST_SUITE_P(Locales, WriteDeviceTempFileTest, ::testing::Values("de_DE.UTF-8", "en_US.UTF-8"));

} // namespace
} // namespace vexa
