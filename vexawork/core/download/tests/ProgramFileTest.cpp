/*
 * Covers the checks a program file passes before its lines may go to the driver: reading into
 * lines, the length limit and the Intel hex structure. Reading is tested with files in a temporary
 * directory, while the length and structure checks receive lines directly and use the path only in
 * their messages. Refusals are compared by their full text, because the line number and the reason
 * are part of what is promised. SendLine is tested for holding to the same length limit on its
 * own.
 */
#include "download/ProgramFile.hpp"

#include "download/DownloadError.hpp"
#include "download/DownloadTransfer.hpp"
#include "download/ProgramImage.hpp"
#include "SimulatorProcess.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

using Lines = std::vector<std::string>;
using vexa::testsupport::TempDir;

class ProgramFileTest : public ::testing::Test {
protected:
    // Uses one fixed name, so a second call in the same test replaces the earlier file.
    std::string Write(const std::string& bytes) const {
        const std::string path = dir_.Path() + "/PROG.HEX";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    TempDir dir_;
};

TEST_F(ProgramFileTest, LinesKeepTheirBytesAndLoseOnlyTheBreaks) {
    // Blank lines stay in the list, which keeps line numbers in later messages true to the file. A
    // last line without a break still counts, but an empty file gives no lines rather than one
    // empty line.
    EXPECT_EQ(LoadProgramFile(Write(":10000000\r\n\r\n  S1 x \tz\nletzte")),
              (Lines{":10000000", "", "  S1 x \tz", "letzte"}));
    EXPECT_EQ(LoadProgramFile(Write("")), Lines{});
}

TEST_F(ProgramFileTest, FileThatCannotBeOpenedNamesItself) {
    // Tries a missing file, a directory and an empty path. Linux lets a directory be opened for
    // reading and fails only at the read, yet the same message is expected.
    for (const std::string& path : {dir_.Path() + "/FEHLT.HEX", dir_.Path() + "/", std::string()}) {
        try {
            LoadProgramFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const EDownloadError& e) {
            EXPECT_EQ(e.Message(), "Datei " + path + " kann nicht geöffnet werden");
        }
    }
}

TEST_F(ProgramFileTest, LineOf254CharactersFitsAndLongerOnesAreRefusedByNumber) {
    const std::string path = dir_.Path() + "/PROG.HEX";
    EXPECT_NO_THROW(CheckProgramLines({"a", std::string(254, 'x'), ""}, path));
    try {
        CheckProgramLines({"a", std::string(254, 'x'), std::string(255, 'y'), std::string(300, 'z')}, path);
        ADD_FAILURE() << "a line of 255 characters was accepted";
    } catch (const EDownloadError& e) {
        EXPECT_EQ(e.Message(), "Zeile 3 der Programmdatei " + path +
                                   " ist länger als 254 Zeichen; es wurde nichts übertragen");
    }
}

TEST(SendLine, LineThatDoesNotFitTheBufferNeverReachesTheDriver) {
    // The exception type shows how far a line got. With 255 characters it is stopped by the length
    // check; with 254 it passes and fails only because the binding has no driver.
    const DriverBinding unloaded;
    int32_t written = 0;
    EXPECT_THROW(SendLine(unloaded, std::string(255, 'x'), written), EDownloadError);
    // A line that fits goes on to the driver, which is not loaded here.
    EXPECT_THROW(SendLine(unloaded, std::string(254, 'x'), written), std::logic_error);
}

// --- Intel hex records ----------------------------------------------------------

struct ImageCase {
    const char* Name;
    Lines Program;
    // Holds only the middle of the message; the test adds the fixed text around it.
    const char* Reason; // none: accepted
};

class ProgramImageTest : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ProgramImageTest, RefusesWithTheLineAndTheReason) {
    const ImageCase& c = GetParam();
    if (c.Reason == nullptr) {
        EXPECT_NO_THROW(CheckProgramImage(c.Program, "/hex/V2.HEX"));
        return;
    }
    try {
        CheckProgramImage(c.Program, "/hex/V2.HEX");
        ADD_FAILURE() << "accepted";
    } catch (const EDownloadError& e) {
        EXPECT_EQ(e.Message(),
                  std::string("Die Programmdatei /hex/V2.HEX ist keine gültige Intel-Hex-Datei: ") +
                      c.Reason + "; es wurde nichts übertragen");
    }
}

// A record is a colon followed by hex pairs for count, two address bytes, type, data and checksum,
// so at least five bytes; ":000000FF" has four. The checksum brings the byte sum to a multiple of
// 256: 04+01+02+03+04 is 0E, hence F2. The cases for count, type and address length carry matching
// checksums, so the named defect is the only one. Character positions count the colon as 1, which
// puts the "G" at 16.
INSTANTIATE_TEST_SUITE_P(
    Records, ProgramImageTest,
    ::testing::Values(
        ImageCase{"WholeFile",
                  {":020000040000FA", ":0400000001020304F2", ":0400000500000000F7", ":00000001FF"},
                  nullptr},
        ImageCase{"LowerCaseDigits", {":04000000010203aa4c", ":00000001ff"}, nullptr},
        ImageCase{"Empty", {}, "sie ist leer"},
        ImageCase{"BadDigit",
                  {":04000000010203G4F2", ":00000001FF"},
                  "Zeile 1: Zeichen 16 ('G') ist keine Hexadezimalziffer"},
        ImageCase{"TrailingBlank",
                  {":0400000001020304F2 ", ":00000001FF"},
                  "Zeile 1: Zeichen 20 (' ') ist keine Hexadezimalziffer"},
        ImageCase{"OddDigits",
                  {":0400000001020304F2", ":00000001F"},
                  "Zeile 2: ungerade Anzahl Hexadezimalziffern"},
        ImageCase{"TooShort", {":000000FF", ":00000001FF"}, "Zeile 1: zu kurz für einen Datensatz"},
        ImageCase{"CountMismatch",
                  {":0500000001020304F1", ":00000001FF"},
                  "Zeile 1: die Längenangabe 5 passt nicht zu den 4 Datenbytes"},
        ImageCase{"UnknownType", {":0000000AF6", ":00000001FF"}, "Zeile 1: unbekannter Satztyp 0A"},
        ImageCase{"AddressRecordOfWrongLength",
                  {":0100000400FB", ":00000001FF"},
                  "Zeile 1: Satztyp 04 muss 2 Datenbytes haben, nicht 1"},
        ImageCase{"LineAfterTheEnd",
                  {":00000001FF", ":0400000001020304F2"},
                  "Zeile 2 folgt auf den Endesatz in Zeile 1"},
        ImageCase{"EndMissing", {":0400000001020304F2"}, "der Endesatz (:00000001FF) fehlt nach Zeile 1"}),
    [](const ::testing::TestParamInfo<ImageCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace vexa::testing
