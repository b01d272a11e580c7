/*
 * Checks the way from a device's archive information and an ARCHIV.DEF definition to the text of
 * an archive file. The fixture writes a definition into a temporary directory and loads it as a
 * TArchivDef; ArchiveFileBuilder combines that object with an ArchiveFileSource, turns records
 * into rows with AddRecord and returns the complete text from Content. Tests of the header entries
 * go without the builder and make the calls themselves, in the order SetDeviceType,
 * SelectArchiveType, BuildHeader. The regional settings are shared by the whole process, so the
 * fixture sets them again around each test.
 */
#include "archive/ArchiveFile.hpp"

#include "ArchiveTestSupport.hpp"
#include "devicedata/ArchiveInfo.hpp"
#include "files/OutputFile.hpp"
#include "vexa/common/Exception.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <regex>

namespace vexa {
namespace {

// The number before ":A01" is the archive number, here 4, and the value of A32 is the archive
// type, here 3, which has to match the section [ARCHIVTYPE3] that Definition writes. The value of
// 1:181 has to match its [KYTO20].
const std::vector<std::string> kDeviceData = {"1:180.0(345)", "1:181.0(KYTO20)", "4:A01.0(0)", "4:A32.0(3)"};

// A definition with device type KYTO20 and archive type 3 with the given keys.
std::string Definition(const std::string& archiveTypeKeys, const std::string& moreSections = "") {
    // The keys land in [ARCHIVTYPE3] because that section is still open at this point. They have
    // to end with a newline, or the first header in moreSections would become part of the last
    // key's value.
    return "[KYTO20]\nARCHIVS=4\n[ARCHIVTYPE3]\nTYPE=1\n" + archiveTypeKeys + moreSections;
}

class ArchiveFileTest : public testing::Test {
protected:
    // Rows with time stamps are compared with German texts such as "01.05.2003 00:00:00", so the
    // result must not depend on the machine's locale.
    void SetUp() override { test::UseGermanSettings(); }
    // Needed after a test that switches to another region, as
    // MidnightIsWrittenAsZerosInEveryRegion does; otherwise the override would outlive it.
    void TearDown() override { test::UseGermanSettings(); }

    // Every call overwrites the same ARCHIV.DEF and replaces def_, so a reference from an earlier
    // call dangles afterwards. The fixed clock is set before the caller gets the object, hence
    // before an archive type is selected.
    TArchivDef& Def(const std::string& definition) {
        def_ = std::make_unique<TArchivDef>(dir_.Write("ARCHIV.DEF", definition));
        def_->SetClockForTesting(&test::FixedNow);
        return *def_;
    }

    // Column names and units stay empty, so column texts in the results come from the definition.
    // The device number "345" is the one that shows up in the M line and in the error messages.
    ArchiveFileSource Source(std::vector<std::string> deviceData = kDeviceData) {
        return ArchiveFileSource{std::move(deviceData), "", "", "345"};
    }

    // The data rows of the records, one entry per AddRecord.
    std::vector<std::string> Rows(const std::string& definition, const std::vector<std::string>& records) {
        // One builder takes all the records, so values left in its slots by one record are visible
        // to the next.
        ArchiveFileBuilder builder(Def(definition), Source());
        std::vector<std::string> rows;
        for (const std::string& record : records)
            rows.push_back(builder.AddRecord(record));
        return rows;
    }

    test::TempDir dir_;
    // Null until Def has been called. Declared after dir_, so it is destroyed before the directory
    // that holds its file.
    std::unique_ptr<TArchivDef> def_;
};

TEST_F(ArchiveFileTest, WorkedExampleMatchesTheGoldenFile) {
    // Reads the definition stored with the test data instead of one written by Def, so the clock
    // has to be set by hand below.
    TArchivDef def(VEXA_ARCHIVE_TEST_DATA "/ARCHIV.DEF");
    def.CheckDefinitions(); // the check passes a valid file and changes nothing
    def.SetClockForTesting(&test::FixedNow);
    // The last four entries are column names, units, start and end; the entries before them are
    // device data.
    const ArchiveFileSource source =
        ArchiveFileSourceFromInfo({"1:180.0(345)", "1:181.0(KYTO20)", "4:A01.0(0)", "4:A32.0(3)",
                                   "(Nr)(Zeit)(Zaehlerstand)", "()()(m3)", "(19)(16)(2)", "(10)(4)(3)"},
                                  "345");
    const std::string content = BuildArchiveFileContent(def, source, {"(17)(2003-05-01,12:00:00)(4711.0)"});
    // Compares bytes, so line ends and the encoding of the text count as well.
    EXPECT_EQ(content, test::ReadFileBytes(VEXA_ARCHIVE_TEST_DATA "/example-archive4.agr"));
    EXPECT_EQ(def.ArchiveNo(), 4);
}

// Counted from the end, units are the third entry and names the fourth. Five entries give "units"
// and "names"; with three, "u" is still third from the end but there is no fourth, so the names
// stay empty. DeviceData keeps the full list, column texts included, hence the size of 5.
TEST_F(ArchiveFileTest, SourceFromInfoTakesTheRecordsFromTheEnd) {
    const ArchiveFileSource source = ArchiveFileSourceFromInfo({"a", "names", "units", "f", "t"}, "7");
    EXPECT_EQ(source.ColumnNames, "names");
    EXPECT_EQ(source.ColumnUnits, "units");
    EXPECT_EQ(source.DeviceData.size(), 5u);
    EXPECT_EQ(source.DeviceNo, "7");
    const ArchiveFileSource shortList = ArchiveFileSourceFromInfo({"u", "f", "t"}, "7");
    EXPECT_EQ(shortList.ColumnNames, "");
    EXPECT_EQ(shortList.ColumnUnits, "u");
}

// COLn names the value that fills column n, counted from 1, and a minus sign has that value
// written as a time stamp: -2 turns the second value into "01.05.2003 00:00:00". An empty value
// keeps its TAB, while source 0 adds neither text nor TAB. TAB and LF inside a value are dropped,
// since they would split the row.
TEST_F(ArchiveFileTest, ConvertsRecordsIntoRows) {
    std::string hundredValues;
    // One value more than there are slots: column 1 gets "100", column 2 asks for value 101 and
    // stays empty behind its TAB.
    for (int i = 1; i <= 101; ++i)
        hundredValues += "(" + std::to_string(i) + ")";
    const struct {
        const char* name;
        const char* columns;
        std::string record;
        const char* row;
    } cases[] = {
        {"midnight time stamp", "COLS=2\nCOL1=1\nCOL2=-2\n", "(4711)(2003-05-01,00:00:00)",
         "4711\t01.05.2003 00:00:00"},
        {"empty first value", "COLS=2\nCOL1=1\nCOL2=2\n", "()(x)", "\tx"},
        {"source 0 adds nothing", "COLS=3\nCOL1=1\nCOL2=0\nCOL3=2\n", "(a)(b)", "a\tb"},
        {"two records in one text", "COLS=2\nCOL1=2\nCOL2=1\n", "(1)(a)\r\n(2)(b)\r", "a\t1\r\nb\t2"},
        {"text outside values, TAB and LF", "COLS=2\nCOL1=1\nCOL2=2\n", "x(1\t2)y(\n3)z", "12\t3"},
        {"value 101 has no slot", "COLS=2\nCOL1=100\nCOL2=101\n", hundredValues, "100\t"},
        {"no columns", "", "(1)(2)", ""},
    };
    for (const auto& c : cases) {
        // A fresh builder per case, so no slot carries a value over from the case before.
        const auto rows = Rows(Definition(c.columns), {c.record});
        // One AddRecord call gives one entry even when its text holds two records; their rows are
        // then joined by CR LF. The assertion also guards the access to rows[0].
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.row) << c.name;
    }
}

// CONST1 puts "K" into slot 6, in upper case although the definition says "k". The second record
// replaces slots 1 to 3, so "d" and "e" remain from the first. The third has six values and
// replaces the "K", which is why the last row ends in 6.
TEST_F(ArchiveFileTest, SlotsKeepValuesOfALongerRecordAndOverwriteConstants) {
    const auto rows = Rows(Definition("COLS=6\nCOL1=1\nCOL2=2\nCOL3=3\nCOL4=4\nCOL5=5\nCOL6=6\n"
                                      "CONST=1\nCONST1=6,$CONST:k\n"),
                           {"(a)(b)(c)(d)(e)", "(f)(g)(h)", "(1)(2)(3)(4)(5)(6)", "(x)"});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "a\tb\tc\td\te\tK");
    EXPECT_EQ(rows[1], "f\tg\th\td\te\tK");
    EXPECT_EQ(rows[2], "1\t2\t3\t4\t5\t6");
    EXPECT_EQ(rows[3], "x\t2\t3\t4\t5\t6") << "the constant stays overwritten for the rest of the archive";
}

// The three texts after the source number go to the lines #, E and O in that order. The marker
// stands in the place of column 1, so A, a and x do not appear, while column 2 keeps B, b and y
// although its source is 0.
TEST_F(ArchiveFileTest, SourceZeroColumnKeepsItsFieldInTheMarkerLines) {
    ArchiveFileBuilder builder(Def(Definition("DESC=D\nCOLS=3\nCOL1=1,A,a,x\nCOL2=0,B,b,y\nCOL3=2,C,c,z\n")),
                               Source());
    EXPECT_EQ(builder.Content(), "[DATA]\r\nM\tD\t345\tKYTO20\r\n;\r\n;\r\n;\r\n;\r\n"
                                 "#\tB\tC\r\nE\tb\tc\r\nO\ty\tz\r\n");
}

// The %s in DESC receives the archive number, so the M line reads "4" there. Without a HEAD key
// the head type is empty, and the marker lines follow the four ";" lines directly.
TEST_F(ArchiveFileTest, WithoutHeadThereAreNoHeaderEntries) {
    // Texts of the definition are code page 1252 and pass through unchanged.
    ArchiveFileBuilder builder(Def(Definition("DESC=Z\xE4hler %s\nCOLS=1\nCOL1=1,Nr,,\n")), Source());
    builder.AddRecord("(1)");
    EXPECT_EQ(builder.Content(),
              "[DATA]\r\nM\tZ\xE4hler 4\t345\tKYTO20\r\n;\r\n;\r\n;\r\n;\r\n#\r\nE\r\nO\r\n1\r\n");
    EXPECT_EQ(def_->HeadType(), "");
}

// A head line is formatted first, then split at its first comma into a search text and a name. The
// entry is "name=value", with the value taken from the parentheses of the first device data line
// that contains the search text, or empty if none does. A line without a comma gives an empty
// name, as in "=345".
TEST_F(ArchiveFileTest, HeaderEntriesLookUpTheDeviceData) {
    const std::vector<std::string> deviceData = {"1:180.0(345*m3)", "1:181.0(KYTO20)", "6:A01.0(0)",
                                                 "6:A32.0(3)",      "3:6.7(67)",       "A:B(upper)",
                                                 "a:b(lower)",      "1:1800.0(longer)"};
    const struct {
        const char* line;
        bool vexaKeys;
        const char* entry;
    } cases[] = {
        {"1:180.0,Geraetenummer", true, "Geraetenummer=345"}, // unit cut off
        {"1:180,Kurz", true, "Kurz=345"},                     // first line that holds it
        {"%d:%d.%d,Kanal", true, "Kanal=67"},                 // (3, 6, 7) for archive 6
        {"%2:d-%0:d,Index", true, "Index="},                  // "7-3" is nowhere
        {"$VEXA20:a:b,Vexa", true, "Vexa=upper"},             // looked up in upper case
        {"$vexa20 a:b,Vexa", true, "Vexa=upper"},             //
        {"$VEXA20:a:b,Vexa", false, "Vexa="},                 //
        {"$DEVICETYPE,Typ", true, "Typ=KYTO20"},              //
        {"$HEADTYPE,Kopf", true, "Kopf=HEADARC"},             //
        {"9:9.9,Fehlt", true, "Fehlt="},                      //
        {"1:180.0,Name, mit, Kommas", true, "Name, mit, Kommas=345"},
        {"1:180.0", true, "=345"},
        {"100%%,Prozent", true, "Prozent="},
    };
    for (const auto& c : cases) {
        // Just DATA2 exists although CNT is 3; the gaps at 1 and 3 add no entries, so the list
        // holds exactly one.
        TArchivDef& def =
            Def(Definition("HEAD=HEADARC\n", std::string("[HEADARC]\nCNT=3\nDATA2=") + c.line + "\n"));
        def.SetDeviceType("KYTO20");
        def.SelectArchiveType(3);
        // Has to be set before BuildHeader, which resolves the keys. When it is false, a $VEXA20
        // line gives an empty value.
        def.FVexaKeysEnabled = c.vexaKeys;
        def.BuildHeader(deviceData, ArchiveNoFromInfo(deviceData));
        EXPECT_EQ(def.ArchiveNo(), 6);
        EXPECT_EQ(def.HeaderList(), std::vector<std::string>{c.entry}) << c.line;
    }
}

// Archive number n supplies three arguments: the channel (n+1)/2, n itself, and an index that is 3
// for odd n and n/2+4 for even n up to 8. So 6 gives (3, 6, 7) and "3:6.7". Arguments can be
// picked from zero, so "%1:d" is n.
TEST_F(ArchiveFileTest, HeadLinesAreFormattedWithChannelNumberAndIndex) {
    TArchivDef& def = Def(Definition("HEAD=H\n", "[H]\nCNT=2\nDATA1=%d:%d.%d\nDATA2=%1:d %%\n"));
    def.SetDeviceType("KYTO20");
    def.SelectArchiveType(3);
    const char* const expected[] = {"1:1.3", "1:2.5", "2:3.3", "2:4.6", "3:5.3",
                                    "3:6.7", "4:7.3", "4:8.8", "5:9.3"};
    for (uint16_t number = 1; number <= 9; ++number) {
        // No device data is needed here; the call hands over the number that BuildHeadLines
        // formats with.
        def.BuildHeader({}, number);
        EXPECT_EQ(def.BuildHeadLines(),
                  (std::vector<std::string>{expected[number - 1], std::to_string(number) + " %"}));
    }
}

// The first A01 line decides, so 7 wins over 8. A missing line, a prefix that is no number and one
// beyond 16 bits all end in ED2ANoArchiveNo, and the message quotes the offending line or says
// that A01 is missing.
TEST_F(ArchiveFileTest, ArchiveNumberMustBeFound) {
    const struct {
        std::vector<std::string> deviceData;
        int expected; // 0: ED2ANoArchiveNo
        const char* cause;
    } cases[] = {
        {{"1:181.0(KYTO20)", "4:A32.0(3)", "7:A01.0(1)", "8:A01.0(1)"}, 7, ""},
        {{"1:181.0(KYTO20)", "4:A32.0(3)"}, 0, "Wert A01 fehlt"},
        {{"1:181.0(KYTO20)", "4:A32.0(3)", "x:A01.0(1)"}, 0, "Wert 'x:A01.0(1)'"},
        {{"1:181.0(KYTO20)", "4:A32.0(3)", "65536:A01.0(1)"}, 0, "Wert '65536:A01.0(1)'"}, // only 16 bits
    };
    for (const auto& c : cases) {
        TArchivDef& def = Def(Definition("COLS=1\nCOL1=1\n"));
        if (c.expected) {
            ArchiveFileBuilder builder(def, Source(c.deviceData));
            EXPECT_EQ(builder.ArchiveNo(), c.expected);
            EXPECT_EQ(def.ArchiveNo(), c.expected);
        } else {
            // The constructor itself must throw. ADD_FAILURE records the failure and lets the
            // remaining cases run.
            try {
                ArchiveFileBuilder builder(def, Source(c.deviceData));
                ADD_FAILURE() << "no error for " << c.deviceData.back();
            } catch (const ED2ANoArchiveNo& error) {
                // The system's text, then what the archive information lacks.
                EXPECT_EQ(error.Message(), std::string("Keine Archivnummer für Archiv gesetzt (") + c.cause +
                                               " in der Archivinformation von Gerät 345)");
            }
        }
    }
}

// A missing A32 and an empty one both complain about '', and the word "fehlt" tells them apart. A
// blank device type counts as missing.
TEST_F(ArchiveFileTest, ValuesTheDefinitionsAreChosenByMustBeInTheDeviceData) {
    Def(Definition("COLS=1\nCOL1=1\n"));
    const struct {
        std::vector<std::string> deviceData;
        const char* message;
    } cases[] = {
        {{"1:181.0(KYTO20)", "4:A32.0(x)"},
         "'x' ist kein gültiger Integerwert (Wert A32 in der Archivinformation von Gerät 345)"},
        {{"1:181.0(KYTO20)", "4:A32.0()"},
         "'' ist kein gültiger Integerwert (Wert A32 in der Archivinformation von Gerät 345)"},
        {{"1:181.0(KYTO20)", "4:A01.0(4)"},
         "'' ist kein gültiger Integerwert (Wert A32 fehlt in der Archivinformation von Gerät 345)"},
        // Without a type the definitions are not blamed.
        {{"1:180.0(345)", "4:A01.0(4)", "4:A32.0(3)"},
         "Gerätetyp nicht definiert (Wert 1:181 fehlt in den Gerätedaten von Gerät 345)"},
        {{"1:181.0( )", "4:A01.0(4)", "4:A32.0(3)"},
         "Gerätetyp nicht definiert (Wert 1:181 fehlt in den Gerätedaten von Gerät 345)"},
    };
    for (const auto& c : cases) {
        try {
            // All cases share one definition object. The cases without a type must fail even
            // though earlier ones came with KYTO20, so a type from a former builder must not be
            // reused.
            ArchiveFileBuilder builder(*def_, Source(c.deviceData));
            ADD_FAILURE() << c.message;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
        } catch (const ED2ADevNotDefined& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

// DESC is formatted with one text, a head line with three integers. Hence %d fails in the first
// and %s in the second, and "%3:d" asks for a fourth argument. The messages quote the head line
// with its ",Nr" because formatting comes before the split.
TEST_F(ArchiveFileTest, FormatTextsThatDoNotFitTheirArgumentsFail) {
    const std::string invalid = " ungültig oder nicht kompatibel mit Argument";
    const struct {
        const char* desc;
        const char* headLine;
        std::string message;
    } cases[] = {
        {"Archiv %d", "1:180.0,Nr", "Format 'Archiv %d'" + invalid},
        {"Archiv %s %s", "1:180.0,Nr", "Kein Argument für Format 'Archiv %s %s'"},
        {"Archiv %n", "1:180.0,Nr", "Format 'Archiv %n'" + invalid},
        {"Archiv %99999d", "1:180.0,Nr", "Format 'Archiv %99999d'" + invalid},
        {"Archiv %s", "%s,Nr", "Format '%s,Nr'" + invalid},
        {"Archiv %s", "%d%d%d%d,Nr", "Kein Argument für Format '%d%d%d%d,Nr'"},
        {"Archiv %s", "%3:d,Nr", "Kein Argument für Format '%3:d,Nr'"},
        {"Archiv %s", "%n,Nr", "Format '%n,Nr'" + invalid},
        {"Archiv %s", "%99999d,Nr", "Format '%99999d,Nr'" + invalid},
        {"Archiv %s", "Z\xE4hler %s,Nr", "Format 'Zähler %s,Nr'" + invalid}, // message text is UTF-8
    };
    for (const auto& c : cases) {
        // In each case one of the two texts is valid, so the expected message can come from the
        // other alone.
        TArchivDef& def = Def(Definition(std::string("DESC=") + c.desc + "\nHEAD=H\nCOLS=1\nCOL1=1\n",
                                         std::string("[H]\nCNT=1\nDATA1=") + c.headLine + "\n"));
        try {
            ArchiveFileBuilder builder(def, Source());
            ADD_FAILURE() << "no error for " << c.desc << " / " << c.headLine;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

// Date and time are checked separately, each with its own message. 2003 is no leap year but 2004
// is, so 29 February passes there. A missing time counts as midnight, single digits are padded,
// and a fourth time part is ignored: "7:5:3:99" becomes 07:05:03.
TEST_F(ArchiveFileTest, ImpossibleTimeStampsFail) {
    const std::string date = "Ungültiges Argument zum Codieren des Datums";
    const std::string time = "Ungültiges Argument zum Codieren der Uhrzeit";
    const struct {
        const char* value;
        std::string result; // a row or the message
    } cases[] = {
        {"2003-00-01,12:00:00", date},
        {"2003-04-31,12:00:00", date},
        {"2003-02-29,12:00:00", date},
        {"", date},
        {"2003-05-01,24:00:00", time},
        {"2003-05-01,12:60:00", time},
        {"2004-02-29,23:59:59", "29.02.2004 23:59:59"},
        {"2003-05-01", "01.05.2003 00:00:00"},
        {"2003-05-01,7:5:3:99", "01.05.2003 07:05:03"},
    };
    for (const auto& c : cases) {
        ArchiveFileBuilder builder(Def(Definition("COLS=1\nCOL1=-1\n")), Source());
        try {
            // The same expectation serves both outcomes: a row where an error is due, or an error
            // where a row is due, fails on the differing text.
            EXPECT_EQ(builder.AddRecord(std::string("(") + c.value + ")"), c.result) << c.value;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.result) << c.value;
        }
    }
}

// The expected date and time are built with the same settings, so the test does not rely on how
// the system spells the English formats. Midnight is the exception: its zeros are fixed text,
// whatever the region's time format.
TEST_F(ArchiveFileTest, MidnightIsWrittenAsZerosInEveryRegion) {
    const RegionalSettings english = RegionalSettings::FromLocale("en_US.UTF-8");
    RegionalSettings::OverrideCurrentForTesting(english);
    const auto rows = Rows(Definition("COLS=2\nCOL1=1\nCOL2=-2\n"),
                           {"(4711)(2003-05-01,00:00:00)", "(4711.5)(2003-05-01,13:04:05)"});
    const TDateTime day = EncodeDate(2003, 5, 1);
    EXPECT_EQ(rows[0], "4711\t" + DateToStr(day, english) + " 00:00:00");
    EXPECT_EQ(rows[1],
              "4711.5\t" + DateToStr(day, english) + " " + TimeToStr(day + EncodeTime(13, 4, 5, 0), english))
        << "values keep their \".\"";
}

// The caller passes a directory and gets back the path of a new file, so two calls with the same
// content must give two names. A trailing "/" must not be doubled, which the pattern checks. A
// directory that does not exist is an error and is not created.
TEST_F(ArchiveFileTest, WritesTheFileUnderANewArchiveName) {
    const std::string content = "[DATA]\r\nM\tx\r\n";
    const std::string first = WriteArchiveFile(dir_.Path(), content);
    const std::string second = WriteArchiveFile(dir_.Path() + "/", content);
    EXPECT_NE(first, second);
    for (const std::string& path : {first, second}) {
        EXPECT_TRUE(std::regex_match(path, std::regex(dir_.Path() + "/[0-9]{1,8}\\.AGR"))) << path;
        EXPECT_EQ(test::ReadFileBytes(path), content);
    }
    EXPECT_THROW(WriteArchiveFile(dir_.File("missing"), content), EOutputFile);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("missing")));
}

} // namespace
} // namespace vexa
