/*
 * Checks how TArchivDef reads a definition file, selects device and archive types, expands
 * keywords and refuses bad definitions. The fixture writes the Definition text to a temporary
 * ARCHIV.DEF and gives each test a fresh TArchivDef with German settings and a fixed clock. Tests
 * that need columns call SelectType3 first, since selecting an archive type loads them. The check
 * of faulty files runs from a table of cases, each added to a valid definition and paired with the
 * exact message expected.
 */
#include "archive/ArchivDef.hpp"

#include "ArchiveTestSupport.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace vexa {
namespace {

// Device types, archive types and their columns for the selection tests.
const char* const Definition = "[KYTO20]\n"
                               "ARCHIVS=4\n"
                               "[KYTO10]\n"
                               "ARCHIVS=1\n"
                               "[WRAPS]\n"
                               "ARCHIVS=0x10000\n" // low 16 bits are 0
                               "[ARCHIVTYPE3]\n"
                               "TYPE=1\n"
                               "USEDBY=KYTO10,KYTO20\n"
                               "DESC=Archiv %s\n"
                               "HEAD=HEADARC\n"
                               "COLS=5\n"
                               "COL1=1,Nr,,,\n"
                               "COL2=-2,Zeit\n"
                               "COL3=3,Zaehler,m3,Third,$DESC[3]$ ($DIM[3]$)\n"
                               "COL4=4,Druck,bar,,,dropped\n"
                               "COL5=x,Frei,,,\n"
                               "CONST=7\n"
                               "CONST1=20,$DATETIME\n"
                               "CONST2=21, $DATE\n"      // blank before "$": ignored
                               "CONST3=22,$const:abc\n"  //
                               "CONST4=23,$DESC[3]\n"    // column texts of the new type
                               "CONST5=0,$DATE\n"        // outside the table
                               "CONST6=101,$DATE\n"      //
                               "CONST7=24,$ARCHIVTYPE\n" //
                               "[ARCHIVTYPE4]\n"
                               "TYPE=$10\n"
                               "USEDBY=KYTO10\n"
                               "[ARCHIVTYPE5]\n"
                               "TYPE=2\n"
                               "DESC=Ohne Spalten\n"
                               "[ARCHIVTYPE6]\n"
                               "TYPE=0\n"
                               "COLS=2\n";

// Expected texts such as 02.05.2003 09:30:12 depend on the German settings and the fixed clock
// together. dir_ is declared before def_, so the definition object is destroyed before the
// directory object.
class ArchivDefTest : public testing::Test {
protected:
    void SetUp() override {
        test::UseGermanSettings();
        // The file has to exist before the constructor runs, which throws ED2ANoArchivDef for a
        // missing one.
        path_ = dir_.Write("ARCHIV.DEF", Definition);
        def_ = std::make_unique<TArchivDef>(path_);
        def_->SetClockForTesting(&test::FixedNow);
    }

    // KYTO20 with archive type 3 selected.
    void SelectType3() {
        // The device type goes first, because the archive type's USEDBY list is checked against
        // it.
        def_->SetDeviceType("KYTO20");
        def_->SelectArchiveType(3);
    }

    test::TempDir dir_;
    std::string path_;
    std::unique_ptr<TArchivDef> def_;
};

// Turns the outcome of a call into text, with a fixed marker when nothing is thrown, so one
// comparison covers both success and failure. Exceptions derived from E are caught too; one of
// another type passes through and fails the test.
template <typename E, typename F> std::string MessageOf(F&& call) {
    try {
        call();
    } catch (const E& error) {
        return error.Message();
    }
    return "(no exception)";
}

TEST_F(ArchivDefTest, MissingDefinitionFileIsNamedWithItsPathAndWhatBelongsThere) {
    const std::string missing = dir_.File("NONE.DEF");
    const std::string message = MessageOf<ED2ANoArchivDef>([&] { TArchivDef def(missing); });
    EXPECT_TRUE(message.starts_with("Datei " + missing + " nicht gefunden; Abhilfe: ")) << message;
    EXPECT_NE(message.find("[KYTO20] mit ARCHIVS="), std::string::npos) << message;
    // A path that exists but is a directory must give the same message; catching EDLA2AGR leaves
    // the exact class open.
    EXPECT_TRUE(MessageOf<EDLA2AGR>([&] {
                    TArchivDef def(dir_.Path());
                }).starts_with("Datei " + dir_.Path() + " nicht gefunden;"))
        << "a directory is not a definition file";
}

TEST_F(ArchivDefTest, DeviceTypeNeedsANonZeroArchiveCount) {
    def_->SetDeviceType("kyto20");
    EXPECT_EQ(def_->ArchiveCount(), 4);
    EXPECT_EQ(def_->DeviceType(), "kyto20") << "section name without case";
    // TIniFile trims the name in the file but not the name asked for, so the trailing blank
    // prevents a match.
    EXPECT_THROW(def_->SetDeviceType("KYTO20 "), ED2ADevNotDefined) << "the section name as passed";

    // The archive number is set even without device data. Choosing another device type puts it
    // back to 0, so the earlier device's number does not carry over.
    def_->BuildHeader({}, 5);
    EXPECT_EQ(def_->ArchiveNo(), 5);
    def_->SetDeviceType("KYTO10");
    EXPECT_EQ(def_->ArchiveNo(), 0);

    // 0x10000 is 65536, which a 16-bit count holds as 0, so WRAPS is refused just like KYTO30,
    // which has no section.
    for (const char* type : {"KYTO30", "WRAPS", ""}) {
        // The system's text first, then the file and the section to add.
        EXPECT_EQ(MessageOf<ED2ADevNotDefined>([&] { def_->SetDeviceType(type); }),
                  std::string("Gerätetyp ") + type + " nicht definiert; Abhilfe: in " + def_->FileName() +
                      " einen Abschnitt [" + type + "] mit ARCHIVS=<Anzahl der Archive> eintragen");
        // A refused type also clears the one set before; KYTO10 does not stay selected.
        EXPECT_EQ(def_->DeviceType(), "");
    }
}

// Type 4 lists only KYTO10, so KYTO20 gets the "not valid" text. Type 6 has TYPE=0 and type 9 has
// no section, and both give the same "not defined" text.
TEST_F(ArchivDefTest, ArchiveTypeIsCheckedAgainstTheDeviceType) {
    struct Case {
        const char* device;
        int32_t type;
        const char* message; // empty: accepted
    } const cases[] = {
        {"KYTO20", 3, ""},
        {"KYTO10", 3, ""},
        {"KYTO10", 4, ""},
        {"KYTO20", 4, "Archivtyp ARCHIVTYPE4 ist nicht gültig für Gerätetyp KYTO20"},
        {"KYTO20", 5, ""}, // no USEDBY: every device type
        {"KYTO20", 6, "Archivtyp ARCHIVTYPE6 ist nicht definiert"},
        {"KYTO20", 9, "Archivtyp ARCHIVTYPE9 ist nicht definiert"},
    };
    for (const Case& c : cases) {
        def_->SetDeviceType(c.device);
        const std::string message = MessageOf<EDLA2AGR>([&] { def_->SelectArchiveType(c.type); });
        EXPECT_EQ(message, *c.message ? c.message : "(no exception)") << c.device << " " << c.type;
        if (!*c.message) {
            EXPECT_EQ(def_->ArchiveType(), "ARCHIVTYPE" + std::to_string(c.type));
        }
    }
    // The last case left KYTO20 selected, which [ARCHIVTYPE4] does not list. Getting this error
    // rather than "not defined" shows that the lower-case name found its section.
    EXPECT_THROW(def_->SetArchiveType("archivtype4"), ED2ATypeNotValid);
}

TEST_F(ArchivDefTest, LoadsColumnsAndConstants) {
    SelectType3();
    EXPECT_EQ(def_->TypeValue(), 1);
    EXPECT_EQ(def_->Description(), "Archiv %s");
    EXPECT_EQ(def_->ColCount(), 5);
    EXPECT_TRUE(def_->ColumnsDefined());

    // COL2 keeps its minus sign, the x of COL5 is no number and reads as 0, and column 6 lies past
    // COLS=5.
    const int32_t sources[] = {1, -2, 3, 4, 0, 6};
    for (int32_t i = 1; i <= 6; ++i)
        EXPECT_EQ(def_->ColumnSource(i), sources[i - 1]) << i;
    EXPECT_EQ(def_->ColumnSource(100), 100) << "columns beyond COLS keep their own number";

    // A COL line holds source, name, unit, third text and template, parted by commas. COL2 stops
    // after the name, so its other texts are empty.
    const auto& names = def_->ColumnTexts(ctName);
    EXPECT_EQ(names[2], "Zeit");
    EXPECT_EQ(def_->ColumnTexts(ctUnit)[2], "") << "missing parts are empty";
    EXPECT_EQ(def_->ColumnTexts(ctTemplate)[2], "");
    EXPECT_EQ(def_->ColumnTexts(ctThird)[3], "Third");
    EXPECT_EQ(def_->ColumnTexts(ctTemplate)[3], "$DESC[3]$ ($DIM[3]$)");
    EXPECT_EQ(def_->ColumnTexts(ctTemplate)[4], "") << "the part after a fifth comma is dropped";
    EXPECT_EQ(names[5], "Frei");

    // The number before the comma in a CONST line is the slot to fill. Slots 0 and 101 are passed
    // over without an exception here, although CheckDefinitions refuses them. Slot 23 takes its
    // text from $DESC[3], so the columns must be loaded before the constants.
    const auto& slots = def_->Slots();
    EXPECT_EQ(slots[20], "02.05.2003 09:30:12");
    EXPECT_EQ(slots[21], "") << "a blank after the comma disables the constant";
    EXPECT_EQ(slots[22], "ABC");
    EXPECT_EQ(slots[23], "Zaehler");
    EXPECT_EQ(slots[24], "ARCHIVTYPE3");
}

// Type 5 has neither COLS nor CONST. The column texts and sources are reset, so column 2 goes from
// source -2 back to 2, but the slots and ColumnsDefined still show what type 3 left.
TEST_F(ArchivDefTest, ArchiveTypeWithoutColumnsKeepsSlotsAndColumnsDefined) {
    SelectType3();
    def_->SelectArchiveType(5);
    EXPECT_EQ(def_->ColCount(), 0);
    EXPECT_TRUE(def_->ColumnsDefined());
    EXPECT_EQ(def_->Slots()[22], "ABC") << "no constant is read, the old ones stay";
    EXPECT_EQ(def_->ColumnTexts(ctName)[2], "");
    EXPECT_EQ(def_->ColumnSource(2), 2);
}

TEST_F(ArchivDefTest, FailedSelectionLeavesThePreviousArchiveType) {
    SelectType3();
    // TYPE=0 is refused before anything is replaced; otherwise the COLS=2 of type 6 would show up
    // in ColCount.
    EXPECT_THROW(def_->SelectArchiveType(6), ED2AArcNotDefined);
    EXPECT_EQ(def_->ArchiveType(), "ARCHIVTYPE3");
    EXPECT_EQ(def_->ColCount(), 5);
    EXPECT_EQ(def_->ColumnTexts(ctName)[3], "Zaehler");
}

// No earlier selection brought columns here, so the flag stays false, whereas type 5 selected
// after type 3 leaves it true.
TEST_F(ArchivDefTest, FirstArchiveTypeWithoutColumnsLeavesColumnsUndefined) {
    def_->SetDeviceType("KYTO20");
    def_->SelectArchiveType(5);
    EXPECT_FALSE(def_->ColumnsDefined());
}

TEST_F(ArchivDefTest, ExpandsEveryKeyword) {
    SelectType3();
    // Field i goes to the column with source +i: columns 1, 3 and 4 here.
    def_->SetColumnTexts(ctSource, "(1:180.0)(dropped)(7)(a:1)");
    // Keywords match without regard to case, and the arguments of $CONST and $VEXA20 come back in
    // upper case. $VEXA20 gives text only while vexaKeys is set. $IPRT expands its argument like a
    // template, where "$$" becomes one "$", and gives the result in upper case. A keyword that is
    // unknown or has an index outside the table gives an empty text, not an exception.
    struct Case {
        const char* text;
        bool vexaKeys;
        const char* expected;
    } const cases[] = {
        {"$DATE", false, "02.05.2003"},
        {" $time ", false, "09:30:12"},
        {"$DATETIME", false, "02.05.2003 09:30:12"},
        {"$ARCHIVTYPE", false, "ARCHIVTYPE3"},
        {"$HEADTYPE", false, ""}, // not read before the header is built
        {"$DEVICETYPE", false, "KYTO20"},
        {"$CONST:abc", false, "ABC"},
        {"$const:Abc", false, "ABC"},
        {"$CONST:", false, ""},
        {"$DESC[2]", false, "Zeit"},
        {"$desc[3]", false, "Zaehler"},
        {"$DESC[0]", false, ""},
        {"$DESC[101]", false, ""},
        {"$DESC[X]", false, ""},
        {"$DESC[2", false, "Zeit"}, // no closing bracket: the rest
        {"$DIM[3]", false, "m3"},
        {"$VEXA20:1:180.0", true, "1:180.0"},
        {"$vexa20 x*y", true, "X*Y"},
        {"$VEXA20:1:180.0", false, ""},
        {"$VEXA20", true, ""},
        {"$SOURCE[1]", false, "1:180.0"},
        {"$SOURCE[2]", false, ""},
        {"$SRCPART[1]", false, "01:0"},
        {"$SRCPART[2]", false, ""}, // no source text
        {"$SRCPART[3]", false, ""}, // no colon
        {"$SRCPART[4]", false, ""}, // not a number
        {"$IPRT:Typ $DEVICETYPE$/$$", false, "TYP KYTO20/$"},
        {"$UNKNOWN", false, ""},
        {"DATE", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // The object is shared by the cases, so the flag is set anew for each one.
        def_->FVexaKeysEnabled = c.vexaKeys;
        EXPECT_EQ(def_->ExpandKeyword(c.text), c.expected) << c.text;
    }
}

TEST_F(ArchivDefTest, ExpandsTemplates) {
    SelectType3();
    // The "$" after a keyword closes it and is not printed, and a keyword at the end needs none.
    // Outside a keyword "$$" prints one "$", so "$$$$" gives two. An unknown keyword vanishes
    // together with both its signs, which leaves x of "$NOPE$x".
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"$DESC[3]$ in $DIM[3]$", "Zaehler in m3"},
        {"100$$ $DEVICETYPE", "100$ KYTO20"}, // "$$" and a keyword at the end
        {"Rest $", "Rest "},                  // a lone "$" at the end
        {"$$$$", "$$"},
        {"$NOPE$x", "x"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(def_->ExpandTemplate(c.text), c.expected) << c.text;
}

TEST_F(ArchivDefTest, SourcePartDropsThePrefixUpToTheHyphen) {
    SelectType3();
    // Fields 1 and 3 go to columns 1 and 3. In the first, "x-" is dropped and 3 is padded with
    // zeros on the left, so the result is 12:0 and not 12:3. In the third, 7 becomes 07, and
    // cutting 07:12345 to four characters leaves 07:1.
    def_->SetColumnTexts(ctSource, "(x-12:3.4*y)()(ab-7:12345.0)");
    EXPECT_EQ(def_->ExpandKeyword("$SRCPART[1]"), "12:0");
    EXPECT_EQ(def_->ExpandKeyword("$SRCPART[3]"), "07:1") << "07:12345";
}

TEST_F(ArchivDefTest, DeviceColumnTextsAndTemplates) {
    SelectType3();
    // Field 2 is the time stamp (negative source): it never takes a device
    // text; an empty value keeps the definition's text.
    def_->SetColumnTexts(ctName, "(Nummer)(Zeitstempel)(Zaehlerstand)( )");
    def_->SetColumnTexts(ctUnit, "()()(  m3  )(mbar)");
    // The template of column 3, $DESC[3]$ ($DIM[3]$), is applied to the device's name and gives
    // "Zaehlerstand (m3)". A field holding one blank counts as empty, so column 4 keeps Druck.
    const auto& names = def_->ColumnTexts(ctName);
    EXPECT_EQ(names[1], "Nummer");
    EXPECT_EQ(names[2], "Zeit");
    EXPECT_EQ(names[3], "Zaehlerstand (m3)") << "template sees the device name and the unit of that moment";
    EXPECT_EQ(names[4], "Druck");
    EXPECT_EQ(def_->ColumnTexts(ctUnit)[3], "m3");
    EXPECT_EQ(def_->ColumnTexts(ctUnit)[4], "mbar");

    // A kind without a text table is ignored without an exception.
    def_->SetColumnTexts(7, "(ignored)");
    def_->SetColumnTexts(-1, "(ignored)");
    EXPECT_EQ(names[1], "Nummer");
}

TEST_F(ArchivDefTest, GetTextOutsideTheTableIsEmpty) {
    SelectType3();
    const auto& names = def_->ColumnTexts(ctName);
    EXPECT_EQ(TArchivDef::GetText(names, 1), "Nr");
    // Valid indexes are 1 to 100. At the two INT32 limits, adding or subtracting 1 before the
    // range test would overflow.
    for (int32_t index : {0, -1, 101, INT32_MAX, INT32_MIN})
        EXPECT_EQ(TArchivDef::GetText(names, index), "");
}

TEST_F(ArchivDefTest, DefinitionIsReadAfreshForTheNextArchive) {
    SelectType3();
    // KYTO30 was not in the file when def_ was built, so accepting it shows that the lookup went
    // to the disk again.
    dir_.Write("ARCHIV.DEF", std::string(Definition) + "[KYTO30]\nARCHIVS=1\n");
    EXPECT_NO_THROW(def_->SetDeviceType("KYTO30"));
}

// A valid definition with one line to be replaced by each case of the
// definition check.
std::string CheckedDefinition(const std::string& line) {
    // The case's text lands behind the last section, so a case must open a section of its own or
    // its keys would belong to [HEADKYTO20]. Reusing a section name from above has no effect, as
    // the first one counts.
    return "[KYTO20]\n"
           "ARCHIVS=3\n"
           "[ARCHIVTYPE1]\n"
           "TYPE=1\n"
           "HEAD=HEADKYTO20\n"
           "COLS=4\n"
           "COL1=1,Nr,,,\n"
           "COL2=-2,Zeit,,,\n"
           "COL3=,Leer,,,\n" // an empty source: left out of the data rows on purpose
           "COL4=20,Auslesung,,,\n"
           "CONST=1\n"
           "CONST1=20,$DATETIME\n"
           "[HEADKYTO20]\n"
           "CNT=1\n"
           "DATA1=1:180.0,Geraetenummer\n" +
           line + "\n";
}

// Name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. Message leaves out the file's path, which the test puts in front.
struct DefinitionCheckCase {
    const char* Name;
    const char* Line;
    const char* Message; // empty: the file passes
};

class DefinitionCheck : public ArchivDefTest, public testing::WithParamInterface<DefinitionCheckCase> {};

TEST_P(DefinitionCheck, NamesFileSectionKeyAndValueOfABadNumber) {
    const DefinitionCheckCase& c = GetParam();
    const std::string path = dir_.Write("CHECKED.DEF", CheckedDefinition(c.Line));
    // The object is const and has no device type selected: the check needs no selection and works
    // through the file's sections by itself.
    const TArchivDef def(path);
    const std::string message = MessageOf<ED2ABadDefinition>([&] { def.CheckDefinitions(); });
    if (std::string(c.Message).empty())
        EXPECT_EQ(message, "(no exception)");
    else
        EXPECT_EQ(message, "Fehler in " + path + ", " + c.Message);
}

// Numbers may be decimal or hexadecimal, so 0x2 and $2 both mean 2, but "1 " fails because the
// part before the comma is not trimmed. Entries past their count are not looked at: with COLS=1,
// COL2=x passes. [ARCHIVTYPE02] may lack TYPE, because a selection by number builds the name
// without leading zeros and never reaches it. A DATA line may use up to three integers, in any
// order by index, so %2:d:%0:d.%1:d passes and %d%d%d%d does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionCheck,
    testing::Values(
        DefinitionCheckCase{"Valid", "", ""},
        DefinitionCheckCase{"ColumnCountNotANumber", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=abc",
                            "Abschnitt [ARCHIVTYPE2]: COLS=abc ist keine ganze Zahl"},
        DefinitionCheckCase{"ColumnCountNegative", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=-5",
                            "Abschnitt [ARCHIVTYPE2]: COLS=-5 liegt nicht im Bereich 0 bis 100"},
        DefinitionCheckCase{"ColumnCountAboveTheTable", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=101",
                            "Abschnitt [ARCHIVTYPE2]: COLS=101 liegt nicht im Bereich 0 bis 100"},
        DefinitionCheckCase{"ColumnCountInHexadecimal", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=0x2\nCOL1=1\nCOL2=$2",
                            ""},
        DefinitionCheckCase{"ColumnSourceAWord", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=2\nCOL1=1\nCOL2=zwei,Zeit,,,",
                            "Abschnitt [ARCHIVTYPE2]: COL2=zwei,Zeit,,, 'zwei' ist keine ganze Zahl"},
        DefinitionCheckCase{"ColumnSourceWithBlank", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=1\nCOL1=1 ,Nr",
                            "Abschnitt [ARCHIVTYPE2]: COL1=1 ,Nr '1 ' ist keine ganze Zahl"},
        DefinitionCheckCase{
            "ColumnSourcePastTheSlots", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=1\nCOL1=-101,Zeit",
            "Abschnitt [ARCHIVTYPE2]: COL1=-101,Zeit '-101' liegt nicht im Bereich -100 bis 100"},
        DefinitionCheckCase{"ColumnBeyondTheCountNotLookedAt",
                            "[ARCHIVTYPE2]\nTYPE=2\nCOLS=1\nCOL1=1\nCOL2=x", ""},
        DefinitionCheckCase{"ConstantCountNotANumber", "[ARCHIVTYPE2]\nTYPE=2\nCOLS=1\nCOL1=1\nCONST=eins",
                            "Abschnitt [ARCHIVTYPE2]: CONST=eins ist keine ganze Zahl"},
        DefinitionCheckCase{"ConstantCountAboveTheLookups", "[ARCHIVTYPE2]\nTYPE=2\nCONST=10000",
                            "Abschnitt [ARCHIVTYPE2]: CONST=10000 liegt nicht im Bereich 0 bis 9999"},
        DefinitionCheckCase{"ConstantSlotAWord", "[ARCHIVTYPE2]\nTYPE=2\nCONST=1\nCONST1=x,$DATE",
                            "Abschnitt [ARCHIVTYPE2]: CONST1=x,$DATE 'x' ist keine ganze Zahl"},
        DefinitionCheckCase{"ConstantSlotZero", "[ARCHIVTYPE2]\nTYPE=2\nCONST=1\nCONST1=0,$DATE",
                            "Abschnitt [ARCHIVTYPE2]: CONST1=0,$DATE '0' liegt nicht im Bereich 1 bis 100"},
        DefinitionCheckCase{
            "ConstantSlotPastTheTable", "[ARCHIVTYPE2]\nTYPE=2\nCONST=1\nCONST1=101,$DATE",
            "Abschnitt [ARCHIVTYPE2]: CONST1=101,$DATE '101' liegt nicht im Bereich 1 bis 100"},
        DefinitionCheckCase{"HeaderCountNotANumber", "[HEAD2]\nCNT=2x",
                            "Abschnitt [HEAD2]: CNT=2x ist keine ganze Zahl"},
        DefinitionCheckCase{"ArchiveCountNotANumber", "[KYTO30]\nARCHIVS=drei",
                            "Abschnitt [KYTO30]: ARCHIVS=drei ist keine ganze Zahl"},
        DefinitionCheckCase{"ArchiveCountPast16Bits", "[KYTO30]\nARCHIVS=0x10000",
                            "Abschnitt [KYTO30]: ARCHIVS=0x10000 liegt nicht im Bereich 0 bis 65535"},
        DefinitionCheckCase{"TypeNotANumber", "[ARCHIVTYPE2]\nTYPE=1.5",
                            "Abschnitt [ARCHIVTYPE2]: TYPE=1.5 ist keine ganze Zahl"},
        DefinitionCheckCase{"NameInLowerCase", "[archivtype2]\ncols=x",
                            "Abschnitt [archivtype2]: COLS=x ist keine ganze Zahl"},
        // Only the first section of a name counts, for the lookups and the check.
        DefinitionCheckCase{"SecondSectionOfANameNotLookedAt", "[ARCHIVTYPE1]\nCOLS=abc", ""},
        DefinitionCheckCase{"CommentNotLookedAt", "[ARCHIVTYPE2]\nTYPE=2\n;COLS=abc", ""},
        // What SetArchiveType and the archive file would refuse only at a logger of that type.
        DefinitionCheckCase{
            "TypeMissing", "[ARCHIVTYPE2]\nCOLS=0",
            "Abschnitt [ARCHIVTYPE2]: TYPE= fehlt oder ist leer; ohne TYPE ungleich 0 gilt der "
            "Archivtyp als nicht definiert"},
        DefinitionCheckCase{
            "TypeZero", "[ARCHIVTYPE2]\nTYPE=0x0",
            "Abschnitt [ARCHIVTYPE2]: TYPE=0x0 ist 0; so gilt der Archivtyp als nicht definiert"},
        DefinitionCheckCase{"TypeMissingWhereNoArchiveSelectsIt",
                            "[ARCHIVTYPE02]\nCOLS=1\n[HEADX]\nTYPE=", ""},
        DefinitionCheckCase{
            "HeaderSectionMissing", "[ARCHIVTYPE2]\nTYPE=2\nHEAD=HEADKYTO30",
            "Abschnitt [ARCHIVTYPE2]: HEAD=HEADKYTO30 nennt den Abschnitt [HEADKYTO30], den es "
            "nicht gibt"},
        DefinitionCheckCase{"HeaderSectionInOtherCase", "[ARCHIVTYPE2]\nTYPE=2\nHEAD=headkyto20", ""},
        DefinitionCheckCase{"DescriptionWithTwoNumbers", "[ARCHIVTYPE2]\nTYPE=2\nDESC=Archiv %s von %s",
                            "Abschnitt [ARCHIVTYPE2]: DESC=Archiv %s von %s passt nicht zur Archivnummer: "
                            "erlaubt ist ein %s für die Nummer"},
        DefinitionCheckCase{"HeaderLineWithIndexes",
                            "[ARCHIVTYPE2]\nTYPE=2\nHEAD=HEAD2\n[HEAD2]\nCNT=1\nDATA1=%2:d:%0:d.%1:d,x", ""},
        DefinitionCheckCase{
            "HeaderLineAsksForFourNumbers",
            "[ARCHIVTYPE2]\nTYPE=2\nHEAD=HEAD2\n[HEAD2]\nCNT=2\nDATA2=%d%d%d%d,x",
            "Abschnitt [HEAD2]: DATA2=%d%d%d%d,x passt nicht zu Kanal, Archivnummer und zweitem "
            "Index (drei ganze Zahlen)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ArchivDefTest, ShippedDefinitionsPassTheCheck) {
    for (const char* path : {VEXA_ARCHIVE_TEST_DATA "/ARCHIV.DEF", VEXA_SHIPPED_ARCHIVDEF})
        EXPECT_NO_THROW(TArchivDef(path).CheckDefinitions()) << path;
    const ArchivDefSummary summary = TArchivDef(VEXA_SHIPPED_ARCHIVDEF).CheckDefinitions();
    // ASSERT ends the test here if the size is wrong, as the next lines index element 0.
    ASSERT_EQ(summary.DeviceTypes.size(), 1u);
    EXPECT_EQ(summary.DeviceTypes[0].Section, "KYTO20");
    EXPECT_EQ(summary.DeviceTypes[0].Archives, 3);
    // The comparison covers order as well as content, so adding an archive type to the shipped
    // file means extending this list.
    EXPECT_EQ(summary.ArchiveTypes, (std::vector<std::string>{"ARCHIVTYPE1", "ARCHIVTYPE2", "ARCHIVTYPE3"}));
}

// A device type needs an archive type it may use, and the file one device type.
TEST_F(ArchivDefTest, CheckRefusesADeviceTypeWithoutArchiveTypeAndAFileWithoutDeviceType) {
    // Each section is valid taken alone; the error comes from matching them, since the only
    // archive type lists KYTO10 and leaves KYTO20 with none.
    const std::string onlyForOthers =
        dir_.Write("OTHERS.DEF", "[KYTO20]\nARCHIVS=1\n[ARCHIVTYPE1]\nTYPE=1\nUSEDBY=KYTO10\n");
    EXPECT_EQ(
        MessageOf<ED2ABadDefinition>([&] { TArchivDef(onlyForOthers).CheckDefinitions(); }),
        "Fehler in " + onlyForOthers +
            ", Abschnitt [KYTO20]: ARCHIVS=1 aber kein Abschnitt [ARCHIVTYPEn] ist für diesen Gerätetyp "
            "definiert; Abhilfe: einen Abschnitt [ARCHIVTYPEn] mit TYPE= und USEDBY=KYTO20 (oder ohne "
            "USEDBY) eintragen");
    // There is no device section to name here, so a colon and the general remedy follow the path
    // instead of a section.
    const std::string noDevice = dir_.Write("NODEVICE.DEF", "[ARCHIVTYPE1]\nTYPE=1\n");
    EXPECT_EQ(
        MessageOf<ED2ABadDefinition>([&] { TArchivDef(noDevice).CheckDefinitions(); }),
        "Fehler in " + noDevice +
            ": kein Gerätetyp definiert; Abhilfe: je Gerätetyp einen Abschnitt wie [KYTO20] mit "
            "ARCHIVS=<Anzahl> und je Archiv einen Abschnitt [ARCHIVTYPEn] mit TYPE= und COLS= eintragen");
}

} // namespace
} // namespace vexa
