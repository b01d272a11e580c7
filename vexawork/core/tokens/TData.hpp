// TData: the growable array of 32-bit signed integers that carries the value
// series of a Kyto-10 logger from the hex line stream to the temp file.
#pragma once

#include <cstdint>
#include <vector>

namespace vexa {

using TData = std::vector<int32_t>;

} // namespace vexa
