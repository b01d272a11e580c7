// A temporary pair of registry roots and directories for the settings.
#pragma once

#include "settings/Registry.hpp"
#include "TestFiles.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace vexa::testing {

// Base for tests that need key files on disk. SetUp creates both roots empty below one temporary
// directory, so no test touches the real settings.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = temp_.Path();
        roots_.LocalMachine = base_ + "/machine";
        roots_.CurrentUser = base_ + "/user";
        std::filesystem::create_directories(roots_.LocalMachine);
        std::filesystem::create_directories(roots_.CurrentUser);
    }

    // Writes a key file below a root ("Mirel/Paths.conf").
    void WriteKey(const std::string& root, const std::string& relative, const std::string& text) {
        // Missing parent directories are made first, and an existing file is replaced whole.
        const std::filesystem::path path = std::filesystem::path(root) / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps "\r\n" as given. The unnamed stream closes at the end of the
        // statement, so the text can be read at once.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& path) {
        // A file that cannot be opened reads as "", the same as an empty one.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string MakeDir(const std::string& name) {
        const std::string path = base_ + "/" + name;
        std::filesystem::create_directories(path);
        return path;
    }

    vexa::testsupport::TempDir temp_;
    std::string base_;
    RegistryRoots roots_;
};

} // namespace vexa::testing
