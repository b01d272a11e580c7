// The progress window of an operation as one line of text: the label and
// the bar, as the window shows them (no percentage, since in the counting
// modes the bar only counts).
#pragma once

#include "host/OperationHost.hpp"

#include <string>

namespace vexa::cli {

// "<text> [#####-----]" within columns characters (counted as UTF-8
// characters; the text is cut to make room for the bar).
std::string ProgressLineText(const ProgressState& state, int columns);

} // namespace vexa::cli
