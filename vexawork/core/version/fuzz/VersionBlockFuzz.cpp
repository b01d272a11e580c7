// Version blocks are read from any file the user points the program at.
#include "version/FileInfo.hpp"
#include "version/VersionBlock.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto block = vexa::FindVersionBlock(bytes)) {
        const std::string code =
            vexa::CountryCodeFromTranslation(block->Query("\\VarFileInfo\\Translation").value_or(""));
        if (!code.empty()) (void)block->Query("\\StringFileInfo\\" + code + "\\FileVersion");
    }
    return 0;
}
