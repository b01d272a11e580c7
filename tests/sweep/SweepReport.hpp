// The sweep's report: a table of points by faults with the exit code of the
// faulted run and the letters of the invariants it broke, the status
// answers by answer and digit, every violation with the options that repeat
// it, and the figures.
#pragma once

#include "Sweep.hpp"

#include <ostream>

namespace vexa::sweep {

// Cases with at least one violation that counts (a slow cancel counts only
// when `timingCounts`).
size_t CasesViolating(const SweepResult& result, bool timingCounts);

void PrintReport(const SweepResult& result, const SweepOptions& options, std::ostream& out);

} // namespace vexa::sweep
