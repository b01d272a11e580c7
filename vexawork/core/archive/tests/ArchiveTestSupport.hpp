// Shared pieces of the archive tests: a real temporary directory, definition
// files written into it, a fixed clock and German regional settings.
#pragma once

#include "vexa/common/DateTime.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace vexa::test {

class TTempDir {
public:
    TTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-archive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

    std::string Write(std::string_view name, std::string_view content) const {
        const std::string path = File(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }

private:
    std::string path_;
};

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 02.05.2003 09:30:12, the moment of every archive type selection in the tests.
inline TDateTime FixedNow() {
    return EncodeDate(2003, 5, 2) + EncodeTime(9, 30, 12, 0);
}

inline void UseGermanSettings() {
    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
}

} // namespace vexa::test
