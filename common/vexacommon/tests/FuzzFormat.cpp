// Feeds arbitrary bytes as a format text: Format must either produce a text
// or raise EConvertError, never touch memory it does not own.
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    static const int anchor = 0;
    try {
        const std::string text =
            vexa::Format(format, {42, -7, 3.25, 1e300, "text", std::string_view("\0x", 2),
                                  static_cast<const void*>(&anchor)});
        // A width or precision can add at most 4096 characters per directive.
        if (text.size() > (size + 1) * (4096 + 400)) __builtin_trap();
    } catch (const vexa::EConvertError&) {
    }
    return 0;
}
