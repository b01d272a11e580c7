// The seed of a sampled sweep: from the environment, so that a failed CI
// run can be repeated, else a fresh one.
#pragma once

#include <cstdint>

namespace vexa::sweep {

inline constexpr const char* kSeedVariable = "VEXA_SWEEP_SEED";

uint64_t SeedFromEnvironment();

} // namespace vexa::sweep
