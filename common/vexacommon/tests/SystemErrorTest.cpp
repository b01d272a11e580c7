/*
 * Checks that the text for an errno value follows the locale set through SetSystemTextLocale and
 * not the locale of the process. That choice outlives a single test, so the fixture sets it back
 * to German after each case.
 */
#include "vexa/common/SystemError.hpp"

#include <cerrno>
#include <gtest/gtest.h>

namespace vexa {
namespace {

struct SystemTextCase {
    const char* Name;
    const char* Locale;
    int Error;
    const char* Expected;
};

class SystemErrorTextTest : public ::testing::TestWithParam<SystemTextCase> {
protected:
    // Without this reset the English or the unknown locale would stay in force, and
    // DefaultsToGerman could fail depending on the order of the tests.
    ~SystemErrorTextTest() override { SetSystemTextLocale("de_DE.UTF-8"); }
};

TEST_P(SystemErrorTextTest, FollowsTheChosenLanguage) {
    const SystemTextCase& c = GetParam();
    SetSystemTextLocale(c.Locale);
    EXPECT_EQ(SystemErrorText(c.Error), c.Expected);
}

// Name becomes the suffix of the test's name, so it must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Languages, SystemErrorTextTest,
    ::testing::Values(SystemTextCase{"GermanAccess", "de_DE.UTF-8", EACCES, "Keine Berechtigung"},
                      SystemTextCase{"GermanIo", "de_DE.UTF-8", EIO, "Eingabe-/Ausgabefehler"},
                      // Umlauts stay UTF-8 in a process whose own locale is "C".
                      SystemTextCase{"GermanUmlaut", "de_DE.UTF-8", EINVAL, "Das Argument ist ungültig"},
                      SystemTextCase{"EnglishAccess", "en_US.UTF-8", EACCES, "Permission denied"},
                      // An unknown locale falls back to the untranslated text.
                      SystemTextCase{"UnknownLocale", "xx_YY.UTF-8", ENOENT, "No such file or directory"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(SystemErrorText, DefaultsToGerman) {
    EXPECT_EQ(SystemErrorText(ENOENT), "Datei oder Verzeichnis nicht gefunden");
}

} // namespace
} // namespace vexa
