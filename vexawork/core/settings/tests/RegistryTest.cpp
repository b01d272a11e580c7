/*
 * Checks the key store that keeps registry keys as text files, from the bottom up. First come the
 * pure functions that map key paths to file names, parse integers and find or set a line in a
 * text. Then TRegistry opens, reads and writes real files below the fixture's temporary roots,
 * with faults and outside changes put in its way. The last test derives the roots from environment
 * variables, which it restores after each case.
 */
#include "settings/Registry.hpp"

#include "settings/ConfText.hpp"
#include "SettingsFixture.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vexa {
namespace {

namespace fs = std::filesystem;
using RegistryTest = testing::SettingsFixture;

// A leading backslash and the Software part, in either case, are dropped; the rest become
// directories and the last part gets ".conf". So the key Mirel is Mirel.conf, beside the directory
// Mirel that holds its subkeys.
TEST(RegistryKeys, MapKeyPathsToFilesAndRefuseEscapes) {
    EXPECT_EQ(TRegistry::KeyFileName("\\Software\\Mirel\\Paths"), "Mirel/Paths.conf");
    EXPECT_EQ(TRegistry::KeyFileName("\\Software\\Mirel\\VexaRead"), "Mirel/VexaRead.conf");
    EXPECT_EQ(TRegistry::KeyFileName("\\Software\\Mirel"), "Mirel.conf");
    EXPECT_EQ(TRegistry::KeyFileName("SOFTWARE\\Mirel"), "Mirel.conf");
    EXPECT_EQ(TRegistry::KeyFileName("Other\\Key"), "Other/Key.conf");
    // Refused are paths with nothing left after Software, with an empty, "." or ".." part, or with
    // a '/' inside a part. Each could otherwise name a file outside the root or no key at all.
    for (const char* bad :
         {"", "\\Software", "\\Software\\..\\x", "\\Software\\a\\\\b", "\\Software\\a/b", "\\Software\\.\\x"})
        EXPECT_FALSE(TRegistry::KeyFileName(bad).has_value()) << bad;
}

// Accepts numbers from -2147483648 to 4294967295 and keeps their low 32 bits as a signed value.
// Thus 4294967295 and 0xFFFFFFFF both give -1, while 4294967296 needs a 33rd bit and is refused.
TEST(RegistryIntegers, ReadDecimalAndHexAndRefuseOtherText) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"1031", 1031},
        {"-5", -5},
        {"0x409", 1033},
        {"0X7fffffff", 2147483647},
        {"0xFFFFFFFF", -1},
        {"4294967295", -1},
        {"-2147483648", INT32_MIN},
        {"4294967296", std::nullopt},
        {"0x100000000", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"0x-1", std::nullopt},
        {"+1", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRegistryInteger(c.text), c.value) << c.text;
}

TEST(ConfText, FindsValuesWithoutCaseAndSkipsComments) {
    const std::string text = "# ARCPATH=/commented\n; TEMPPATH=/also\r\n  arcpath = /data/arc  \r\n"
                             "junk line\nARCPATH=/second\nEMPTY=\n";
    // The commented line is passed over, blanks and the carriage return are trimmed, and the first
    // match wins over the later "/second".
    EXPECT_EQ(FindConfValue(text, "ARCPATH"), "/data/arc");
    EXPECT_EQ(FindConfValue(text, "TEMPPATH"), std::nullopt);
    // An empty value is present and gives ""; a name without a line gives nullopt.
    EXPECT_EQ(FindConfValue(text, "EMPTY"), "");
    EXPECT_EQ(FindConfValue(text, "junk line"), std::nullopt);
}

TEST(ConfText, SetReplacesTheFirstLineAndKeepsEverythingElse) {
    // The line takes the caller's spelling, COM for com, but keeps its own "\r\n" ending.
    EXPECT_EQ(SetConfValue("# note\r\ncom=ttyS0\r\nX=1\r\n", "COM", "ttyUSB0"),
              "# note\r\nCOM=ttyUSB0\r\nX=1\r\n");
    // The last line had no line break; one is added first, or the new setting would run into
    // "X=1".
    EXPECT_EQ(SetConfValue("X=1", "COM", "a"), "X=1\nCOM=a\n");
    EXPECT_EQ(SetConfValue("", "COM", ""), "COM=\n");
    // A line break in a value would start a second setting, and a leading blank would be trimmed
    // on reading, so neither could read back unchanged.
    EXPECT_FALSE(IsStorableConfValue("a\nB=evil"));
    EXPECT_FALSE(IsStorableConfValue(" padded"));
    EXPECT_FALSE(IsStorableConfName("#X"));
    EXPECT_FALSE(IsStorableConfName("A=B"));
    EXPECT_TRUE(IsStorableConfValue("/dev/ttyS0"));
}

// The three bytes are the UTF-8 byte order mark. Taken as part of the first name, they would hide
// the first setting of the file.
TEST(ConfText, AByteOrderMarkBelongsToNoNameAndSurvivesAWrite) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(FindConfValue(bom + "ARCPATH=/data/arc\r\n", "ARCPATH"), "/data/arc");
    EXPECT_EQ(SetConfValue(bom + "COM=ttyS0\n", "COM", "ttyS1"), bom + "COM=ttyS1\n");
    // Only at the very start: elsewhere the bytes are part of the line.
    EXPECT_EQ(FindConfValue("X=1\n" + bom + "COM=ttyS0\n", "COM"), std::nullopt);
}

// Why a key's file could not be opened, for each kind of fault.
TEST_F(RegistryTest, AFileThatCannotBeOpenedSaysWhy) {
    struct Case {
        const char* name;
        // Puts the fault in place; the rows that use WriteKey name the same file themselves and
        // ignore the argument.
        std::function<void(const std::string& path)> make;
        KeyFileFault::Kind kind;
        // The line at fault, counted from 1, or 0 where the fault concerns the file as a whole.
        size_t line;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, KeyFileFault::Kind::Missing, 0},
        {"directory", [](const std::string& path) { fs::create_directories(path); },
         KeyFileFault::Kind::NotAFile, 0},
        {"line over the limit",
         [this](const std::string&) {
             WriteKey(roots_.LocalMachine, "Mirel/Paths.conf",
                      "A=1\r\nB=2\r\n" + std::string(kMaxKeyFileLine + 1, 'x') + "\r\n");
         },
         KeyFileFault::Kind::LineTooLong, 3},
        {"too many lines",
         [this](const std::string&) {
             std::string text;
             // Adds comment lines of 1003 bytes until the text passes the size limit, so the total
             // size is at fault and not one line.
             while (text.size() <= kMaxKeyFileSize)
                 text += "# " + std::string(1000, '-') + "\n";
             WriteKey(roots_.LocalMachine, "Mirel/Paths.conf", text);
         },
         KeyFileFault::Kind::TooLarge, 0},
    };
    const std::string path = roots_.LocalMachine + "/Mirel/Paths.conf";
    for (const Case& c : cases) {
        // The row before may have left a directory under this name, which remove_all clears and
        // over which no file could be written.
        fs::remove_all(path);
        c.make(path);
        TRegistry reg(RegistryRoot::LocalMachine, roots_);
        EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Mirel\\Paths")) << c.name;
        EXPECT_EQ(reg.OpenFault().What, c.kind) << c.name;
        EXPECT_EQ(reg.OpenFault().Line, c.line) << c.name;
    }
    // A line just at the limit is still a settings line.
    WriteKey(roots_.LocalMachine, "Mirel/Paths.conf", "A=" + std::string(kMaxKeyFileLine - 2, 'x') + "\r\n");
    // "A=" and kMaxKeyFileLine - 2 more bytes make exactly the limit; the line ending is not
    // counted.
    TRegistry reg(RegistryRoot::LocalMachine, roots_);
    EXPECT_TRUE(reg.OpenKeyReadOnly("\\Software\\Mirel\\Paths"));
}

// A missing string reads as "", but a missing integer throws, as does a text that is no number.
// ValueExists tells whether the name is there, not whether its value can be parsed.
TEST_F(RegistryTest, ReadOnlyKeysReadTypedValuesAndRefuseWrites) {
    WriteKey(roots_.LocalMachine, "Mirel/VexaRead.conf", "TEMPFORMAT=7\nTEMPNOFORMAT=X\nBAD=seven\n");
    TRegistry reg(RegistryRoot::LocalMachine, roots_);
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Mirel\\Missing"));
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Mirel\\VexaRead"));
    EXPECT_EQ(reg.ReadInteger("tempformat"), 7);
    EXPECT_EQ(reg.ReadString("TEMPNOFORMAT"), "X");
    EXPECT_EQ(reg.ReadString("NOTTHERE"), "");
    EXPECT_TRUE(reg.ValueExists("BAD"));
    EXPECT_FALSE(reg.ValueExists("NOTTHERE"));
    try {
        reg.ReadInteger("BAD");
        ADD_FAILURE() << "a text is no number";
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Ungültiger Datentyp für 'BAD'");
    }
    EXPECT_THROW(reg.ReadInteger("NOTTHERE"), ERegistryException);
    EXPECT_THROW(reg.WriteString("TEMPNOFORMAT", "Y"), ERegistryException);
    reg.CloseKey();
    EXPECT_FALSE(reg.HasOpenKey());
    // The refused write must leave the file byte for byte as it was.
    EXPECT_EQ(ReadFile(roots_.LocalMachine + "/Mirel/VexaRead.conf"),
              "TEMPFORMAT=7\nTEMPNOFORMAT=X\nBAD=seven\n");
}

TEST_F(RegistryTest, OpenKeyCreatesTheKeyAndWritesReplaceTheFileWhole) {
    TRegistry reg(RegistryRoot::CurrentUser, roots_);
    // With false as second argument a missing key is not created and the open fails.
    EXPECT_FALSE(reg.OpenKey("\\Software\\Mirel\\VexaRead", false));
    ASSERT_TRUE(reg.OpenKey("\\Software\\Mirel\\VexaRead", true));
    reg.WriteString("COM", "ttyUSB0");
    reg.WriteInteger("LEVEL", -3);
    EXPECT_EQ(reg.ReadString("COM"), "ttyUSB0");
    EXPECT_EQ(reg.ReadInteger("LEVEL"), -3);
    EXPECT_THROW(reg.WriteString("COM", "a\nLEVEL=9"), ERegistryException);

    const std::string file = roots_.CurrentUser + "/Mirel/VexaRead.conf";
    // The refused value with a line break has left no trace: LEVEL is still -3, not 9.
    EXPECT_EQ(ReadFile(file), "COM=ttyUSB0\nLEVEL=-3\n");
    // No temporary file is left beside the settings.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(roots_.CurrentUser + "/Mirel"))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

// The user's key file is a symbolic link to a file with a comment and mode 0640, as when settings
// are kept in a separate directory.
TEST_F(RegistryTest, WritesKeepCommentsModeAndLinksAndValuesWrittenMeanwhile) {
    const std::string real = MakeDir("dotfiles") + "/VexaRead.conf";
    WriteKey(base_, "dotfiles/VexaRead.conf", "# kept\nCOM=ttyS0\n");
    ::chmod(real.c_str(), 0640);
    fs::create_directories(roots_.CurrentUser + "/Mirel");
    fs::create_symlink(real, roots_.CurrentUser + "/Mirel/VexaRead.conf");

    TRegistry reg(RegistryRoot::CurrentUser, roots_);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Mirel\\VexaRead", false));
    // Another instance adds a value after this one opened the key.
    WriteKey(base_, "dotfiles/VexaRead.conf", "# kept\nCOM=ttyS0\nOTHER=1\n");
    // The write must start from the file as it is now. Working from the text seen at opening would
    // lose OTHER=1.
    reg.WriteString("COM", "ttyS1");

    // Replacing the link itself by a new file would leave the real one unchanged, so both the link
    // and its target are checked.
    EXPECT_TRUE(fs::is_symlink(roots_.CurrentUser + "/Mirel/VexaRead.conf"));
    EXPECT_EQ(ReadFile(real), "# kept\nCOM=ttyS1\nOTHER=1\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(RegistryTest, UnusableRootGivesNoKeyInsteadOfAnError) {
    WriteKey(base_, "plainfile", "not a directory");
    RegistryRoots roots = roots_;
    roots.CurrentUser = base_ + "/plainfile";
    TRegistry reg(RegistryRoot::CurrentUser, roots);
    // Even with leave to create the key, a root that is a plain file gives false and no exception.
    EXPECT_FALSE(reg.OpenKey("\\Software\\Mirel", true));
    roots.CurrentUser.clear();
    TRegistry noHome(RegistryRoot::CurrentUser, roots);
    EXPECT_FALSE(noHome.OpenKeyReadOnly("\\Software\\Mirel"));
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    // The old value is copied before the change, since setenv may overwrite the text getenv points
    // to. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Empty means the variable was not set, so the destructor removes it again instead of setting
    // it to "".
    std::optional<std::string> old_;
};

// The first absolute entry of XDG_CONFIG_DIRS is the machine root, so "relative::/second" gives
// "/second". Unset or empty it gives /etc/xdg, and an unset or relative XDG_CONFIG_HOME gives
// .config below HOME.
TEST(RegistryRootsFromEnvironment, FollowTheXdgRules) {
    struct Case {
        const char* configDirs;
        const char* configHome;
        const char* home;
        const char* machine;
        const char* user;
    };
    const Case cases[] = {
        {nullptr, nullptr, "/home/anna", "/etc/xdg", "/home/anna/.config"},
        {"/opt/conf:/etc/xdg", "/tmp/cfg", "/home/anna", "/opt/conf", "/tmp/cfg"},
        {"relative::/second", "relative", "/home/bert", "/second", "/home/bert/.config"},
        {"", nullptr, "/h", "/etc/xdg", "/h/.config"},
    };
    for (const Case& c : cases) {
        ScopedEnv dirs("XDG_CONFIG_DIRS", c.configDirs);
        ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
        ScopedEnv home("HOME", c.home);
        const RegistryRoots roots = RegistryRoots::FromEnvironment();
        EXPECT_EQ(roots.LocalMachine, c.machine);
        EXPECT_EQ(roots.CurrentUser, c.user);
    }
}

} // namespace
} // namespace vexa
