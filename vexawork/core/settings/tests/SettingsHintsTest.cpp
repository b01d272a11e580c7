/*
 * Checks the texts that tell a user what is wrong with a configured directory and how to mend it.
 * DirectoryProblem returns such a text or nothing, and RequireWritableDirectory must throw in just
 * the cases where a text is returned. The last test checks the key file paths that such texts
 * name.
 */
#include "settings/SettingsHints.hpp"

#include "SettingsFixture.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

class SettingsHintsTest : public testing::SettingsFixture {};

TEST_F(SettingsHintsTest, DirectoryProblemsNameTheSettingTheFileAndTheFix) {
    const std::string keyFile = roots_.LocalMachine + "/Mirel/Paths.conf";
    struct Case {
        const char* name;
        std::string path;
        const char* problem; // nullptr: usable
        const char* remedy;
    };
    const std::string writable = MakeDir("arc");
    // Losing its write permission below makes this directory fail for an ordinary user; the mode
    // is put back at the end.
    const std::string readOnly = MakeDir("read-only");
    ::chmod(readOnly.c_str(), 0555);
    const std::string file = base_ + "/plain-file";
    WriteKey(base_, "plain-file", "x");
    const Case cases[] = {
        {"writable directory", writable, nullptr, nullptr},
        {"missing directory", base_ + "/missing", "existiert nicht", "chmod 2775 "},
        {"file instead of a directory", file, "ist kein Verzeichnis", "ARCPATH auf ein Verzeichnis setzen"},
        {"not writable", readOnly, "nicht beschreibbar", "chgrp dialout '"},
        {"not given", "", "ARCPATH ist nicht angegeben",
         "eine Zeile ARCPATH=<Verzeichnis der Archivdateien>"},
    };
    for (const Case& c : cases) {
        // The row is skipped by effective user, because that identity decides what may be written.
        if (c.problem != nullptr && std::string_view(c.problem) == "nicht beschreibbar" && ::geteuid() == 0)
            continue; // root passes every permission check
        const std::optional<std::string> problem = DirectoryProblem("ARCPATH", c.path, keyFile);
        if (c.problem == nullptr) {
            // The text after << is evaluated only when the check fails, so an empty optional is
            // not dereferenced.
            EXPECT_FALSE(problem) << c.name << ": " << *problem;
            EXPECT_NO_THROW(RequireWritableDirectory("ARCPATH", c.path, keyFile)) << c.name;
            continue;
        }
        // ASSERT ends the test here, since the following lines dereference the optional.
        ASSERT_TRUE(problem) << c.name;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << c.name << ": " << *problem;
        EXPECT_NE(problem->find(c.remedy), std::string::npos) << c.name << ": " << *problem;
        EXPECT_NE(problem->find(keyFile), std::string::npos) << c.name << ": " << *problem;
        EXPECT_THROW(RequireWritableDirectory("ARCPATH", c.path, keyFile), ESettingsDirectory) << c.name;
    }
    ::chmod(readOnly.c_str(), 0755);
}

TEST_F(SettingsHintsTest, KeyFilesLieBelowTheirRoot) {
    // Joins the chosen root with the key's relative file name; the file itself need not exist.
    EXPECT_EQ(KeyFilePath(roots_, RegistryRoot::LocalMachine, "\\Software\\Mirel\\Paths"),
              roots_.LocalMachine + "/Mirel/Paths.conf");
    EXPECT_EQ(KeyFilePath(roots_, RegistryRoot::CurrentUser, "\\Software\\Mirel"),
              roots_.CurrentUser + "/Mirel.conf");
}

} // namespace
} // namespace vexa
