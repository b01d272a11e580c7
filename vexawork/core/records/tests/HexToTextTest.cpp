/*
 * Drives THexToText with description texts and record lines and compares the record text, field
 * table, sequence count or error that comes back. Two parameterized suites take their rows from
 * kRecordCases and kErrorCases; a row supplies the descriptions, which are set before Convert gets
 * a line. The plain tests cover what outlives one call: the field table, the last sequence number
 * and the state after an error. Each test builds its own decoder, so nothing carries over between
 * cases.
 */
#include "records/HexToText.hpp"

#include "vexa/common/Exception.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa {
namespace {

// One successful conversion. Items at the same position in types, formats and names describe one
// field, and the fields take their bytes from the line in that order.
struct RecordCase {
    const char* name;
    // The type sets how many bytes a field takes and how they are read: FF is -1 as type 5 but 255
    // as type 2, and 00003039 as type 4 is 12345. Type 12 has no such step and passes the hex
    // characters on.
    const char* types;
    // The format works on what the type step gave. For type 4 and 00003039, format 2 shows 123.45
    // with blanks in front, format 10 shows 00000123.45.
    const char* formats;
    // With formats 42 and 43 the name is a unit that picks the scaling. For 3039, which is 12345,
    // bar with format 42 gives 0.12345 and psi with format 43 gives 12.345. An empty or absent
    // name scales like bar, a single blank gives 1.2345, and an unknown unit leaves 12345.
    const char* names;
    // Two hex characters stand for a byte. The line may end early: an integer field is then read
    // from what is left, and a field beyond the end comes out as "()".
    const char* line;
    // Compared character by character, so the padding blanks inside the parentheses count.
    const char* record;
};

// Record lines are "X<n>=" and the record's bytes as hex, fields glued
// together (shown here with a blank between the fields for reading).
std::string Line(std::string text) {
    // Removes every blank, so a row can group its digits by field while the decoder gets them
    // without gaps.
    std::erase(text, ' ');
    return text;
}

// In WorkedRecord 16 characters form the time stamp, 00003039 is 12345 shown with two decimals,
// and 0007 is padded to six characters. KelvinHundredthsToCelsius: 7477 is 29815, and 298.15 less
// 273.15 gives 25.00. Fixed6Negative: FFFFFFFE is -2 and 1388 is 5000 ten-thousandths, which are
// added to give -1.5000. Pair shows the low half of 00120005 first, 5, then the high half, 18, as
// four digits. BitListTwoBits numbers the bits from 1, so 0005 gives 1;3.
const RecordCase kRecordCases[] = {
    {"WorkedRecord", "(10)(4)(3)", "(19)(2)(0)", "(Zeit)(Stand)(Status)", "X1=2024031512304500 00003039 0007",
     "(2024-03-15,12:30:45)(     123.45)(     7)"},
    // Signed and unsigned integers without a format step.
    {"Type5Signed", "(5)", "(16)", "", "X1=FF", "(-1)"},
    {"Type6Signed", "(6)", "(16)", "", "X1=8000", "(-32768)"},
    // The edges where the sign begins: the largest positive value stays.
    {"Type5LargestPositive", "(5)", "(16)", "", "X1=7F", "(127)"},
    {"Type5SmallestNegative", "(5)", "(16)", "", "X1=80", "(-128)"},
    {"Type6LargestPositive", "(6)", "(16)", "", "X1=7FFF", "(32767)"},
    {"Type7SmallestNegative", "(7)", "(16)", "", "X1=80000000", "(-2147483648)"},
    {"Type7Signed", "(7)", "(16)", "", "X1=FFFFFFFF", "(-1)"},
    {"Type7Positive", "(7)", "(16)", "", "X1=7FFFFFFF", "(2147483647)"},
    {"Type2Unsigned", "(2)", "(16)", "", "X1=FF", "(255)"},
    {"Type4Unsigned", "(4)", "(16)", "", "X1=FFFFFFFF", "(4294967295)"},
    {"NonHexIntegerCountsAsZero", "(3)", "(16)", "", "X1=00G1", "(0)"},
    // Scaling in the type step, layout in the format step.
    {"KelvinHundredthsToCelsius", "(3)", "(46)", "", "X1=7477", "(25.00)"},
    {"KelvinBelowZero", "(3)", "(46)", "", "X1=0000", "(-273.15)"},
    {"UnitBarLowerCase", "(3)", "(42)", "(bar)", "X1=3039", "(0.12345)"},
    {"UnitPlusFormat", "(3)", "(43)", "( psi )", "X1=3039", "(12.345)"},
    {"UnitEmptyName", "(3)", "(42)", "()", "X1=3039", "(0.12345)"},
    {"UnitNoNames", "(3)", "(42)", "", "X1=3039", "(0.12345)"},
    {"UnitSingleBlank", "(3)", "(42)", "( )", "X1=3039", "(1.2345)"},
    {"UnitDegreeCelsiusCp1252", "(3)", "(42)", "(\260c)", "X1=3039", "(123.45)"},
    {"UnitKwhPerM3", "(3)", "(42)", "(kWh|m3)", "X1=3039", "(12.345)"},
    {"UnitM3PerHour", "(4)", "(42)", "(m3|h)", "X1=00003039", "(1234.5)"},
    {"UnitUnknown", "(3)", "(42)", "(xyz)", "X1=3039", "(12345)"},
    {"Format1OnType4", "(4)", "(1)", "", "X1=00003039", "(     1234.5)"},
    {"Format8ZeroFilled", "(3)", "(8)", "", "X1=002A", "(000042)"},
    {"Format10ZeroFilled", "(4)", "(10)", "", "X1=00003039", "(00000123.45)"},
    {"Format15UnscaledSevenDecimals", "(3)", "(15)", "", "X1=002A", "(42.0000000)"},
    {"NegativeBlankFilled", "(6)", "(2)", "", "X1=FF85", "(  -1.23)"},
    // Fixed-point numbers keep their leading blanks.
    {"Fixed6", "(9)", "(16)", "", "X1=00003039 1388", "(    12345.5000)"},
    {"Fixed6Negative", "(9)", "(16)", "", "X1=FFFFFFFE 1388", "(       -1.5000)"},
    {"Fixed6WithFormat", "(9)", "(1)", "", "X1=00003039 1388", "(       12345.5)"},
    // Time stamps.
    {"TimeStampEpochSeconds", "(10)", "(16)", "", "X1=1970010100000000", "(0)"},
    {"TimeStampEpochText", "(10)", "(19)", "", "X1=1970010100000000", "(1970-01-01,00:00:00)"},
    {"TimeStampSeconds", "(10)", "(16)", "", "X1=2024031512304500", "(1710505845)"},
    {"TimeStampDateOnly", "(10)", "(20)", "", "X1=2024031512304500", "(2024-03-15)"},
    {"TimeStampTimeOnly", "(10)", "(21)", "", "X1=2024031512304599", "(12:30:45)"},
    {"TimeStampBeforeEpoch", "(10)", "(19)", "", "X1=1969123123595900", "(1969-12-31,23:59:59)"},
    {"UnixTimeFromInteger", "(4)", "(19)", "", "X1=00000E10", "(1970-01-01,01:00:00)"},
    {"UnixTimeNotANumberStays", "(12)", "(19)", "", "X1=12AB", "(12AB)"},
    // Texts, flags and bit lists.
    {"TextWithCharMap", "(14)", "(35)", "", "X1=4120425B", "(AB\xC4)"},
    {"TextAllMappedCharacters", "(20)", "(35)", "", "X1=5B5E5D3C 403E3F7B 7C5C3D27 0A090061",
     "(\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xB0/\xD6\xF6*a)"},
    {"BoolZero", "(3)", "(36)", "", "X1=0000", "(0)"},
    {"BoolSet", "(3)", "(36)", "", "X1=0005", "(1)"},
    {"BoolNotANumberStays", "(12)", "(36)", "", "X1=AB12", "(AB12)"},
    {"BitListZero", "(3)", "(37)", "", "X1=0000", "(0)"},
    {"BitListSingleBit", "(3)", "(37)", "", "X1=0400", "(11)"},
    {"BitListTwoBits", "(3)", "(37)", "", "X1=0005", "(1;3)"},
    {"BitListNegative", "(7)", "(37)", "", "X1=FFFFFFFF", "(0)"},
    {"BitListHighestBit", "(7)", "(37)", "", "X1=40000001", "(1;31)"},
    {"Pair", "(4)", "(17)", "", "X1=00120005", "(5:0018)"},
    {"PairMasksBits", "(4)", "(17)", "", "X1=FFFFFFFF", "(32767:2047)"},
    // Fields without a type step keep their hex characters.
    {"PackedDecimalReadsAsNumber", "(12)", "(0)", "", "X1=1234", "(1234)"},
    {"PackedDecimalWithDecimals", "(13)", "(1)", "", "X1=000123", "(123.0)"},
    {"HexTextStays", "(12)", "(0)", "", "X1=12AB", "(12AB)"},
    {"PackedDecimalKeepsEveryDigit", "(18)", "(0)", "", "X1=12345678901234567890", "(12345678901234567890)"},
    {"HexWithExponentReadsAsNumber", "(14)", "(1)", "", "X1=0012E002", "(1200.0)"},
    // Ties are rounded half away from zero; a value rounded to zero has no sign.
    {"TieRoundsUp", "(9)", "(0)", "", "X1=00003039 1388", "(         12346)"},
    {"TieRoundsUpFromEven", "(9)", "(0)", "", "X1=00003038 1388", "(         12345)"},
    {"NegativeTieRoundsAway", "(9)", "(0)", "", "X1=FFFFFFFE 1388", "(            -2)"},
    {"NegativeRoundedToZero", "(9)", "(0)", "", "X1=FFFFFFFF 2328", "(             0)"},
    {"OtherFormatKeepsHex", "(16)", "(22)", "", "X1=0102030405AB", "(0102030405AB)"},
    // Layout of the record.
    {"ZeroByteFieldTakesNothing", "(0)(3)(1)", "(0)(0)(36)", "", "X1=0007", "()(     7)()"},
    {"ShortRecordFieldsBeyondEndEmpty", "(4)(3)(3)", "(0)(0)(0)", "", "X1=00000007 0",
     "(          7)(     0)()"},
    {"ShorterFormatTextLimitsFields", "(3)(3)(3)", "(0)(0)", "", "X1=0001 0002 0003", "(     1)(     2)"},
    {"TextOutsideItemsSkipped", "x(3) y(3)", " (0)z(16)", "", "X1=0001 0002", "(     1)(2)"},
    {"HexItemsInDescriptions", "($3)(0x03)", "(0)(0X10)", "", "X1=0001 0002", "(     1)(2)"},
    {"LowerCaseHead", "(3)", "(0)", "", "x1=0001", "(     1)"},
};

class ConvertTest : public testing::TestWithParam<RecordCase> {};

TEST_P(ConvertTest, GivesTheRecordText) {
    const RecordCase& c = GetParam();
    THexToText decoder;
    decoder.SetTypeString(c.types);
    decoder.SetFormatString(c.formats);
    decoder.SetNameString(c.names);
    // The old content shows that Convert replaces the string and does not append to it.
    std::string record = "stale";
    decoder.Convert(Line(c.line), record);
    EXPECT_EQ(record, c.record);
}

// The row's name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(HexToText, ConvertTest, testing::ValuesIn(kRecordCases),
                         [](const testing::TestParamInfo<RecordCase>& param) { return param.param.name; });

// Four formats meet three type items, the last being the blank after "(4)", so three fields
// remain. Names are optional: a field without one gets an empty name and does not shorten the
// table.
TEST(HexToText, FieldTableTakesTheShorterDescriptionAndCutsNames) {
    THexToText decoder;
    decoder.SetTypeString("(3)(4) ");
    decoder.SetFormatString("(1)(2)(3)(4)");
    decoder.SetNameString("(Zaehlerstand-Volumen)");
    const std::vector<THexField>& fields = decoder.Fields();
    ASSERT_EQ(fields.size(), 3u) << "a blank after the last item still gives a field of type 0";
    EXPECT_EQ(fields[0].FieldType, 3);
    EXPECT_EQ(fields[0].Format, 1);
    // Names are cut to 15 characters.
    EXPECT_EQ(fields[0].Name, "Zaehlerstand-Vo");
    EXPECT_EQ(fields[1].FieldType, 4);
    EXPECT_EQ(fields[1].Name, "");
    EXPECT_EQ(fields[2].FieldType, 0);
    EXPECT_EQ(fields[2].Format, 3);
}

// Clear has to reset both the texts and the count. Without its descriptions the decoder refuses
// even X8, which would have been the next number.
TEST(HexToText, ClearForgetsDescriptionsAndSequence) {
    THexToText decoder;
    decoder.SetTypeString("(3)");
    decoder.SetFormatString("(0)");
    decoder.Convert("X7=0001");
    EXPECT_EQ(decoder.LastSeqNo(), 7);
    decoder.Clear();
    EXPECT_EQ(decoder.TypeString(), "");
    EXPECT_TRUE(decoder.Fields().empty());
    EXPECT_EQ(decoder.LastSeqNo(), 0);
    EXPECT_THROW(decoder.Convert("X8=0001"), EH2TNoData);
}

// Convert stands for EConvertError; the other values stand for classes that the test also expects
// to derive from EH2TError.
enum class Error { NoData, NoSeqNo, WrongSeqNo, WrongFieldType, Convert };

// One failing conversion. The error may come from setting the descriptions as well as from
// converting a line.
struct ErrorCase {
    const char* name;
    const char* types;
    const char* formats;
    std::vector<std::string> goodLines; // converted first, must succeed
    // Not reached when the descriptions are already rejected, as in TypeAbove31.
    const char* badLine;
    Error error;
    // The whole message is compared, with its numbers and spacing; field numbers in it count from
    // 1.
    const char* message;
};

// GapInSequence: after X7 and X8 the decoder expects 9, so X10 fails with "Soll: 9  Ist:10".
// AnyFirstNumber shows that counting may begin anywhere, here at 500. In TextPairNotHex the pair
// 41 is valid and 4G is not, so the message names only that pair, with a "$" in front. The time
// stamp rows fail on month 13, February 30, hour 24 and a date with no day; the date and the time
// of day have separate messages.
const ErrorCase kErrorCases[] = {
    {"NoDescriptions", "", "", {}, "X1=0001", Error::NoData, "Typstring und/oder Formatstring nicht gesetzt"},
    {"TypeTextWithoutFormats",
     "abc",
     "",
     {},
     "X1=0001",
     Error::NoData,
     "Typstring und/oder Formatstring nicht gesetzt"},
    {"GapInSequence",
     "(3)",
     "(0)",
     {"X7=0001", "X8=0002"},
     "X10=0003",
     Error::WrongSeqNo,
     "Falsche Reihenfolge der Datensätze (Soll: 9  Ist:10)"},
    {"AnyFirstNumber",
     "(3)",
     "(0)",
     {"X500=0001", "X501=0002"},
     "X503=0003",
     Error::WrongSeqNo,
     "Falsche Reihenfolge der Datensätze (Soll: 502  Ist:503)"},
    {"RepeatedRecord",
     "(3)",
     "(0)",
     {"X1=0001"},
     "X1=0001",
     Error::WrongSeqNo,
     "Falsche Reihenfolge der Datensätze (Soll: 2  Ist:1)"},
    // A first record numbered 0 leaves the count unset: the next is first again.
    {"FirstRecordZero",
     "(3)",
     "(0)",
     {"X0=0001", "X5=0002", "X6=0003"},
     "X8=0004",
     Error::WrongSeqNo,
     "Falsche Reihenfolge der Datensätze (Soll: 7  Ist:8)"},
    {"NoEquals", "(3)", "(0)", {}, "X10001", Error::NoSeqNo, "Keine Sequenznummer angegeben"},
    {"NothingAfterEquals", "(3)", "(0)", {}, "X5=", Error::NoSeqNo, "Keine Sequenznummer angegeben"},
    {"NoHead", "(3)", "(0)", {}, "=00FF", Error::NoSeqNo, "Keine Sequenznummer angegeben"},
    {"HeadWithoutX", "(3)", "(0)", {}, "Y1=00FF", Error::NoSeqNo, "Keine Sequenznummer angegeben"},
    {"NoNumberAfterX", "(3)", "(0)", {}, "X=00FF", Error::NoSeqNo, "Keine Sequenznummer angegeben"},
    {"NumberNotInteger", "(3)", "(0)", {}, "X1a=00FF", Error::NoSeqNo, "Keine Sequenznummer angegeben"},
    {"TypeAbove31",
     "(3)(32)",
     "(0)(0)",
     {},
     "X1=0001",
     Error::WrongFieldType,
     "Unbekannter Feldtyp 32 in Feld 2"},
    {"NegativeType", "(-1)", "(0)", {}, "X1=0001", Error::WrongFieldType, "Unbekannter Feldtyp -1 in Feld 1"},
    {"PairNotInteger", "(12)", "(17)", {}, "X1=12AB", Error::Convert, "'12AB' ist kein gültiger Integerwert"},
    {"TextPairNotHex", "(12)", "(35)", {}, "X1=414G", Error::Convert, "'$4G' ist kein gültiger Integerwert"},
    {"TimeStampImpossibleDate",
     "(10)",
     "(16)",
     {},
     "X1=2024133112304500",
     Error::Convert,
     "Ungültiges Argument zum Codieren des Datums"},
    {"TimeStampFebruary30",
     "(10)",
     "(16)",
     {},
     "X1=2024023012304500",
     Error::Convert,
     "Ungültiges Argument zum Codieren des Datums"},
    {"TimeStampImpossibleTime",
     "(10)",
     "(16)",
     {},
     "X1=2024031524000000",
     Error::Convert,
     "Ungültiges Argument zum Codieren der Uhrzeit"},
    {"TimeStampCutShort",
     "(10)",
     "(16)",
     {},
     "X1=202403",
     Error::Convert,
     "Ungültiges Argument zum Codieren des Datums"},
};

// Gives the same spellings as ErrorNameOf, so that a mismatch prints two readable class names. A
// new Error value needs a case here and a cast there.
const char* ErrorName(Error error) {
    switch (error) {
    case Error::NoData:
        return "EH2TNoData";
    case Error::NoSeqNo:
        return "EH2TNoSeqNo";
    case Error::WrongSeqNo:
        return "EH2TWrongSeqNo";
    case Error::WrongFieldType:
        return "EH2TWrongFieldType";
    case Error::Convert:
        return "EConvertError";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}

// Finds the class by trying casts in turn. The first match wins, so a class derived from another
// one in this list would have to be tried before its base.
const char* ErrorNameOf(const Exception& e) {
    if (dynamic_cast<const EH2TNoData*>(&e)) return "EH2TNoData";
    if (dynamic_cast<const EH2TNoSeqNo*>(&e)) return "EH2TNoSeqNo";
    if (dynamic_cast<const EH2TWrongSeqNo*>(&e)) return "EH2TWrongSeqNo";
    if (dynamic_cast<const EH2TWrongFieldType*>(&e)) return "EH2TWrongFieldType";
    if (dynamic_cast<const EConvertError*>(&e)) return "EConvertError";
    return "other";
}

class ConvertErrorTest : public testing::TestWithParam<ErrorCase> {};

// The setters stand inside the try block because a bad field type is raised as soon as both types
// and formats are known, before any line is converted.
TEST_P(ConvertErrorTest, RaisesTheErrorWithItsMessage) {
    const ErrorCase& c = GetParam();
    THexToText decoder;
    std::string record;
    try {
        decoder.SetTypeString(c.types);
        decoder.SetFormatString(c.formats);
        // These lines bring the sequence count to the state the bad line needs. They also leave
        // text in record, which the failing Convert then has to clear.
        for (const std::string& line : c.goodLines)
            decoder.Convert(line, record);
        decoder.Convert(c.badLine, record);
        // Reached only if nothing was thrown; it records the failure and lets the test run on to
        // the last check.
        ADD_FAILURE() << "expected " << ErrorName(c.error);
    } catch (const Exception& e) {
        EXPECT_STREQ(ErrorNameOf(e), ErrorName(c.error));
        EXPECT_EQ(e.Message(), c.message);
        // EConvertError is left out, as the table makes no claim about its base class.
        if (c.error != Error::Convert) {
            EXPECT_NE(dynamic_cast<const EH2TError*>(&e), nullptr);
        }
    }
    EXPECT_EQ(record, "") << "a failed conversion leaves no partial record";
}

INSTANTIATE_TEST_SUITE_P(HexToText, ConvertErrorTest, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& param) { return param.param.name; });

// A wrong number still uses up the expected one. After X7 the decoder expects 8; X10 is refused,
// but the count moves on to 8, so X9 is the next line accepted. A caller can thus go on after a
// single bad number.
TEST(HexToText, WrongSeqNoKeepsCountingFromTheExpectedNumber) {
    THexToText decoder;
    decoder.SetTypeString("(3)");
    decoder.SetFormatString("(0)");
    decoder.Convert("X7=0001");
    EXPECT_THROW(decoder.Convert("X10=0001"), EH2TWrongSeqNo);
    EXPECT_EQ(decoder.LastSeqNo(), 8);
    EXPECT_EQ(decoder.Convert("X9=0001"), "(     1)");
}

// The type text alone raises nothing; the check runs once the formats arrive. After the rejection
// the table stays empty, so Convert reports missing data and not the field type again.
TEST(HexToText, RejectedFieldTypeLeavesNoTableUntilTheTextChanges) {
    THexToText decoder;
    decoder.SetTypeString("(40)");
    EXPECT_TRUE(decoder.Fields().empty()) << "no formats yet: nothing to check";
    EXPECT_THROW(decoder.SetFormatString("(0)"), EH2TWrongFieldType);
    EXPECT_TRUE(decoder.Fields().empty());
    EXPECT_THROW(decoder.Convert("X1=0001"), EH2TNoData);
    // Only the types are set anew. The format text "(0)" was kept although its setter threw, so
    // the table can now be built.
    decoder.SetTypeString("(3)");
    EXPECT_EQ(decoder.Convert("X1=0001"), "(     1)");
}

} // namespace
} // namespace vexa
