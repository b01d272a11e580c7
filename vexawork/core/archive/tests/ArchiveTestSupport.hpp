// Shared pieces of the archive tests: a real temporary directory, definition
// files written into it, a fixed clock and German regional settings.
#pragma once

#include "TestFiles.hpp"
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

class TempDir : public vexa::testsupport::TempDir {
public:
    std::string File(std::string_view name) const { return Path() + "/" + std::string(name); }

    std::string Write(std::string_view name, std::string_view content) const {
        const std::string path = File(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }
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
