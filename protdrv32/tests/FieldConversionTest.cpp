// Field types of the key tables and the text forms of value writes.
#include "FieldConversion.hpp"

#include "KeyTables.hpp"
#include "ValueWrite.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vexa::prot {
namespace {

// Created at the first call and then shared by the cases, as the settings do not change between
// them.
const RegionalSettings& German() {
    static const RegionalSettings settings = RegionalSettings::FromLocale("de_DE.UTF-8");
    return settings;
}
const RegionalSettings& English() {
    static const RegionalSettings settings = RegionalSettings::FromLocale("en_US.UTF-8");
    return settings;
}

struct FieldCase {
    const char* label;
    FieldType type;
    std::string field;
    std::optional<std::string> value; // nothing: the entry is left out
};

// GoogleTest prints a failing parameter through this operator, so the report shows the label
// instead of the raw field bytes.
std::ostream& operator<<(std::ostream& os, const FieldCase& c) {
    return os << c.label;
}

class FieldConversion : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldConversion, GermanSettings) {
    const FieldCase& c = GetParam();
    // The comparison keeps an empty value apart from none: "empty text" must give "", while "cut
    // date" must give nothing.
    EXPECT_EQ(ConvertField(c.type, c.field, German()), c.value);
}

using enum FieldType;
using std::nullopt;
using namespace std::string_literals;

// Two-digit years up to 79 belong to 20xx, from 80 on to 19xx. A mantissa field is eight digits
// read as 0.12345678, then 00 or 99 for the exponent's sign, then the exponent: 0002 gives
// 12.345678, 9902 gives 0.0012345678. Cp codes 00, 03 and 05 stand for powers of ten, ten to the
// code minus 2, so 05 is 1000; 99 stays 99 and 07 falls back to 1. The "s" suffix keeps zero bytes
// inside a field, which a plain literal would end at.
INSTANTIATE_TEST_SUITE_P(
    Types, FieldConversion,
    ::testing::Values(FieldCase{"text up to zero byte", Characters,
                                "0001\0"s
                                "23",
                                "0001"},
                      FieldCase{"text keeps trailing blanks", Text, "TOUR 7      ", "TOUR 7      "},
                      FieldCase{"control characters become blanks", Text, "a\tb\x01", "a b "},
                      FieldCase{"empty text", Characters, "\0abc"s, ""},
                      FieldCase{"regional date", DateDayFirst, "241299", "24.12.1999"},
                      FieldCase{"year 79 is 2079", DateDayFirst, "010279", "01.02.2079"},
                      FieldCase{"impossible date", DateDayFirst, "310299", nullopt},
                      FieldCase{"date group no number", DateDayFirst, "24x299", nullopt},
                      FieldCase{"cut date", DateDayFirst, "2412", nullopt},
                      FieldCase{"regional time", Time, "235959", "23:59:59"},
                      FieldCase{"impossible time", Time, "246000", nullopt},
                      FieldCase{"byte", Byte, "\x01", "1"}, FieldCase{"byte above 127", Byte, "\xC8", "200"},
                      FieldCase{"yymmdd", DateYearFirst, "991224", "19991224"},
                      FieldCase{"ddmmyy 79", DateDayFirstIso, "010279", "20790201"},
                      FieldCase{"ddmmyy 80", DateDayFirstIso, "010280", "19800201"},
                      FieldCase{"ddmmyy impossible", DateDayFirstIso, "000000", nullopt},
                      FieldCase{"mantissa positive exponent", Mantissa, "123456780002", "12.345678"},
                      FieldCase{"mantissa negative exponent", Mantissa, "123456789902", "0.0012345678"},
                      FieldCase{"mantissa with blanks", Mantissa, "25      0001", "2.5"},
                      FieldCase{"mantissa unreadable is 1", Mantissa, "abcdefgh00xx", "1"},
                      FieldCase{"hundredths", Hundredths, "1.23", "123"},
                      FieldCase{"hundredths small", Hundredths, "0.05", "5"},
                      FieldCase{"hundredths no number", Hundredths, "1,23", nullopt},
                      FieldCase{"cp code 00", CpCode, "00", "0.01"},
                      FieldCase{"cp code 03", CpCode, "03", "10"},
                      FieldCase{"cp code 05", CpCode, "05", "1000"},
                      FieldCase{"cp code 99", CpCode, "99", "99"}, FieldCase{"cp code 07", CpCode, "07", "1"},
                      FieldCase{"cp code no number", CpCode, "x1", nullopt},
                      FieldCase{"hex", Hex, "1F", "31"}, FieldCase{"hex lower case", Hex, "ff", "255"},
                      FieldCase{"hex no number", Hex, "1G", nullopt}, FieldCase{"hex cut", Hex, "A", "10"}),
    [](const auto& p) {
        // GoogleTest accepts just letters, digits and underscores in a parameter name, so "cp code
        // 00" becomes "cp_code_00". Labels must still differ after the replacement, as names
        // within a suite have to be unique. The cast is needed because isalnum takes no negative
        // values.
        std::string name = p.param.label;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// German settings write a decimal comma, yet 2.5 and 0.1 must come out with a point. Reading is
// checked from the other side: "0.5" gives 50 under English settings too.
TEST(FieldConversionLocale, NumbersUseAPointWhateverTheLocale) {
    EXPECT_EQ(ConvertField(FieldType::Mantissa, "250000000001", German()), "2.5");
    EXPECT_EQ(ConvertField(FieldType::CpCode, "01", German()), "0.1");
    EXPECT_EQ(ConvertField(FieldType::Hundredths, "0.5", English()), "50");
}

TEST(KeyTables, BlocksAndPositions) {
    // ASSERT rather than EXPECT: a shorter table has to end the test here, before the fixed
    // indexes below reach past its end.
    ASSERT_EQ(VexaDataTable().size(), 8u);
    ASSERT_EQ(Kyto10DataTable().size(), 47u);
    EXPECT_EQ(Kyto10DataTable()[22].name, "ENTRYCODE");
    EXPECT_EQ(Kyto10DataTable()[23].letter, 'I');
    EXPECT_EQ(Kyto10DataTable()[46].position, 134);
    // The A entries never reach the unused bytes 74 to 85.
    for (const KeyEntry& e : Kyto10DataTable()) {
        if (e.letter == 'A') {
            // An entry has to end at byte 74 or start at byte 86 or later. Position 70 with length
            // 4 would pass, position 73 with length 2 would not.
            EXPECT_TRUE(e.position + e.length <= 74 || e.position >= 86) << e.name;
        }
    }
}

// ---- Value writes ----

struct ValueCase {
    const char* label;
    int32_t index;
    std::string value;
    // The exchange letter and the telegram text joined, so "Y0A" means letter Y with the text 0A.
    std::optional<std::string> letterAndText; // nothing: -32
};

std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    return os << c.label;
}

class ValueTexts : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTexts, GermanSettings) {
    const ValueCase& c = GetParam();
    const auto telegram = BuildValueTelegram(c.index, c.value, German());
    // A refused value has no telegram to look into, so the case ends before the dereference below.
    if (!c.letterAndText) {
        EXPECT_FALSE(telegram.has_value());
        return;
    }
    ASSERT_TRUE(telegram.has_value());
    EXPECT_EQ(telegram->letter + telegram->text, *c.letterAndText);
}

// Numbers are filled with zeros on the left: 12 digits for the serial number, 8 for the access
// code, 6 for WV_NUMBER6. A fraction is rounded first, so 1234,6 becomes 000000001235, and 13
// digits are refused rather than cut. The reader name, in contrast, is padded with blanks or cut
// to 12 characters. The I/O sign becomes two hex digits, which limits it to 0 to 255. A date
// without a time means midnight, and an empty rights value counts as off.
INSTANTIATE_TEST_SUITE_P(
    Indexes, ValueTexts,
    ::testing::Values(
        ValueCase{"date and time", WV_DATETIME, "24.12.1999 23:59:58", "H241299235958"},
        ValueCase{"date alone", WV_DATETIME, "01.02.2003", "H010203000000"},
        ValueCase{"no date", WV_DATETIME, "gestern", nullopt},
        ValueCase{"serial number", WV_SERIALNO, "12345", "E000000012345"},
        ValueCase{"serial number rounded", WV_SERIALNO, "1234,6", "E000000001235"},
        ValueCase{"serial number too long", WV_SERIALNO, "1234567890123", nullopt},
        ValueCase{"serial number negative", WV_SERIALNO, "-5", nullopt},
        ValueCase{"serial number no number", WV_SERIALNO, "12a", nullopt},
        ValueCase{"reader padded", WV_READER, "TOUR 7", "FTOUR 7      "},
        ValueCase{"reader cut", WV_READER, "ABCDEFGHIJKLMNOP", "FABCDEFGHIJKL"},
        ValueCase{"access code", WV_ACCESSCODE, "1234", "G00001234"},
        ValueCase{"number 6", WV_NUMBER6, "42", "Z000042"}, ValueCase{"io sign 10", WV_IOSIGN, "10", "Y0A"},
        ValueCase{"io sign 255", WV_IOSIGN, "255", "YFF"},
        ValueCase{"io sign 300", WV_IOSIGN, "300", nullopt},
        ValueCase{"io sign negative", WV_IOSIGN, "-1", nullopt}, ValueCase{"rights on", WV_RIGHTS, "1", "XS"},
        ValueCase{"rights off", WV_RIGHTS, "0", "Xs"}, ValueCase{"rights empty", WV_RIGHTS, "", "Xs"},
        ValueCase{"index 7", 7, "1", nullopt}, ValueCase{"index -1", -1, "1", nullopt}),
    [](const auto& p) {
        // Same rule as for the field cases: "io sign 10" becomes "io_sign_10".
        std::string name = p.param.label;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

} // namespace
} // namespace vexa::prot
