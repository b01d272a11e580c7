// Where the Vexa keeps each value inside its "D", "A" and "I" blocks.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vexasim {

struct KeyField {
    std::string_view Name;
    char Letter;
    size_t Position;
    size_t Length;
};

std::span<const KeyField> VexaKeyTable();
std::span<const KeyField> Kyto10KeyTable();

// Block sizes: the bytes up to the end of the last field of the letter.
size_t BlockSize(std::span<const KeyField> table, char letter);
const KeyField* FindKey(std::span<const KeyField> table, std::string_view name);

} // namespace vexasim
