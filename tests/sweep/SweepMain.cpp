// vexa_sweep: tries every fault at every point of a scenario's readout with
// the built vexacli and vexasim, and prints the table of what broke.
//
//   vexa_sweep --full                 every case of the demo scenario
//   vexa_sweep --sample 16            a seeded sample (VEXA_SWEEP_SEED or --seed)
//   options: --scenario FILE  --kinds hangup,silence,storm,cancel,livecancel,status
//            --points 2:K@2,4:L1 (only these points; a status answer's point has no @)
//            --jobs N  --silent-jobs N  --delete-delay MS  --quiet
//            --keep DIR (line traces, journals and messages of every case that broke an invariant)
//
// Exit code 0 when no case broke an invariant, 1 when one did, 2 on a bad
// command line or when the clean readout fails.
#include "SweepReport.hpp"
#include "SweepSeed.hpp"
#include "TestFiles.hpp"

#include <charconv>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vexa::sweep;

uint64_t Number(const std::string& text, const std::string& option) {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + ": '" + text + "' is not a number");
    return value;
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

std::vector<FaultKind> Kinds(const std::string& list) {
    std::vector<FaultKind> kinds;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        bool known = false;
        for (FaultKind kind : AllKinds())
            if (KindName(kind) == name) {
                kinds.push_back(kind);
                known = true;
            }
        if (!known) throw std::invalid_argument("--kinds: unknown kind '" + name + "'");
        start = comma + 1;
    }
    return kinds;
}

SweepOptions Parse(const std::vector<std::string>& args, bool& sample) {
    SweepOptions options;
    options.ScenarioPath = vexa::testsupport::ScenarioPath("demo.json");
    options.Seed = SeedFromEnvironment();
    options.Progress = true;
    bool full = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
            return args[++i];
        };
        if (option == "--full") {
            full = true;
        } else if (option == "--sample") {
            options.Sample = Number(value(), option);
        } else if (option == "--seed") {
            options.Seed = Number(value(), option);
        } else if (option == "--scenario") {
            options.ScenarioPath = value();
        } else if (option == "--kinds") {
            options.Kinds = Kinds(value());
        } else if (option == "--points") {
            options.Points = Split(value());
        } else if (option == "--jobs") {
            options.Jobs = static_cast<unsigned>(Number(value(), option));
        } else if (option == "--silent-jobs") {
            options.SilentJobs = static_cast<unsigned>(Number(value(), option));
        } else if (option == "--delete-delay") {
            options.DeleteDelayMs = std::to_string(Number(value(), option));
        } else if (option == "--keep") {
            options.KeepDir = value();
        } else if (option == "--quiet") {
            options.Progress = false;
        } else {
            throw std::invalid_argument("unknown option '" + option + "'");
        }
    }
    if (full == options.Sample.has_value()) throw std::invalid_argument("say --full or --sample N");
    sample = options.Sample.has_value();
    return options;
}

} // namespace

int main(int argc, char** argv) {
    bool sample = false;
    SweepOptions options;
    try {
        options = Parse(std::vector<std::string>(argv + 1, argv + argc), sample);
    } catch (const std::invalid_argument& e) {
        std::cerr << "vexa_sweep: " << e.what() << "\n"
                  << "usage: vexa_sweep --full | --sample N [--seed S] [--scenario FILE] [--kinds LIST] "
                     "[--points LIST] "
                     "[--jobs N] [--silent-jobs N] [--delete-delay MS] [--keep DIR] [--quiet]\n";
        return 2;
    }
    if (sample)
        std::cout << "sweep sample: seed " << options.Seed << " (" << kSeedVariable << " repeats it)\n";
    try {
        const SweepResult result = RunSweep(options, std::cerr);
        PrintReport(result, options, std::cout);
        // A sample on a busy machine reports the cancel times; the full sweep counts them.
        return CasesViolating(result, !sample) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "vexa_sweep: " << e.what() << "\n";
        return 2;
    }
}
