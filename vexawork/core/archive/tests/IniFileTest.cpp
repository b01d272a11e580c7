/*
 * Checks how TIniFile reads INI text, both from a string in memory with FindValue and from a file
 * with ReadString and ReadInteger. The two tables of cases share kContent: FindValue gets it
 * directly, while the integer cases read it from a file written once for their whole suite. Two
 * separate tests with content of their own cover the length limit of a value and the reading of a
 * file that changes between lookups.
 */
#include "archive/IniFile.hpp"

#include "ArchiveTestSupport.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// One INI content with the corner cases of the definition files.
const std::string kContent = "; comment line\r\n"
                             "KEY=before any section\r\n"
                             "[Alpha]\r\n"
                             "Name=plain\r\n"
                             "  Padded   =   a value with blanks  \t\r\n"
                             "Semicolon=a;b ; c\r\n"
                             "Hash=x # not a comment\r\n"
                             "Quoted=\"quoted, with comma\"\r\n"
                             "Single='single'\r\n"
                             "Backslash=C:\\path\\n\r\n"
                             "Equals=a=b=c\r\n"
                             "Empty=\r\n"
                             "  ; Commented=yes\r\n"
                             "NoEquals\r\n"
                             "Twice=first\r\n"
                             "Twice=second\r\n"
                             "Dec=42\r\n"
                             "Neg=-7\r\n"
                             "HexC=0x1F\r\n"
                             "HexUpper=0X1f\r\n"
                             "HexDollar=$FF\r\n"
                             "NotNumber=12abc\r\n"
                             "Blank=   \r\n"
                             "[ beta ]\n"
                             "LfOnly=unix line\n"
                             "[ALPHA]\n"
                             "Late=second Alpha section\n";

// One lookup in kContent. When found is false the value is not compared, so its text has no
// effect.
struct StringCase {
    const char* section;
    const char* key;
    bool found;
    const char* value;
};

// Adds nothing but the parameter type; the content is a constant, so no set-up is needed.
class IniFindValue : public testing::TestWithParam<StringCase> {};

TEST_P(IniFindValue, FollowsTheDefinitionFileRules) {
    const StringCase& c = GetParam();
    // A start text that no case expects. With an empty string, the cases "Empty" and "Blank" would
    // pass even if FindValue reported success without writing a value.
    std::string value = "untouched";
    EXPECT_EQ(TIniFile::FindValue(kContent, c.section, c.key, value), c.found);
    if (c.found) {
        EXPECT_EQ(value, c.value);
    }
}

// Each row runs as its own test, numbered by its position, so a row inserted in the middle shifts
// the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFindValue,
    testing::Values(StringCase{"Alpha", "Name", true, "plain"},                    //
                    StringCase{"aLPHA", "nAME", true, "plain"},                    // names without case
                    StringCase{"Alpha", "Padded", true, "a value with blanks"},    // trimmed both sides
                    StringCase{"Alpha", "Semicolon", true, "a;b ; c"},             // no inline comment
                    StringCase{"Alpha", "Hash", true, "x # not a comment"},        //
                    StringCase{"Alpha", "Quoted", true, "\"quoted, with comma\""}, // quotes stay, no list
                    StringCase{"Alpha", "Single", true, "'single'"},               //
                    StringCase{"Alpha", "Backslash", true, "C:\\path\\n"},         // no escapes
                    StringCase{"Alpha", "Equals", true, "a=b=c"},                  // after the first "="
                    StringCase{"Alpha", "Empty", true, ""},                        //
                    StringCase{"Alpha", "Blank", true, ""},                        //
                    StringCase{"Alpha", "; Commented", false, ""},                 // comment lines
                    StringCase{"Alpha", "Commented", false, ""},                   //
                    StringCase{"Alpha", "NoEquals", false, ""},                    //
                    StringCase{"Alpha", "Twice", true, "first"},                   // first line wins
                    StringCase{"Alpha", "Late", false, ""},                        // only the first section
                    StringCase{"Alpha", "KEY", false, ""},                         // before any section
                    StringCase{"", "KEY", false, ""},                              //
                    StringCase{"beta", "lfonly", true, "unix line"},               // name trimmed, LF ends
                    StringCase{"Gamma", "Name", false, ""}));                      // missing section

// A value that is too long is still found and loses its end: 3000 characters shrink to the limit.
// Exactly 2047 must come through whole, which places the boundary; the literal there also notices
// a changed constant.
TEST(IniFile, CutsValuesAt2047Characters) {
    const std::string longValue(3000, 'v');
    std::string value;
    ASSERT_TRUE(TIniFile::FindValue("[S]\nK=" + longValue + "\n", "S", "K", value));
    EXPECT_EQ(value, std::string(kIniValueMaxLength, 'v'));
    ASSERT_TRUE(TIniFile::FindValue("[S]\nK=" + std::string(2047, 'w') + "\n", "S", "K", value));
    EXPECT_EQ(value.size(), 2047u);
}

// One call of ReadInteger, where def is the default handed in and expected the result.
struct IntegerCase {
    const char* key;
    int32_t def;
    int32_t expected;
};

// The cases just read the file, so one copy serves the whole suite.
class IniReadInteger : public testing::TestWithParam<IntegerCase> {
protected:
    // Runs once before the first case. The directory is a pointer so that it is created here and
    // removed in TearDownTestSuite, not at program start and end.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        path_ = dir_->Write("test.ini", kContent);
    }
    static void TearDownTestSuite() { delete dir_; }
    static test::TempDir* dir_;
    static std::string path_;
};
test::TempDir* IniReadInteger::dir_ = nullptr;
std::string IniReadInteger::path_;

TEST_P(IniReadInteger, ReadsDecimalAndHexAndFallsBackToTheDefault) {
    const IntegerCase& c = GetParam();
    // Asks for "alpha" while the file says [Alpha], so the lookup without case is covered here
    // too.
    EXPECT_EQ(TIniFile(path_).ReadInteger("alpha", c.key, c.def), c.expected) << c.key;
}

// Both 0x and $ introduce hex, so 0x1F is 31 and $FF is 255. "12abc" is not read as 12 but gives
// the default; its two rows with 0 and 5 show that the result follows the argument and is no fixed
// zero. A key that exists with an empty value falls back as well, here to 3.
INSTANTIATE_TEST_SUITE_P(Cases, IniReadInteger,
                         testing::Values(IntegerCase{"Dec", 0, 42}, IntegerCase{"Neg", 0, -7},
                                         IntegerCase{"HexC", 0, 31}, IntegerCase{"HexUpper", 0, 31},
                                         IntegerCase{"HexDollar", 0, 255}, IntegerCase{"NotNumber", 0, 0},
                                         IntegerCase{"NotNumber", 5, 5}, IntegerCase{"Name", 0, 0},
                                         IntegerCase{"Missing", 0, 0}, IntegerCase{"Missing", 9, 9},
                                         IntegerCase{"Empty", 3, 3}));

// One TIniFile object serves all three lookups, so a value kept from the first would show up as
// "old" in the second.
TEST(IniFile, ReadsTheFileAfreshAtEveryLookup) {
    test::TempDir dir;
    const std::string path = dir.Write("ARCHIV.DEF", "[S]\nK=old\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "K", "def"), "old");
    dir.Write("ARCHIV.DEF", "[S]\nK=new, edited\n");
    EXPECT_EQ(ini.ReadString("S", "K", "def"), "new, edited");
    std::filesystem::remove(path);
    EXPECT_EQ(ini.ReadString("S", "K", "def"), "def") << "a vanished file gives the defaults";
}

} // namespace
} // namespace vexa
