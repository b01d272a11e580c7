/*
 * Checks how free file names are found and how they hold up when others write into the same
 * directory. GetUniqueNameTemp searches numbered TEMP names from a start number, while
 * GetUniqueNameArc joins two number sources into a stem and tries again when that stem is taken. A
 * name found free can be lost before it is linked, so WriteNewTempFile searches again after such a
 * loss. The race tests force that moment with the writer's fault hook, and the last test lets two
 * real processes compete.
 */
#include "files/UniqueNames.hpp"

#include "files/OutputFile.hpp"
#include "files/tests/TempDir.hpp"
#include "vexa/Tmpext_int.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vexa {
namespace {

using testing_support::TempDir;

// Builds the extension with NumToExt, so the tests fill directories with the same number texts as
// the code they check. The number is cut to 16 bits, which the callers' range of 0 to 999 never
// reaches.
std::string Ext(int number, char mode) {
    char buffer[TMPEXT_BUFFER_SIZE] = {};
    NumToExt(static_cast<uint16_t>(number), mode, buffer);
    return buffer;
}

// One search: the names already present, the number to begin with, the TempOption bits joined with
// |, and the name that must come out.
struct TempNameCase {
    const char* name;
    std::vector<std::string> existing; // files in the directory
    int32_t start;
    int32_t options;
    std::string expected;
};

class TempNameCases : public ::testing::TestWithParam<TempNameCase> {};

TEST_P(TempNameCases, FindsFirstFreeNumber) {
    const TempNameCase& c = GetParam();
    TempDir dir;
    for (const std::string& name : c.existing) {
        dir.Write(name, "x");
    }
    EXPECT_EQ(GetUniqueNameTemp(dir.Path(), c.start, c.options), c.expected);
}

using namespace TempOption;

// The number alone decides whether a name is free, whatever letter follows TEMP: TEMPZ.000 blocks
// 000 for TEMPX too. A start above the highest number of the mode begins again at 0, as 5000 does
// in decimal. In alphanumeric mode the digits have base 36, so 35 gives 00Z, and the highest
// number is 46656, which is 36 * 36 * 36 and gives the four characters 1000; 46657 wraps.
INSTANTIATE_TEST_SUITE_P(
    Names, TempNameCases,
    ::testing::Values(
        TempNameCase{"LetterXDecimal", {}, 0, LetterX | Decimal, "TEMPX.000"},
        TempNameCase{"NoLetter", {}, 0, NoLetter | Decimal, "TEMP.000"},
        TempNameCase{"ZWinsOverXAndHex", {"TEMP.000"}, 0, LetterZ | LetterX | Hex, "TEMPZ.001"},
        TempNameCase{"AlphaWinsOverHex", {}, 35, Hex | AlphaNumeric, "TEMP.00Z"},
        TempNameCase{"OtherLetterBlocks", {"TEMPZ.000"}, 0, LetterX, "TEMPX.001"},
        TempNameCase{"FirstGapIsTaken", {"TEMP.000", "TEMPX.001", "TEMP.003"}, 0, 0, "TEMP.002"},
        TempNameCase{"StartNumberSkipsLowerGaps", {"TEMP.005"}, 5, 0, "TEMP.006"},
        TempNameCase{"StartBeyondModeWrapsToZero", {}, 5000, Decimal, "TEMP.000"},
        TempNameCase{"HighestAlphaNumberIncluded", {}, 46656, AlphaNumeric, "TEMP.1000"},
        TempNameCase{"StartBeyondAlphaWraps", {}, 46657, AlphaNumeric, "TEMP.000"},
        TempNameCase{"HexAfterFFF", {}, 4095, Hex, "TEMP.FFF"},
        // Names are compared without case: a lower-case copy blocks.
        TempNameCase{"LowerCaseBlocks", {"temp.000", "Tempx.001"}, 0, 0, "TEMP.002"},
        TempNameCase{"LowerCaseAlphaExtensionBlocks", {"TEMP.00a"}, 10, AlphaNumeric, "TEMP.00B"},
        // The asterisk spans anything, dots included.
        TempNameCase{"WildcardSpansDots", {"TEMP.BAK.000", "TEMPold.001"}, 0, 0, "TEMP.002"},
        TempNameCase{"NotBeginningWithTempDoesNotBlock", {"XTEMP.000", "TEM.000"}, 0, 0, "TEMP.000"},
        TempNameCase{"OtherExtensionDoesNotBlock", {"TEMP.0001", "TEMP000", "TEMP.000X"}, 0, 0, "TEMP.000"},
        TempNameCase{"HiddenWriterNamesNeverBlock", {".vexa-part-0123456789abcdef"}, 0, 0, "TEMP.000"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// With 000 to 999 all taken, the decimal search has to raise instead of returning a used name. The
// same files block only those hex numbers that are written without letters, so the hex search
// passes 000 to 009 and stops at 10, written 00A.
TEST(TempName, FullDecimalRangeRaises) {
    TempDir dir;
    for (int n = 0; n <= 999; ++n) {
        dir.Write("TEMP." + Ext(n, 'N'), "");
    }
    try {
        GetUniqueNameTemp(dir.Path(), 0, Decimal);
        FAIL() << "no error";
    } catch (const ETempFile& e) {
        EXPECT_EQ(e.Message(), "Kein Platz mehr um temporäre Dateien anzulegen");
    }
    // Hex numbering still finds the names above 999 free.
    EXPECT_EQ(GetUniqueNameTemp(dir.Path(), 0, Hex), "TEMP.00A");
}

// The search runs from the start number to the end of the range and does not come back for lower
// numbers: 990 to 999 are taken, and 0 to 989 stay unused although they are free. Only a start
// beyond the range goes back to 0.
TEST(TempName, FullRangeFromStartNumberRaisesEvenWithLowerNumbersFree) {
    TempDir dir;
    for (int n = 990; n <= 999; ++n) {
        dir.Write("TEMPX." + Ext(n, 'N'), "");
    }
    EXPECT_THROW(GetUniqueNameTemp(dir.Path(), 990, 0), ETempFile);
}

TEST(TempName, DirectoryWithThatNameBlocks) {
    TempDir dir;
    // Any directory entry blocks its number, not just a regular file.
    std::filesystem::create_directory(dir.File("TEMP.000"));
    EXPECT_EQ(GetUniqueNameTemp(dir.Path(), 0, 0), "TEMP.001");
}

TEST(TempName, TrailingSlashMakesNoDifference) {
    TempDir dir;
    dir.Write("TEMP.000", "");
    EXPECT_EQ(GetUniqueNameTemp(dir.Path() + "/", 0, 0), "TEMP.001");
}

TEST(ArcName, TakenStemWithAnyAgExtensionIsTriedAgain) {
    TempDir dir;
    // Candidates in order: "1000" + "7" = "10007", then "1001" + "7" = "10017".
    dir.Write("10007.agx", "");
    // The first source must change between tries; a fixed 1000 would yield the taken stem 10007
    // again.
    uint32_t tick = 1000;
    const std::string name = GetUniqueNameArc(
        dir.Path(), [&] { return tick++; }, [] { return 7u; });
    EXPECT_EQ(name, "10017.AGR");
}

// Only the exact stem together with an extension beginning with AG blocks. The three files differ
// in extension, in a longer stem and in a prefix before the stem, so the first candidate is
// accepted.
TEST(ArcName, NonAgExtensionDoesNotBlock) {
    TempDir dir;
    dir.Write("10007.TXT", "");
    dir.Write("10007A.AGR", "");
    dir.Write(".vexa-part-10007.AGR", "");
    EXPECT_EQ(GetUniqueNameArc(
                  dir.Path(), [] { return 1000u; }, [] { return 7u; }),
              "10007.AGR");
}

// The two numbers are joined as text, not added. A short result is not padded: 123 and 5 give
// 1235.
TEST(ArcName, KeepsLastEightCharactersAndMayBeShorter) {
    TempDir dir;
    // "4294967295" and "99" give twelve digits; the last eight remain.
    EXPECT_EQ(GetUniqueNameArc(
                  dir.Path(), [] { return 4294967295u; }, [] { return 99u; }),
              "96729599.AGR");
    EXPECT_EQ(GetUniqueNameArc(
                  dir.Path(), [] { return 123u; }, [] { return 5u; }),
              "1235.AGR");
}

TEST(ArcName, RealSourcesGiveUpToEightDigits) {
    TempDir dir;
    const std::regex shape("[0-9]{1,8}\\.AGR");
    for (int i = 0; i < 20; ++i) {
        const std::string name = GetUniqueNameArc(dir.Path());
        ASSERT_TRUE(std::regex_match(name, shape)) << name;
        // Writing the file makes the name taken for the next round. A repeated name would make
        // this call throw, so the 20 files at the end stand for 20 different names.
        WriteFileAtomically(dir.Path(), name, "x");
    }
    EXPECT_EQ(dir.Names().size(), 20u);
}

// Another readout writing into the same directory takes the names the search
// found free, each just before our write links it.
struct TempRaceCase {
    const char* name;
    std::vector<std::string> takenInBetween; // one per write attempt
    int32_t options;
    std::string expected;
};

class TempWriteRace : public ::testing::TestWithParam<TempRaceCase> {
protected:
    // The hook refers to locals of the test body, which are gone by now; it must not survive into
    // another test's write.
    void TearDown() override { SetOutputFileFaultHookForTesting({}); }
};

TEST_P(TempWriteRace, TakesTheNextNumberInsteadOfFailing) {
    const TempRaceCase& c = GetParam();
    TempDir dir;
    size_t attempt = 0;
    SetOutputFileFaultHookForTesting([&](OutputFileStep step, const std::string&) {
        // Each attempt to link loses its name to the next entry of the list. Once the list is used
        // up the hook does nothing and the link succeeds, so two entries mean that the third
        // attempt wins.
        if (step == OutputFileStep::Link && attempt < c.takenInBetween.size()) {
            dir.Write(c.takenInBetween[attempt++], "other readout");
        }
        return 0;
    });
    // The directory is passed with a trailing slash, and the returned path must still contain just
    // one.
    EXPECT_EQ(WriteNewTempFile(dir.Path() + "/", 0, c.options, "ours"), dir.Path() + "/" + c.expected);
    EXPECT_EQ(dir.Read(c.expected), "ours");
    for (const std::string& taken : c.takenInBetween) {
        EXPECT_EQ(dir.Read(taken), "other readout") << taken;
    }
    // The one extra file is ours; every lost attempt must have removed its hidden file.
    EXPECT_EQ(dir.Names().size(), c.takenInBetween.size() + 1) << "no hidden file left";
}

INSTANTIATE_TEST_SUITE_P(
    Races, TempWriteRace,
    ::testing::Values(TempRaceCase{"NoRace", {}, 0, "TEMP.000"},
                      TempRaceCase{"OneNameTaken", {"TEMP.000"}, 0, "TEMP.001"},
                      TempRaceCase{"TwoInARow", {"TEMPX.000", "TEMPX.001"}, LetterX, "TEMPX.002"},
                      // The other readout jumped ahead: the search skips its names.
                      TempRaceCase{"OtherTookAHigherNumberToo", {"TEMP.000", "TEMP.001"}, Hex, "TEMP.002"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Numbers 000 to 998 are taken, so the search can offer only 999, and the hook takes that just
// before the link. The next search finds nothing, and the caller must see ETempFile, not the
// writer's error about an existing file.
TEST(TempWrite, RaisesWhenTheRaceTakesTheLastNumber) {
    TempDir dir;
    for (int n = 0; n < 999; ++n) {
        dir.Write("TEMP." + Ext(n, 'N'), "");
    }
    SetOutputFileFaultHookForTesting([&](OutputFileStep step, const std::string&) {
        if (step == OutputFileStep::Link) {
            dir.Write("TEMP.999", "other readout");
        }
        return 0;
    });
    EXPECT_THROW(WriteNewTempFile(dir.Path(), 0, Decimal, "ours"), ETempFile);
    // This test has no fixture to clear the hook, which refers to the local directory object.
    SetOutputFileFaultHookForTesting({});
    EXPECT_EQ(dir.Read("TEMP.999"), "other readout");
    EXPECT_EQ(dir.Names().size(), 1000u) << "no hidden file left";
}

// Two processes, as two readouts into one temp directory, each writing many
// files as fast as it can: every file lands under its own name.
TEST(TempWrite, TwoWritingProcessesNeverFailNorShareAName) {
    // Together 300 files, well inside the 1000 decimal numbers, so a failure cannot come from a
    // full range.
    constexpr int kWriters = 2;
    constexpr int kFilesEach = 150;
    TempDir dir;
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A failure in the child reaches the parent only through the exit code. Leaving by
            // _exit keeps the child from running the destructor of the shared directory.
            int status = 0;
            try {
                for (int i = 0; i < kFilesEach; ++i) {
                    WriteNewTempFile(dir.Path(), 0, Decimal,
                                     "writer " + std::to_string(writer) + " file " + std::to_string(i));
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    // Each file's text names its writer and its index, so 300 different texts show that no file
    // replaced another. The check on the TEMP. prefix also catches hidden files left behind.
    std::set<std::string> contents;
    for (const std::string& name : dir.Names()) {
        ASSERT_EQ(name.rfind("TEMP.", 0), 0u) << name;
        contents.insert(dir.Read(name));
    }
    EXPECT_EQ(dir.Names().size(), static_cast<size_t>(kWriters * kFilesEach));
    EXPECT_EQ(contents.size(), static_cast<size_t>(kWriters * kFilesEach)) << "a file was written twice";
}

} // namespace
} // namespace vexa
