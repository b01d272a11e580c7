/*
 * Checks how ReadRegData turns the key files below a machine root and a user root into one
 * AppSettings. A bad ARCPATH, TEMPPATH or HEXPATH only hides an action, a missing or empty LOGPATH
 * or a missing Paths key throws ERegistryException, and the optional values fall back to defaults.
 * The fixture makes real directories for the paths; a test then writes key files and reads them
 * through ReadWithPaths or ReadRegData. Key files stay in place between reads, so the tests that
 * loop over cases remove them first.
 */
#include "settings/RegData.hpp"

#include "EnglishCatalogue.hpp"
#include "GermanText.hpp"
#include "settings/SettingsHints.hpp"
#include "SettingsFixture.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace vexa {
namespace {

// A complete, valid set of settings, from which each case takes something
// away or spoils one value.
class RegDataTest : public testing::SettingsFixture {
protected:
    // The base SetUp has to run first: it fills base_, from which MakeDir and log_ build their
    // paths. The log directory is named but not created, so a valid case also shows that its
    // absence is accepted.
    void SetUp() override {
        SettingsFixture::SetUp();
        arc_ = MakeDir("arc");
        temp_ = MakeDir("temp");
        hex_ = MakeDir("hex");
        log_ = base_ + "/log-not-checked";
    }
    std::string ValidPaths() const {
        return "ARCPATH=" + arc_ + "\nTEMPPATH=" + temp_ + "\nLOGPATH=" + log_ + "\nHEXPATH=" + hex_ + "\n";
    }
    // Replaces Paths.conf whole, then reads all settings. Other key files that the test wrote
    // before take part in the same read.
    AppSettings ReadWithPaths(const std::string& pathsConf) {
        WriteKey(roots_.LocalMachine, "Mirel/Paths.conf", pathsConf);
        return ReadRegData(roots_);
    }

    // Here temp_ is the path given as TEMPPATH. It hides the TempDir member of the same name in
    // SettingsFixture, which the base SetUp still uses.
    std::string arc_, temp_, hex_, log_;
};

// TEMPFORMAT and COM stand in both roots with different values, so a read from the wrong root
// shows: 0x12 (18) must win over the user's 99, and ttyUSB0 over ttyMachine.
TEST_F(RegDataTest, CompleteSettingsAreReadFromBothRoots) {
    WriteKey(roots_.LocalMachine, "Mirel/VexaRead.conf", "TEMPFORMAT=0x12\nTEMPNOFORMAT=Z\nCOM=ttyMachine\n");
    WriteKey(roots_.CurrentUser, "Mirel.conf", "LANGID=1033\n");
    WriteKey(roots_.CurrentUser, "Mirel/VexaRead.conf", "COM=ttyUSB0\nTEMPFORMAT=99\n");
    const AppSettings s = ReadWithPaths(ValidPaths());
    EXPECT_EQ(s.ArcPath, arc_);
    EXPECT_EQ(s.TempPath, temp_);
    EXPECT_EQ(s.LogPath, log_) << "the log directory is not tested at start";
    EXPECT_EQ(s.HexPath, hex_);
    EXPECT_EQ(s.TempFormat, 0x12) << "TEMPFORMAT comes from the local machine only";
    EXPECT_EQ(s.TempNoFormat, "Z");
    EXPECT_EQ(s.LangId, 1033);
    EXPECT_EQ(s.ComPort, "ttyUSB0") << "COM comes from the current user only";
    EXPECT_FALSE(s.Hidden.ActReadout);
    EXPECT_FALSE(s.Hidden.ActProgDL);
}

// One row of the path table: which line of Paths.conf is spoilt, and which action and path texts
// must result.
struct PathCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters and
    // digits.
    const char* name;
    // Replaces the line of one value ("" removes it); %s marks the valid value.
    const char* value;
    // The whole line without its line break. It need not set the value at all, as "#ARCPATH=/"
    // shows.
    const char* line;
    bool readoutHidden;
    bool progDLHidden;
    // Expected ArcPath/TempPath afterwards: "valid", "" or the line's text.
    const char* arcPath;
    // Keeps the text of an unusable directory; only a missing or empty entry gives "".
    const char* tempPath;
};

class RegDataPathTest : public RegDataTest, public ::testing::WithParamInterface<PathCase> {};

// Builds Paths.conf from the valid lines with one of them swapped or left out, so that a hidden
// action can be traced to that single line.
TEST_P(RegDataPathTest, BadPathsHideTheActionThatNeedsThem) {
    const PathCase& c = GetParam();
    std::string conf;
    for (const auto& [name, valid] : {std::pair{"ARCPATH", arc_}, std::pair{"TEMPPATH", temp_},
                                      std::pair{"LOGPATH", log_}, std::pair{"HEXPATH", hex_}}) {
        // The std::string makes this a comparison of text; two char pointers would compare
        // addresses.
        if (c.value == std::string(name)) {
            if (*c.line != '\0') conf += std::string(c.line) + "\n";
        } else {
            conf += std::string(name) + "=" + valid + "\n";
        }
    }
    const AppSettings s = ReadWithPaths(conf);
    EXPECT_EQ(s.Hidden.ActReadout, c.readoutHidden);
    EXPECT_EQ(s.Hidden.ActProgDL, c.progDLHidden);
    // The table cannot hold the valid paths, since they lie in a temporary directory known only at
    // run time. The word "valid" stands for them, and other text is taken literally.
    auto expected = [&](const char* what, const std::string& valid) -> std::string {
        if (std::string(what) == "valid") return valid;
        return what;
    };
    EXPECT_EQ(s.ArcPath, expected(c.arcPath, arc_));
    EXPECT_EQ(s.TempPath, expected(c.tempPath, temp_));
    EXPECT_EQ(s.LogPath, log_) << "the log path is read after a failed step A";
}

// ARCPATH and TEMPPATH rows hide the readout alone, HEXPATH rows the download alone. For example,
// ArcNoDirectory hides the readout and still keeps "/nonexistent/arc" in ArcPath, while
// CommentedOut counts as missing and leaves it empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, RegDataPathTest,
    ::testing::Values(PathCase{"ArcMissing", "ARCPATH", "", true, false, "", "valid"},
                      PathCase{"ArcEmpty", "ARCPATH", "ARCPATH=", true, false, "", "valid"},
                      PathCase{"ArcNoDirectory", "ARCPATH", "ARCPATH=/nonexistent/arc", true, false,
                               "/nonexistent/arc", "valid"},
                      PathCase{"TempMissing", "TEMPPATH", "", true, false, "valid", ""},
                      PathCase{"TempNoDirectory", "TEMPPATH", "TEMPPATH=/nonexistent/temp", true, false,
                               "valid", "/nonexistent/temp"},
                      PathCase{"HexMissing", "HEXPATH", "", false, true, "valid", "valid"},
                      PathCase{"HexEmpty", "HEXPATH", "HEXPATH=", false, true, "valid", "valid"},
                      PathCase{"HexNoDirectory", "HEXPATH", "HEXPATH=/nonexistent/hex", false, true, "valid",
                               "valid"},
                      PathCase{"CommentedOut", "ARCPATH", "#ARCPATH=/", true, false, "", "valid"}),
    [](const ::testing::TestParamInfo<PathCase>& row) { return std::string(row.param.name); });

TEST_F(RegDataTest, HexPathThatIsAFileHidesTheDownloadButKeepsItsText) {
    WriteKey(base_, "hexfile", "x");
    std::string conf = ValidPaths();
    // The 8 is the length of "HEXPATH=", so the replacement starts at the value and covers just
    // the old path.
    conf.replace(conf.find("HEXPATH=") + 8, hex_.size(), base_ + "/hexfile");
    const AppSettings s = ReadWithPaths(conf);
    EXPECT_TRUE(s.Hidden.ActProgDL);
    EXPECT_EQ(s.HexPath, base_ + "/hexfile");
}

// Only the start of the message is compared exactly; the file name and the remedy may stand
// anywhere after it.
TEST_F(RegDataTest, FatalErrorsKeepTheSystemsTextAndNameTheFileAndTheFix) {
    struct Case {
        std::optional<std::string> pathsConf; // nothing: no key at all
        const char* message;                  // the system's text, in front
        const char* remedy;                   // what to put where
    };
    // The last row lacks ARCPATH, TEMPPATH and HEXPATH as well, yet the error names LOGPATH: the
    // other three are not fatal.
    const Case cases[] = {
        {std::nullopt, "ReadRegData: Fehler beim Öffnen des Schlüssels '\\Software\\Mirel\\Paths'",
         "ARCPATH=, TEMPPATH=, LOGPATH= und HEXPATH="},
        {"ARCPATH=" + arc_ + "\nTEMPPATH=" + temp_ + "\nHEXPATH=" + hex_ + "\n",
         "ReadRegData: Falsche oder fehlende Angabe für 'LOGPATH'",
         "eine Zeile LOGPATH=<Verzeichnis des Tagesprotokolls> eintragen"},
        {"LOGPATH=\n", "ReadRegData: Falsche oder fehlende Angabe für 'LOGPATH'", "LOGPATH=<"},
    };
    const std::string pathsFile = roots_.LocalMachine + "/Mirel/Paths.conf";
    for (const Case& c : cases) {
        // Without this the file of an earlier row would remain, and a row without a key would not
        // test a missing one.
        std::filesystem::remove_all(roots_.LocalMachine + "/Mirel");
        if (c.pathsConf) WriteKey(roots_.LocalMachine, "Mirel/Paths.conf", *c.pathsConf);
        try {
            ReadRegData(roots_);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const ERegistryException& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with(c.message)) << message;
            EXPECT_NE(message.find(pathsFile), std::string::npos) << message;
            EXPECT_NE(message.find(c.remedy), std::string::npos) << message;
            EXPECT_EQ(InitErrorText(message),
                      std::string("Fehler beim Initialisieren des Programms: '") + message + "'");
        }
    }
}

// The defaults are 0 for TEMPFORMAT and LANGID, "N" for TEMPNOFORMAT and "" for COM. They apply
// alike to a missing key, a missing value and an empty value.
TEST_F(RegDataTest, OptionalValuesFallBackToTheirDefaults) {
    struct Case {
        const char* vexaReadMachine; // nullptr: no key
        const char* mirelUser;
        const char* vexaReadUser;
        int32_t tempFormat;
        const char* tempNoFormat;
        int32_t langId;
        const char* comPort;
    };
    // Hexadecimal text is a number too: 0x407 is 4 * 256 + 7 = 1031. In the last row the key files
    // exist but hold nothing, which must give the same result as no files.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, 0, "N", 0, ""},
        {"TEMPNOFORMAT=\n", "LANGID=\n", "COM=\n", 0, "N", 0, ""},
        // A number stored as text is a value of the wrong type: 0, no error.
        {"TEMPFORMAT=zwei\nTEMPNOFORMAT=X\n", "LANGID=deutsch\n", "COM=ttyS0\n", 0, "X", 0, "ttyS0"},
        {"TEMPFORMAT=2\n", "LANGID=0x407\n", "COM=/tmp/vexa-link\n", 2, "N", 1031, "/tmp/vexa-link"},
        {"", "", "", 0, "N", 0, ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(roots_.LocalMachine + "/Mirel");
        std::filesystem::remove_all(roots_.CurrentUser);
        // The user root itself was removed with its keys and is made anew; below the machine root
        // only Mirel goes, and WriteKey creates that again.
        std::filesystem::create_directories(roots_.CurrentUser);
        if (c.vexaReadMachine) WriteKey(roots_.LocalMachine, "Mirel/VexaRead.conf", c.vexaReadMachine);
        if (c.mirelUser) WriteKey(roots_.CurrentUser, "Mirel.conf", c.mirelUser);
        if (c.vexaReadUser) WriteKey(roots_.CurrentUser, "Mirel/VexaRead.conf", c.vexaReadUser);
        const AppSettings s = ReadWithPaths(ValidPaths());
        EXPECT_EQ(s.TempFormat, c.tempFormat);
        EXPECT_EQ(s.TempNoFormat, c.tempNoFormat);
        EXPECT_EQ(s.LangId, c.langId);
        EXPECT_EQ(s.ComPort, c.comPort);
    }
}

TEST_F(RegDataTest, ComAndLangIdAreWrittenUnderTheCurrentUserOnly) {
    // ReadRegData throws without a LOGPATH, so valid paths must be there before the first read.
    WriteKey(roots_.LocalMachine, "Mirel/Paths.conf", ValidPaths());
    EXPECT_EQ(ReadRegData(roots_).ComPort, "");

    WriteComSetting("ttyUSB1", roots_);
    WriteLangIdSetting(1033, roots_);
    AppSettings s = ReadRegData(roots_);
    EXPECT_EQ(s.ComPort, "ttyUSB1");
    EXPECT_EQ(s.LangId, 1033);
    // The exact file text shows that each write creates its key file with one line and adds
    // nothing else.
    EXPECT_EQ(ReadFile(roots_.CurrentUser + "/Mirel/VexaRead.conf"), "COM=ttyUSB1\n");
    EXPECT_EQ(ReadFile(roots_.CurrentUser + "/Mirel.conf"), "LANGID=1033\n");
    EXPECT_FALSE(std::filesystem::exists(roots_.LocalMachine + "/Mirel/VexaRead.conf"));

    // An empty choice is stored too; the start-up check then asks again.
    WriteComSetting("", roots_);
    // A stored empty value and a missing one look the same to the reader, so ComPort is "" in both
    // cases.
    EXPECT_EQ(ReadRegData(roots_).ComPort, "");
}

// A plain file serves as the user root. No directory can be made below it, even by root, so the
// failure does not depend on who runs the test.
TEST_F(RegDataTest, AFailedWriteIsReported) {
    WriteKey(base_, "plainfile", "x");
    RegistryRoots roots = roots_;
    roots.CurrentUser = base_ + "/plainfile";
    try {
        WriteComSetting("ttyS0", roots);
        ADD_FAILURE() << "the key cannot be created below a plain file";
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Erstellen des Schlüssels '\\Software\\Mirel\\VexaRead'");
    }
    // LANGID lies in another key than COM, so its write is checked separately for the same
    // failure.
    EXPECT_THROW(WriteLangIdSetting(1031, roots), ERegistryException);
}

// Compares whole messages, not parts as the German test does, so that a fragment left untranslated
// shows up.
TEST_F(RegDataTest, EnglishUsersReadTheSettingsFaultsAndTheirRemediesInEnglish) {
    const testsupport::EnglishCatalogue english;
    const std::string pathsFile = roots_.LocalMachine + "/Mirel/Paths.conf";
    struct Case {
        std::optional<std::string> pathsConf; // nothing: no key at all
        std::string message;
    };
    const Case cases[] = {
        {std::nullopt, "Error initialising the program: 'ReadRegData: error opening the key "
                       "'\\Software\\Mirel\\Paths' (file " +
                           pathsFile +
                           " is missing; remedy: install the package vexawork or create the "
                           "file with the lines "
                           "ARCPATH=, TEMPPATH=, LOGPATH= and HEXPATH=, each with a directory)'"},
        {"ARCPATH=" + arc_ + "\nTEMPPATH=" + temp_ + "\nHEXPATH=" + hex_ + "\n",
         "Error initialising the program: 'ReadRegData: wrong or missing setting for 'LOGPATH' (in " +
             pathsFile + "; remedy: add a line LOGPATH=<directory of the daily log>)'"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(roots_.LocalMachine + "/Mirel");
        if (c.pathsConf) WriteKey(roots_.LocalMachine, "Mirel/Paths.conf", *c.pathsConf);
        try {
            ReadRegData(roots_);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const ERegistryException& e) {
            const std::string text = InitErrorText(e.what());
            EXPECT_EQ(text, c.message);
            // Names the German words found, which makes a failure easier to read than the full
            // comparison above.
            EXPECT_EQ(testsupport::GermanWordsIn(text), std::vector<std::string>{}) << text;
        }
    }
    // A missing ARCPATH directory does not make ReadRegData throw, so its text is taken from
    // DirectoryProblem directly. The path stands in single quotes in each command, ready for a
    // shell.
    const std::string missing = base_ + "/missing";
    EXPECT_EQ(
        DirectoryProblem("ARCPATH", missing, pathsFile),
        "Directory '" + missing + "' (ARCPATH in " + pathsFile +
            ") does not exist; remedy: create it and give the group dialout write permission (mkdir -p '" +
            missing + "' && chgrp dialout '" + missing + "' && chmod 2775 '" + missing +
            "') or set ARCPATH to an existing directory");
}

} // namespace
} // namespace vexa
