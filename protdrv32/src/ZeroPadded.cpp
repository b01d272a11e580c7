/*
 * Formats integers independently of the locale and pads them on the left.
 */
#include "ZeroPadded.hpp"

#include <array>
#include <charconv>

namespace vexa::prot {

void AppendZeroPadded(std::string& out, int64_t value, int digits) {
    // Large enough for an int64_t, at most 20 characters with its sign.
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto written = static_cast<int>(end - buffer.data());
    if (written < digits) out.append(static_cast<std::size_t>(digits - written), '0');
    out.append(buffer.data(), end);
}

} // namespace vexa::prot
