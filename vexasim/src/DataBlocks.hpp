// The fixed-layout blocks the Vexa answers to "D", "A" and "I", and the value
// writes that change its own block.
#pragma once

#include "Scenario.hpp"

#include <chrono>
#include <string_view>

namespace vexasim {

class VexaOwnData {
public:
    explicit VexaOwnData(VexaValues values);

    // The "D" block as it stands now: the table fields, then NUMBER6.
    Bytes Block() const;
    // A value write with its letter (E F G H X Y Z) and the text received.
    void ApplyWrite(char letter, std::string_view text);

private:
    std::string CurrentField(std::string_view name) const;

    VexaValues values_;
    std::chrono::steady_clock::time_point clockSetAt_;
};

// A Kyto-10 logger's "A" or "I" block from its field texts; unset bytes are 0.
Bytes Kyto10Block(const Kyto10Logger& logger, char letter);

// True for the letters that write one of the Vexa's own values.
bool IsValueWriteLetter(char letter);

} // namespace vexasim
