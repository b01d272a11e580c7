// libFuzzer target: an archive definition file and a decoded record, both
// from the input (separated by the first NUL byte), run through the whole
// archive file generation. Only the program's own exceptions may leave it.
#include "archive/ArchiveFile.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string MakeDefinitionPath() {
    std::string dir = (std::filesystem::temp_directory_path() / "vexa-fuzz-archivdef-XXXXXX").string();
    if (!mkdtemp(dir.data())) std::abort();
    static const std::string removeAtExit = dir;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removeAtExit, ignored);
    });
    return dir + "/ARCHIV.DEF";
}

vexa::TDateTime FixedNow() {
    return 37742.395972222;
} // 02.05.2003 09:30:12

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = MakeDefinitionPath();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    const std::string_view definition = input.substr(0, split);
    const std::string_view record =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(definition.data(), static_cast<std::streamsize>(definition.size()));
    }

    try {
        vexa::TArchivDef def(path);
        try {
            def.CheckDefinitions();
        } catch (const vexa::Exception&) {
            // A file the readout refuses is still converted: the conversion must cope.
        }
        def.SetClockForTesting(&FixedNow);
        def.FVexaKeysEnabled = true;
        (void)def.ExpandTemplate(record);
        const vexa::ArchiveFileSource source{
            {"1:180.0(345*m3)", "1:181.0(KYTO20)", "4:A01.0(0)", "4:A32.0(3)", "3:6.7(67)"},
            std::string(record),
            std::string(record),
            "345"};
        vexa::ArchiveFileBuilder builder(def, source);
        builder.AddRecord(record);
    } catch (const vexa::Exception&) {
        // Definition and format errors are the expected outcome of most inputs.
    }
    return 0;
}
