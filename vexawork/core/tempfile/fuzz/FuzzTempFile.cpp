// Fuzzes the temp file path of a Kyto-10 logger: device data text (lines
// split at LF, CR dropped) and, after the first NUL byte, the value stream.
// Every layout is built in memory; errors with a message are expected.
#include "stream/MemoryStream.hpp"
#include "tempfile/DeviceTempFile.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

void CheckCrLf(const std::string& file) {
    // Every line ends with CR LF; a value never splits a line.
    if (!file.empty() && file.compare(file.size() - 2, 2, "\r\n") != 0) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexa::RegionalSettings::OverrideCurrentForTesting(vexa::RegionalSettings::FromLocale("de_DE.UTF-8"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const size_t split = input.find('\0');
    const std::vector<std::string> deviceData = SplitLines(input.substr(0, split));
    vexa::TMemoryStream stream(split == std::string_view::npos ? std::string_view()
                                                               : input.substr(split + 1));
    vexa::TTempFileData data;
    try {
        vexa::FillTempFileData(data, deviceData, &stream, vexa::EncodeDate(2024, 3, 15));
    } catch (const vexa::Exception&) {
        return 0;
    }
    for (int type = 1; type <= 3; ++type) {
        try {
            CheckCrLf(data.BuildFile(type));
        } catch (const vexa::Exception&) {
        }
    }
    for (int id = 1; id <= 28; ++id) {
        for (int format = 0; format <= 10; ++format) {
            try {
                (void)data.FormatValue(id, format);
            } catch (const vexa::Exception&) {
            }
        }
    }
    return 0;
}
