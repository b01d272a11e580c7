// Settings files are edited by hand. Whatever a file holds, a value that is
// written must read back unchanged and the other values must stay.
#include "settings/ConfText.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Input: name \x01 value \x01 file text.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t first = input.find('\x01');
    const size_t second = first == std::string_view::npos ? first : input.find('\x01', first + 1);
    if (second == std::string_view::npos) return 0;
    const std::string_view name = input.substr(0, first);
    const std::string_view value = input.substr(first + 1, second - first - 1);
    const std::string_view text = input.substr(second + 1);

    (void)vexa::FindConfValue(text, "COM");
    if (!vexa::IsStorableConfName(name) || !vexa::IsStorableConfValue(value)) return 0;
    const std::string updated = vexa::SetConfValue(text, name, value);
    if (vexa::FindConfValue(updated, name) != std::string(value)) std::abort();
    // A different name keeps its value (names compare without case).
    const std::string other = std::string(name) + "_other";
    if (vexa::FindConfValue(updated, other) != vexa::FindConfValue(text, other)) std::abort();
    return 0;
}
