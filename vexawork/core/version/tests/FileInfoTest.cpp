/*
 * Tests the version code on three kinds of input: programs with an embedded block, files written
 * into a temporary directory, and bytes in memory. The file tests build well-formed frames with
 * Block and store them with Write. The parser test has its own builder, which takes the length and
 * the end separately so that either can be wrong.
 */
#include "version/FileInfo.hpp"

#include "settings/ProgramDir.hpp"
#include "TestFiles.hpp"
#include "version/Globals.hpp"
#include "version/VersionBlock.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vexa {
namespace {

// The project's name, version and description come from macros and the other texts are written out
// here, so both must agree with the block put into the test binary. Some values hold quotes, a
// backslash or a line break on purpose.
TEST(FileInfo, ReadsTheBlockEmbeddedInThisProgram) {
    const TFileVersionInfo& info = ProgramVersionInfo();
    EXPECT_EQ(info.ExecutableFile(), GetProgramFileName());
    EXPECT_EQ(info.CountryCode(), "040704E4");
    EXPECT_EQ(info.CompanyName(), "Mirel");
    EXPECT_EQ(info.FileDescription(), VEXA_TEST_PROJECT_DESCRIPTION);
    EXPECT_EQ(info.FileVersion(), VEXA_TEST_PROJECT_VERSION);
    EXPECT_EQ(info.ProductVersion(), VEXA_TEST_PROJECT_VERSION);
    EXPECT_EQ(info.ProductName(), VEXA_TEST_PROJECT_NAME);
    EXPECT_EQ(info.InternalName(), "test_version");
    EXPECT_EQ(info.OriginalFilename(), "test_version");
    EXPECT_EQ(info.LegalCopyright(), "© 2004 Mirel \"Messtechnik\"");
    EXPECT_EQ(info.LegalTradeMarks(), "Vexa\\Kyto??");
    EXPECT_EQ(info.Comments(), "Zeile eins\nZeile zwei");
}

// The fixture's code differs from the 040704E4 of the test program, so its values are looked up
// under a code read from its own block.
TEST(FileInfo, ReadsAnotherProgramsTranslationAndValues) {
    const TFileVersionInfo info(GetProgramDir() + "version_fixture");
    EXPECT_EQ(info.CountryCode(), "040904B0");
    EXPECT_EQ(info.FileDescription(), "Fixture");
    EXPECT_EQ(info.FileVersion(), "9.8.7");
    EXPECT_EQ(info.LegalTradeMarks(), "");
    EXPECT_EQ(info.OriginalFilename(), "version_fixture");

    // Starts with the test program's values, which the second file must replace.
    TFileVersionInfo reread(GetProgramFileName());
    reread.SetExecutableFile(GetProgramDir() + "version_fixture");
    EXPECT_EQ(reread.FileVersion(), "9.8.7") << "setting the file reads its block again";
}

// GoogleTest makes a new object of this class for each test, so each one gets its own temp_ and
// directory.
class FileInfoFilesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        // The stream is a temporary and closes at the end of this statement, so the bytes are
        // written out before a test reads the file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Writes the true size of the entries, lowest byte first. The caller must supply the final
    // zero as part of the entries.
    static std::string Block(std::string_view entries) {
        std::string block(kVersionBlockMarker);
        for (int shift = 0; shift < 32; shift += 8)
            block += static_cast<char>((entries.size() >> shift) & 0xFF);
        return block.append(entries).append(kVersionBlockEnd);
    }
    // Leaves out ExecutableFile, which keeps the path even when nothing could be read from it.
    static void ExpectEmpty(const TFileVersionInfo& info) {
        for (const std::string* value :
             {&info.CountryCode(), &info.CompanyName(), &info.FileDescription(), &info.FileVersion(),
              &info.InternalName(), &info.LegalCopyright(), &info.LegalTradeMarks(), &info.OriginalFilename(),
              &info.ProductName(), &info.ProductVersion(), &info.Comments()})
            EXPECT_EQ(*value, "");
    }

    // Must stay before dir_: members are initialised in the order of their declaration, and dir_
    // takes its path from this one.
    vexa::testsupport::TempDir temp_;
    std::string dir_ = temp_.Path();
};

// The cases leave the reader at different points: the first cannot be opened, the directory is no
// regular file, and the others are searched without yielding a usable block.
TEST_F(FileInfoFilesTest, FilesWithoutABlockGiveEmptyValues) {
    ExpectEmpty(TFileVersionInfo(dir_ + "/missing"));
    ExpectEmpty(TFileVersionInfo(dir_));
    ExpectEmpty(TFileVersionInfo("/bin/sh"));
    ExpectEmpty(TFileVersionInfo(Write("empty", "")));
    // The marker alone, as the reading code holds it, is no block.
    ExpectEmpty(TFileVersionInfo(Write("marker", std::string(kVersionBlockMarker) + "junk")));
    // A block without translation table: the values cannot be located.
    using namespace std::string_literals;
    // An octal escape ends after three digits, so "\0001.0" is a zero byte followed by "1.0". The
    // s suffix keeps the zeros inside the string.
    ExpectEmpty(
        TFileVersionInfo(Write("notrans", Block("\\StringFileInfo\\040704E4\\FileVersion\0001.0\0\0"s))));
}

TEST_F(FileInfoFilesTest, BlockBehindADecoyAndAcrossAPieceBoundaryIsFound) {
    using namespace std::string_literals;
    // The second entry differs from the queried path in case only and must be found. The third
    // stands under 040904E4, the second translation, and must not be.
    const std::string entries = "\\VarFileInfo\\Translation\0000407 04E4, 0409 04E4\0"
                                "\\stringfileinfo\\040704e4\\FILEVERSION\0002.5\0"
                                "\\StringFileInfo\\040904E4\\FileDescription\0English\0\0"s;
    // The marker starts 5 bytes before the 1 MiB piece ends.
    std::string bytes = std::string(kVersionBlockMarker) + "\x10\0\0\0"s;
    // The decoy claims 16 bytes of entries, but x bytes stand where its end should be, so it is
    // refused. Filling up to 1048571 bytes leaves 5 bytes of the real marker in the first piece
    // and 14 in the second.
    bytes.resize(1024 * 1024 - 5, 'x');
    const TFileVersionInfo info(Write("program", bytes + Block(entries) + "tail"));
    EXPECT_EQ(info.CountryCode(), "040704E4");
    EXPECT_EQ(info.FileVersion(), "2.5") << "value paths compare without case";
    EXPECT_EQ(info.FileDescription(), "") << "only the first translation counts";
}

TEST(VersionBlock, ParseRefusesDamagedBlocks) {
    using namespace std::string_literals;
    // Takes the length as an argument instead of measuring the entries, so a case can state a
    // wrong one.
    const auto block = [](std::string_view entries, uint32_t length, std::string_view end) {
        std::string bytes(kVersionBlockMarker);
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((length >> shift) & 0xFF);
        return bytes.append(entries).append(end);
    };
    const std::string good = "K\0V\0\0"s;
    // The entries are five bytes: K, zero, V, zero and the final zero.
    ASSERT_TRUE(ParseVersionBlock(block(good, 5, kVersionBlockEnd)));
    EXPECT_EQ(ParseVersionBlock(block(good, 5, kVersionBlockEnd))->Query("k"), "V");
    EXPECT_TRUE(ParseVersionBlock(block("\0"s, 1, kVersionBlockEnd))) << "a block may hold no entries";

    struct Case {
        const char* what;
        std::string bytes;
    };
    // Most cases change one thing in the good block. With length 6, 22 bytes are needed after the
    // header and only 21 are there; with length 4 the end is looked for one byte early. In "K\0\0"
    // the last zero closes an empty value, so the final zero is lacking.
    const Case cases[] = {
        {"length past the end", block(good, 6, kVersionBlockEnd)},
        {"length short", block(good, 4, kVersionBlockEnd)},
        {"length zero", block("", 0, kVersionBlockEnd)},
        {"huge length", block(good, 0xFFFFFFF0u, kVersionBlockEnd)},
        {"wrong end", block(good, 5, "\x7FVexaVersionEnx\0"s)},
        {"truncated end", block(good, 5, kVersionBlockEnd.substr(0, 10))},
        {"value without zero", block("K\0V"s, 3, kVersionBlockEnd)},
        {"key without value", block("K\0\0"s, 3, kVersionBlockEnd)},
        {"no final zero", block("K\0V\0"s, 4, kVersionBlockEnd)},
        {"data after final zero", block("K\0V\0\0X"s, 6, kVersionBlockEnd)},
        {"header only", std::string(kVersionBlockMarker) + "\x05\0"s},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseVersionBlock(c.bytes)) << c.what;
}

// Short numbers are padded and put in upper case, so 409 and 4b0 give 040904B0. An empty first
// entry gives an empty code; the second entry does not step in for it.
TEST(VersionBlock, CountryCodeComesFromTheFirstTranslation) {
    EXPECT_EQ(CountryCodeFromTranslation("0407 04E4"), "040704E4");
    EXPECT_EQ(CountryCodeFromTranslation(" 409\t4b0 , 0407 04E4"), "040904B0");
    for (const char* bad : {"", "0407", "040704E4", "0407 04E4X", "10407 04E4", "zz 04E4", ", 0407 04E4"})
        EXPECT_EQ(CountryCodeFromTranslation(bad), "") << bad;
}

} // namespace
} // namespace vexa
