/*
 * Pins down how program files are offered and located, from the directory listing to the full path
 * of the chosen file. The table cases write description files into a temporary directory and
 * compare the complete list from FillFileList, including its order. The remaining tests work on
 * directory names and hand-made entries: ProgramFilePath joins a name to the directory or refuses
 * it, GetSelectedFile applies that to a selected index, and FindProgramFileEntry turns a text into
 * such an index.
 */
#include "download/ProgramFileList.hpp"

#include "download/DownloadError.hpp"
#include "SimulatorProcess.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vexa {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProgramFileEntry; elsewhere a failed comparison would not use it.
inline void PrintTo(const ProgramFileEntry& entry, std::ostream* os) {
    *os << "{\"" << entry.Description << "\", \"" << entry.FileName << "\", " << entry.DescriptionFile << "}";
}
} // namespace vexa

namespace vexa::testing {
namespace {

namespace fs = std::filesystem;
using vexa::testsupport::TempDir;

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct ListCase {
    // Becomes part of the test name, so it must be unique and use only letters, digits and
    // underscores.
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files; // name, content
    // description, program file name, description file name
    std::vector<std::vector<std::string>> Expected;
};

class FillFileListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(FillFileListTest, ListsTheFirstLineOfEveryDescriptionFile) {
    const ListCase& c = GetParam();
    TempDir dir;
    for (const auto& [name, content] : c.Files)
        WriteFile(dir.Path() + "/" + name, content);
    // Its name ends in .PDC, so only its being a directory can keep it out of the list.
    fs::create_directory(dir.Path() + "/ORDNER.PDC"); // a directory is no description file

    std::vector<ProgramFileEntry> expected;
    // Expected holds bare file names because the temporary directory is known only at run time;
    // the full path is put together here.
    for (const std::vector<std::string>& e : c.Expected)
        expected.push_back({e[0], e[1], dir.Path() + "/" + e[2]});
    EXPECT_EQ(FillFileList(dir.Path()), expected);
}

// Only the first comma splits a line: "Beschreibung,teil1,teil2.hex" gives the file name
// "teil1,teil2.hex". An empty file yields no entry, but a file starting with a line break yields
// one with two empty fields. Sorting ignores case, so b.pdc comes before B2.PDC, which plain byte
// order would reverse. In the Cp1252 case the literal is split after \xFC because the following
// "f" would otherwise be read as another hex digit of the escape.
const ListCase kListCases[] = {
    {"OneEntry",
     {{"PROG.PDC", "Zähler 1.2,ZAEHLER.HEX\r\nweitere Zeile,X.HEX\r\n"}},
     {{"Zähler 1.2", "ZAEHLER.HEX", "PROG.PDC"}}},
    {"MissingComma", {{"A.PDC", "Nur eine Beschreibung\r\n"}}, {{"Nur eine Beschreibung", "", "A.PDC"}}},
    {"ExtraCommasBelongToTheFileName",
     {{"A.PDC", "Beschreibung,teil1,teil2.hex"}},
     {{"Beschreibung", "teil1,teil2.hex", "A.PDC"}}},
    {"EmptyFileIsSkipped", {{"LEER.PDC", ""}, {"B.PDC", "B,b.hex\n"}}, {{"B", "b.hex", "B.PDC"}}},
    {"EmptyFirstLineCounts", {{"A.PDC", "\r\nZweite,zweite.hex\r\n"}}, {{"", "", "A.PDC"}}},
    {"LineFeedAndCarriageReturnEndTheLine",
     {{"A.PDC", "A,a.hex\nB,b.hex"}, {"B.PDC", "C,c.hex\rD"}},
     {{"A", "a.hex", "A.PDC"}, {"C", "c.hex", "B.PDC"}}},
    {"OtherFilesAreNotListed",
     {{"PROG.HEX", "X,y"},
      {"LIESMICH.TXT", "X,y"},
      {"PDC", "X,y"},
      {"A.PDC.BAK", "X,y"},
      {".PDC", "X,y"},
      {"P.PDC", "P,p.hex"}},
     {{"P", "p.hex", "P.PDC"}}},
    {"ExtensionInAnyCaseSortedByName",
     {{"c.Pdc", "C,c.hex"}, {"b.pdc", "B,b.hex"}, {"A.PDC", "A,a.hex"}, {"B2.PDC", "B2,b2.hex"}},
     {{"A", "a.hex", "A.PDC"}, {"B", "b.hex", "b.pdc"}, {"B2", "b2.hex", "B2.PDC"}, {"C", "c.hex", "c.Pdc"}}},
    {"Cp1252DescriptionIsShownAsUtf8",
     {{"A.PDC", "Pr\xFC"
                "fprogramm,p.hex"}},
     {{"Prüfprogramm", "p.hex", "A.PDC"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FillFileListTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& param) { return param.param.Name; });

TEST(FillFileList, DirectoryThatIsMissingOrEmptyGivesNoEntries) {
    TempDir dir;
    EXPECT_TRUE(FillFileList(dir.Path()).empty());
    EXPECT_TRUE(FillFileList(dir.Path() + "/fehlt").empty());
}

TEST(FillFileList, UnreadableDescriptionFileIsAnError) {
    // Root bypasses the permission bits, so removing them below would not make the file
    // unreadable.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string path = dir.Path() + "/GESPERRT.PDC";
    WriteFile(path, "A,a.hex");
    fs::permissions(path, fs::perms::none);
    try {
        FillFileList(dir.Path());
        // ADD_FAILURE records the failure without throwing, so the handler below sees only what
        // FillFileList throws.
        ADD_FAILURE() << "the unreadable file was passed over";
    } catch (const EDownloadError& e) {
        EXPECT_EQ(e.Message(), "Datei " + path + " kann nicht geöffnet werden");
    }
}

TEST(ProgramFilePath, NamesInsideTheDirectoryAreJoinedWithOneSeparator) {
    // Two dots are refused only as a whole path component, so "..prog.hex" and "prog..hex" pass.
    // The name is not normalised: "sub/./p.hex" keeps its dot, and an empty name gives "/hex/".
    for (const char* name : {"PROG.HEX", "sub/prog.hex", "..prog.hex", "prog..hex", "sub/./p.hex", ""})
        EXPECT_EQ(ProgramFilePath("/hex", name), std::string("/hex/") + name) << name;
    EXPECT_EQ(ProgramFilePath("/hex/", "PROG.HEX"), "/hex/PROG.HEX");
}

TEST(ProgramFilePath, RefusesNamesThatLeaveTheDirectory) {
    // "sub/.." leads back to the directory itself rather than above it and is refused all the
    // same.
    for (const char* name : {"/etc/passwd", "../prog.hex", "sub/../../prog.hex", "..", "sub/..", "//x"}) {
        try {
            ProgramFilePath("/hex", name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const EDownloadError& e) {
            EXPECT_EQ(e.Message(), std::string("Die Programmdatei '") + name +
                                       "' liegt nicht im Verzeichnis der Programmdateien '/hex'");
        }
    }
}

TEST(GetSelectedFile, FullPathOfTheSelectionOrEmptyWithoutOne) {
    const std::vector<ProgramFileEntry> entries = {{"A", "a.hex", "/hex/A.PDC"},
                                                   {"B", "../b.hex", "/hex/B.PDC"}};
    // Index 0 succeeds although the other entry has a bad name, since only the selected entry is
    // checked. Both -1 and 2, one past the end, count as no selection.
    EXPECT_EQ(GetSelectedFile("/hex", entries, 0), "/hex/a.hex");
    EXPECT_EQ(GetSelectedFile("/hex", entries, -1), "");
    EXPECT_EQ(GetSelectedFile("/hex", entries, 2), "");
    EXPECT_THROW(GetSelectedFile("/hex", entries, 1), EDownloadError);
}

TEST(FindProgramFileEntry, ByDescriptionFirstThenByDescriptionFileName) {
    const std::vector<ProgramFileEntry> entries = {{"Version 2", "v2.hex", "/hex/V1.PDC"},
                                                   {"V1", "v1.hex", "/hex/V2.pdc"},
                                                   {"Version 2", "x.hex", "/hex/X.PDC"}};
    // Two entries share this description and the first one wins.
    EXPECT_EQ(FindProgramFileEntry(entries, "Version 2"), 0);
    EXPECT_EQ(FindProgramFileEntry(entries, "V1"), 1); // the description wins over V1.PDC
    // File names match in any case, with or without the extension: "v2.PDC" finds V2.pdc and "x"
    // finds X.PDC. Descriptions must match exactly, so "version 2" finds nothing.
    EXPECT_EQ(FindProgramFileEntry(entries, "v2.PDC"), 1);
    EXPECT_EQ(FindProgramFileEntry(entries, "x"), 2);
    EXPECT_EQ(FindProgramFileEntry(entries, "version 2"), -1);
    EXPECT_EQ(FindProgramFileEntry(entries, "V3"), -1);
}

} // namespace
} // namespace vexa::testing
