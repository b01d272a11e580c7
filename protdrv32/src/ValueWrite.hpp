// Protocol command 3: the text forms of the Vexa's writable values.
#pragma once

#include "TelegramLayer.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::prot {

struct ValueTelegram {
    char letter;
    std::string text;
};

// The letter and text for value index 0..6, or nothing when the index is
// unknown or the value cannot be converted.
std::optional<ValueTelegram> BuildValueTelegram(int32_t index, std::string_view value,
                                                const RegionalSettings& rs);

// 0, DRV_E_VALUE, or the result of the write exchange.
int32_t WriteDeviceValue(TelegramLayer& telegrams, int32_t index, std::string_view value);

} // namespace vexa::prot
