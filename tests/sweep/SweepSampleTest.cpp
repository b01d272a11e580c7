// A seeded sample of the sweep: faults at points of the demo readout, each
// followed by a healthy run, with every invariant checked. The seed is
// printed; VEXA_SWEEP_SEED repeats a run, VEXA_SWEEP_SAMPLE sets its size.
// Cancel times are reported as figures, not asserted: CI shares its cores.
#include "SweepReport.hpp"
#include "SweepSeed.hpp"
#include "TestFiles.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace vexa::sweep {
namespace {

#ifdef VEXA_SWEEP_SANITIZED
constexpr size_t kDefaultSample = 6; // every run is slower
#else
constexpr size_t kDefaultSample = 20;
#endif

size_t SampleSize() {
    const char* text = std::getenv("VEXA_SWEEP_SAMPLE");
    if (text == nullptr || *text == '\0') return kDefaultSample;
    const long value = std::strtol(text, nullptr, 10);
    return value > 0 ? static_cast<size_t>(value) : kDefaultSample;
}

TEST(SweepSample, EveryFaultedReadoutKeepsTheInvariants) {
    SweepOptions options;
    options.ScenarioPath = vexa::testsupport::ScenarioPath("demo.json");
    options.Seed = SeedFromEnvironment();
    options.Sample = SampleSize();
    options.Jobs = 2;
    options.SilentJobs = 2;
    std::cout << "sweep sample: seed " << options.Seed << " (" << kSeedVariable << " repeats it), "
              << *options.Sample << " cases" << std::endl;

    const SweepResult result = RunSweep(options, std::cout);
    PrintReport(result, options, std::cout);
    ASSERT_EQ(result.Cases.size(), *options.Sample);
    for (const CaseResult& one : result.Cases)
        for (const Violation& violation : one.Violations)
            if (violation.Kind != Breach::SlowCancel)
                ADD_FAILURE() << one.Outcome.Case.Label() << ": " << static_cast<char>(violation.Kind) << " "
                              << violation.Detail << " (seed " << options.Seed << ")";
}

} // namespace
} // namespace vexa::sweep
