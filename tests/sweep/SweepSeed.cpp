/*
 * Reads a decimal 64-bit seed from the environment, or draws a random one when that is unset or
 * unusable.
 */
#include "SweepSeed.hpp"

#include <charconv>
#include <cstdlib>
#include <random>
#include <string_view>

namespace vexa::sweep {

uint64_t SeedFromEnvironment() {
    const char* text = std::getenv(kSeedVariable);
    if (text != nullptr && *text != '\0') {
        const std::string_view view(text);
        uint64_t seed = 0;
        const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), seed);
        // Trailing characters disqualify the text: "12x" gives a random seed, not 12.
        if (ec == std::errc() && end == view.data() + view.size()) return seed;
    }
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

} // namespace vexa::sweep
