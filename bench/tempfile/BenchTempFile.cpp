// How fast a Kyto-10 archive becomes a temp file: hex line stream to the
// complete file content in memory (decode, reverse, all key conversions,
// layout). Prints values per second and peak memory against the bound.
#include "stream/MemoryStream.hpp"
#include "tempfile/DeviceTempFile.hpp"
#include "tempfile/NumberForms.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr double kBoundSeconds = 0.2;
constexpr int kValuesPerLine = 32;

// A stream as the protocol driver appends it: numbered lines of four-digit
// hex values, CR LF after each.
std::string MakeStream(int values) {
    std::string text;
    text.reserve(static_cast<size_t>(values) * 4 + static_cast<size_t>(values / kValuesPerLine + 1) * 12);
    int line = 0;
    for (int i = 0; i < values; ++i) {
        if (i % kValuesPerLine == 0) {
            if (i > 0) {
                text += "\r\n";
            }
            text += "x" + std::to_string(++line) + "=";
        }
        // A counter series with now and then a value above FF0.
        text += vexa::HexUpper(static_cast<uint32_t>((i * 37) % 5000), 4);
    }
    text += "\r\n";
    return text;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const std::vector<std::string> kDeviceData = {
    "DEVCLASS=KYTO10",      "DEVICE-CUR=4711",     "CUSTOMER-CUR=12",         "COUNTER-CUR=34",
    "DEVSWVERSION=203",     "STATEREGISTER=1A",    "INTERVAL-CUR=60",         "VALUE_ID=VZ",
    "CPVALUE-CUR=0.1",      "CALCFACTOR-CUR=2.5",  "DATE-READOUT=20240314",   "TIME-READOUT=080509",
    "TOT_COUNTER-CUR=1000", "ADJ_COUNTER-CUR=900", "MECH_COUNTER-CUR=123.45", "DAYBEGIN=0600",
};

void Run(int values, int repeats) {
    const std::string text = MakeStream(values);
    double best = 1e9;
    double bestFill = 0;
    size_t fileSize = 0;
    for (int r = 0; r < repeats; ++r) {
        vexa::TMemoryStream stream(text);
        const auto start = std::chrono::steady_clock::now();
        vexa::TTempFileData data;
        vexa::FillTempFileData(data, kDeviceData, &stream, vexa::Now());
        const auto filled = std::chrono::steady_clock::now();
        const std::string file = data.BuildFile(1);
        const auto end = std::chrono::steady_clock::now();
        const std::chrono::duration<double> took = end - start;
        if (took.count() < best) {
            best = took.count();
            bestFill = std::chrono::duration<double>(filled - start).count();
        }
        fileSize = file.size();
    }
    std::printf("%8d values: %8.4f s (decode and fill %.4f s, layout %.4f s; %6.3f of the %.1f s bound), "
                "%10.0f values/s, stream %zu B, file %zu B, peak RSS %ld KiB\n",
                values, best, bestFill, best - bestFill, best / kBoundSeconds, kBoundSeconds, values / best,
                text.size(), fileSize, PeakKilobytes());
}

} // namespace

int main() {
    std::printf("Kyto-10 temp file (type 1) from a hex line stream, in memory; "
                "target: 50 000 values under %.1f s, memory proportional to size\n",
                kBoundSeconds);
    std::printf("peak RSS before: %ld KiB\n", PeakKilobytes());
    // Growing sizes: the peak grows with the size, not beyond it.
    for (const int values : {5000, 50000, 500000}) {
        Run(values, 5);
    }
    return 0;
}
