/*
 * Checks that the program directory is an absolute path ending in '/' that holds the running test
 * binary, and that the path helper adds a slash only where none stands.
 */
#include "settings/ProgramDir.hpp"

#include "settings/Paths.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(ProgramDir, IsTheDirectoryOfThisTestProgramWithATrailingSlash) {
    const std::string dir = GetProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dir + "test_settings"));
    EXPECT_EQ(GetProgramFileName(), dir + "test_settings");
}

TEST(Paths, TrailingDelimiterIsAddedOnlyWhereMissing) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/var/log"), "/var/log/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/var/log/"), "/var/log/");
    // Only '/' counts as a delimiter, so the backslash stays and a slash follows it.
    EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\LOG\\"), "C:\\LOG\\/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "/");
}

} // namespace
} // namespace vexa
