#include "download/ProgramFile.hpp"

#include "download/DownloadError.hpp"
#include "download/DownloadTransfer.hpp"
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
    std::string Write(const std::string& bytes) const {
        const std::string path = dir_.Path() + "/PROG.HEX";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    TempDir dir_;
};

TEST_F(ProgramFileTest, LinesKeepTheirBytesAndLoseOnlyTheBreaks) {
    EXPECT_EQ(LoadProgramFile(Write(":10000000\r\n\r\n  S1 x \tz\nletzte")),
              (Lines{":10000000", "", "  S1 x \tz", "letzte"}));
    EXPECT_EQ(LoadProgramFile(Write("")), Lines{});
}

TEST_F(ProgramFileTest, FileThatCannotBeOpenedNamesItself) {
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
    const DriverBinding unloaded;
    EXPECT_THROW(SendLine(unloaded, std::string(255, 'x')), EDownloadError);
    // A line that fits goes on to the driver, which is not loaded here.
    EXPECT_THROW(SendLine(unloaded, std::string(254, 'x')), std::logic_error);
}

} // namespace
} // namespace vexa::testing
