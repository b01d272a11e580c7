// Where the Vexa keeps each value inside its "D", "A" and "I" blocks.
//
// Deliberately the simulator's own reading of the layout, not the protocol
// driver's table: the simulator plays the device the driver is tested
// against, so a place the driver gets wrong must not be copied into the
// simulator, where every readout test would then agree with it. The test
// KeyTableAgreementTest holds the two readings together entry by entry.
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
