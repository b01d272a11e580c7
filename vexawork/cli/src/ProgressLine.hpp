// The progress window of an operation as one line of text.
#pragma once

#include "host/OperationHost.hpp"

#include <string>

namespace vexa::cli {

// "<text> [#####-----] 50%" within columns characters (counted as UTF-8
// characters; the text is cut to make room for the bar).
std::string ProgressLineText(const ProgressState& state, int columns);

} // namespace vexa::cli
