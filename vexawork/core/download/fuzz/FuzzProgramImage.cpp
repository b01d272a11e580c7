// Feeds arbitrary bytes as a program file to the check that runs before a
// download: it must refuse or accept, never crash, and accept only what
// ends with the end record.
#include "binding/TextLines.hpp"
#include "download/DownloadError.hpp"
#include "download/ProgramImage.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = vexa::SplitTextLines(bytes);
    try {
        vexa::CheckProgramImage(lines, "/hex/FUZZ.HEX");
    } catch (const vexa::EDownloadError&) {
        return 0; // refused with a reason
    }
    if (lines.empty()) std::abort();
    for (const std::string& line : lines)
        if (line.empty() || line.front() != ':' || line.size() % 2 == 0) std::abort();
    const std::string& last = lines.back();
    if (last.size() != 11 || last.compare(7, 2, "01") != 0) std::abort();
    return 0;
}
