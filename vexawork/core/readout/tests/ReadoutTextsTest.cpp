// The small rules of the readout: temp options, the Vexa's identity texts,
// the device class, the archive number and the period of an archive file.
#include "readout/ReadoutTexts.hpp"

#include "files/UniqueNames.hpp"
#include "readout/TempOptions.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using Lines = std::vector<std::string>;

TEST(TempOptions, LetterAndNumberingComeFromTheSettings) {
    using namespace TempOption;
    const struct {
        int32_t format;
        const char* numbering;
        int32_t expected;
    } cases[] = {
        {0, "N", NoLetter | Decimal},      {1, "N", LetterX | Decimal},  {2, "N", LetterZ | Decimal},
        {3, "A", NoLetter | AlphaNumeric}, {-1, "H", NoLetter | Hex},    {1, "Hex", LetterX | Hex},
        {2, "a", LetterZ | Decimal},       {0, "h", NoLetter | Decimal}, {0, "", NoLetter | Decimal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildTempOptions(c.format, c.numbering), c.expected) << c.format << " " << c.numbering;
}

TEST(ReadoutTexts, IdentityOfTheVexaAsTheFirstMessageShowsIt) {
    const struct {
        const char* serial;
        const char* version;
        const char* serialText;
        const char* versionText;
    } cases[] = {
        {"000123", "123", "123", "1.23"},
        {"000000012345", "5", "12345", "0.05"},
        {"0", "0", "0", "0.00"},
        {"999999999999", "10000", "999999999999", "100.00"},
    };
    for (const auto& c : cases) {
        const Lines identity = {"VEXAREADER=X", std::string("VEXASERIALNO=") + c.serial,
                                std::string("vexaswversion=") + c.version};
        EXPECT_EQ(DecimalValueText(identity, "VEXASERIALNO"), c.serialText);
        EXPECT_EQ(VexaVersionText(identity), c.versionText) << c.version;
    }
}

TEST(ReadoutTexts, ANonNumericIdentityIsAConversionError) {
    try {
        DecimalValueText({"VEXASERIALNO=12AB"}, "VEXASERIALNO");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12AB' ist kein gültiger Integerwert");
    }
    EXPECT_THROW(VexaVersionText({"VEXASWVERSION=1.23"}), EConvertError);
    EXPECT_THROW(DecimalValueText({}, "DEVICE-CUR"), EConvertError) << "a missing key is no number";
}

TEST(ReadoutTexts, DeviceClassKyto20InAnyCaseSelectsTheKyto20Path) {
    const struct {
        Lines data;
        bool kyto20;
    } cases[] = {
        {{"DEVCLASS=KYTO20", "1:180.0(1)"}, true},
        {{"DEVCLASS=kyto20"}, true},
        {{"devclass=Kyto20"}, true},
        {{"DEVCLASS=KYTO10", "DEVICE-CUR=1"}, false},
        {{"DEVCLASS=KYTO200"}, false},
        {{"1:180.0(KYTO20)"}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsKyto20DeviceClass(c.data), c.kyto20) << ::testing::PrintToString(c.data);
}

TEST(ReadoutTexts, ArchiveNumberIsTakenFromTheFirstA32Line) {
    EXPECT_EQ(ArchiveNoFromInfo({"3:A01.0(3)", "3:A32.0(1)", "4:A32.0(2)"}, 1), 3);
    EXPECT_EQ(ArchiveNoFromInfo({"x:A32.0(1)"}, 7), 0) << "not a number gives 0";
    EXPECT_EQ(ArchiveNoFromInfo({"3:A01.0(3)"}, 7), 7) << "no A32 line keeps the number";
    EXPECT_EQ(ArchiveNoFromInfo({}, 2), 2);
}

class RowTimes : public ::testing::Test {
protected:
    void SetUp() override {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    }
    void TearDown() override {
        RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale(""));
    }
};

TEST_F(RowTimes, TheSecondFieldIsReadAsDateAndOptionalTime) {
    const TDateTime noon = EncodeDate(2003, 5, 1) + EncodeTime(12, 0, 0, 0);
    const struct {
        const char* row;
        TDateTime expected;
    } cases[] = {
        {"17\t01.05.2003 12:00:00\t4711", noon},
        {"17\t01.05.2003 12:00:00", noon},
        {"17\t01.05.2003 12:00:00 Sommerzeit\t1", noon},
        {"17\t01.05.2003\t1", EncodeDate(2003, 5, 1)},
        {"17\t01.05.2003 kaputt\t1", EncodeDate(2003, 5, 1)},
        {"17\t4711\t01.05.2003", 0},
        {"17\t\t01.05.2003", 0},
        {"01.05.2003 12:00:00", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RowTimeStamp(c.row), c.expected) << c.row;
}

TEST_F(RowTimes, PeriodRunsFromTheFirstToTheLastReadableStamp) {
    TRowPeriod period;
    EXPECT_EQ(PeriodText(period), "");
    for (const char* row : {"1\t01.05.2003 12:00:00", "2\tunlesbar", "3\t02.05.2003 12:00:00", "4\t"})
        period.Add(RowTimeStamp(row));
    EXPECT_EQ(PeriodText(period), " (01.05.2003 12:00:00-02.05.2003 12:00:00)");

    TRowPeriod midnight;
    midnight.Add(EncodeDate(2024, 3, 1));
    EXPECT_EQ(PeriodText(midnight), " (01.03.2024-01.03.2024)") << "the time is left out at 00:00:00";
}

TEST(ReadoutTexts, JoinPathPutsOneSlashBetween) {
    EXPECT_EQ(JoinPath("/a/b", "C"), "/a/b/C");
    EXPECT_EQ(JoinPath("/a/b/", "C"), "/a/b/C");
    EXPECT_EQ(JoinPath("", "C"), "C");
}

} // namespace
} // namespace vexa
