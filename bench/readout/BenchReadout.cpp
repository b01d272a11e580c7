// Reads the demo scenario from the simulated Vexa through both drivers, wired
// as the program wires them, with the line paced at 4800 baud, and prints the
// wall time against the wire time: every byte both ways at 480 bytes per second
// plus the waits the scenario asks of the Vexa. Target: the drivers add less
// than 3 %.
#include "Scenario.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"
#include "vexa/DriverCall.hpp"
#include "vexa/LoadDriver.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vexa::testsupport::SimulatorProcess;

constexpr double kBytesPerSecond = 480.0; // 4800 baud, 10 bits per byte
// A share of the wire time, not of the wall time.
constexpr double kTargetOverhead = 0.03;

// Collects an archive's bytes in memory. The static functions are the callbacks of a TDriverStream
// and find their object through `context`, so the object must stay in place and alive while the
// driver uses the view.
struct MemoryStream {
    std::vector<uint8_t> Bytes;

    static int64_t Size(void* context) {
        return static_cast<int64_t>(static_cast<MemoryStream*>(context)->Bytes.size());
    }
    // Copies the bytes, so the caller's buffer is free again on return. `count` is in bytes.
    static int32_t Append(void* context, const void* bytes, int32_t count) {
        const auto* first = static_cast<const uint8_t*>(bytes);
        static_cast<MemoryStream*>(context)->Bytes.insert(static_cast<MemoryStream*>(context)->Bytes.end(),
                                                          first, first + count);
        return 0;
    }
};

// The program's progress callback does its window work here; the benchmark's
// does nothing, so what is measured is the drivers.
extern "C" int32_t Progress(int32_t, void*, int32_t*, int32_t*) {
    return 0;
}

// Figures with a decimal point whatever the locale says.
std::string Fixed(double value, int decimals) {
    // Room for the figures printed here; a value that does not fit gives "?" instead of cut-off
    // digits. Fixed(3.125, 1) gives one decimal, Fixed(3.0, 0) just "3".
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

// Takes 0 as success and turns any other code into an exception, such as "connecting failed with
// 5". Calls with other acceptable codes must sort those out first.
void Check(int32_t result, const char* what) {
    if (result != 0) throw std::runtime_error(std::string(what) + " failed with " + std::to_string(result));
}

// Counts the lowercase 'x' bytes, so the figure is right only as long as each line holds exactly
// one of them.
size_t CountStreamLines(const std::vector<uint8_t>& stream) {
    size_t lines = 0;
    for (uint8_t byte : stream)
        lines += byte == 'x' ? 1 : 0;
    return lines;
}

// Compared at the end of Run with the totals worked out from the scenario.
struct ReadoutFigures {
    size_t Loggers = 0;
    size_t Archives = 0;
    size_t StreamLines = 0;
};

// The readout loop of the program: per logger selector 1, per archive
// selectors 2 (Kyto-20) and 3, then the deletion.
ReadoutFigures ReadEverything(TDriverProc protocol) {
    ReadoutFigures figures;
    // The driver gets the address of this variable, not the function itself, so it has to live
    // through all the reads.
    TDriverProc progress = Progress;
    std::vector<char> buffer(PROT_READ_BUFSIZE);
    while (true) {
        // Set anew before each read, since the driver receives a pointer to it and the previous
        // value was for another kind of read.
        int32_t selector = RD_DEVICE;
        int32_t rc = protocol(DRV_READ, buffer.data(), &selector, reinterpret_cast<int32_t*>(&progress));
        // Codes 1 and 2 are the regular end of the readout and the only way to return; any other
        // code but 0 throws.
        if (rc == 1 || rc == 2) return figures;
        Check(rc, "reading a logger");
        // Decided before the archive loop, because reading the archive information uses the same
        // buffer and overwrites the device text.
        const bool kyto20 = std::string(buffer.data()).find("DEVCLASS=KYTO20") != std::string::npos;
        while (rc == 0) {
            if (kyto20) {
                // For a Kyto-20 the information is read before each archive's data. A code other
                // than 0 here ends the loop, which is how the last archive is noticed.
                selector = RD_ARCHIVEINFO;
                rc = protocol(DRV_READ, buffer.data(), &selector, reinterpret_cast<int32_t*>(&progress));
                if (rc != 0) break;
            }
            // A fresh stream for each archive; otherwise the lines of earlier archives would be
            // counted again.
            MemoryStream stream;
            TDriverStream view{&stream, &MemoryStream::Size, &MemoryStream::Append};
            selector = RD_ARCHIVEDATA;
            rc = protocol(DRV_READ, &view, &selector, reinterpret_cast<int32_t*>(&progress));
            // Code 5 still counts as an archive, and whatever bytes arrived are included in the
            // line count.
            if (rc != 0 && rc != 5) break;
            ++figures.Archives;
            figures.StreamLines += CountStreamLines(stream.Bytes);
            // Replaces the driver's code, a 5 included. 0 sends a Kyto-20 round again for its next
            // archive, while 6 ends the loop for a Kyto-10 as if the driver had reported the end.
            rc = kyto20 ? 0 : 6; // a Kyto-10 has one archive
        }
        // 6 is the normal end. Any other code throws here, ahead of the deletion, so a logger
        // whose archives could not be read is not deleted.
        if (rc != 6 && rc != 0) Check(rc, "reading an archive");
        Check(vexa::CallDriver(protocol, PROT_CLEARDEVICE).result, "deleting a logger");
        ++figures.Loggers;
    }
}

struct JournalFigures {
    uint64_t Bytes = 0;
    uint64_t WaitedMs = 0;
    uint64_t SimulatorLateUs = 0;
};

// Adds up all connections in the journal. Both patterns are tried on each line, and sscanf's count
// of filled values tells whether it matched; an END line counts only with all three numbers.
JournalFigures SumConnections(const std::vector<std::string>& journal) {
    JournalFigures figures;
    for (const std::string& line : journal) {
        unsigned long long rx = 0, tx = 0, waited = 0, late = 0;
        if (std::sscanf(line.c_str(), "PACING late_us=%llu", &late) == 1) figures.SimulatorLateUs += late;
        if (std::sscanf(line.c_str(), "END rx=%llu tx=%llu wait_ms=%llu", &rx, &tx, &waited) == 3) {
            figures.Bytes += rx + tx;
            figures.WaitedMs += waited;
        }
    }
    return figures;
}

int Run() {
    const std::string scenarioPath = vexa::testsupport::ScenarioPath("demo.json");
    const vexasim::Scenario scenario = vexasim::LoadScenarioFile(scenarioPath);
    // Works out from the scenario what a full readout must deliver, independently of the drivers.
    size_t expectedArchives = 0, expectedLines = 0;
    for (const vexasim::Logger& logger : scenario.Loggers) {
        if (const auto* k20 = std::get_if<vexasim::Kyto20Logger>(&logger.Kind)) {
            expectedArchives += k20->Archives.size();
            for (const auto& archive : k20->Archives)
                expectedLines += archive.Records.size();
        } else {
            const auto& k10 = std::get<vexasim::Kyto10Logger>(logger.Kind);
            expectedArchives += 1;
            // Rounds up, as a last telegram that is only partly filled is a line too: 10 values at
            // 4 per telegram give (10 + 3) / 4 = 3.
            expectedLines += (k10.Values.size() + k10.ValuesPerTelegram - 1) / k10.ValuesPerTelegram;
        }
    }

    SimulatorProcess sim(scenarioPath, {"--throttle", "--baud", "4800"});
    // Both library objects stay in scope until Run returns, so the procedures taken from them
    // below remain usable for every call.
    const vexa::DriverLibrary serialLibrary =
        vexa::LoadDriver(vexa::testsupport::BinDir(), vexa::kSerialDriverFile);
    const vexa::DriverLibrary protocolLibrary =
        vexa::LoadDriver(vexa::testsupport::BinDir(), vexa::kProtocolDriverFile);
    const TDriverProc serial = serialLibrary.Proc();
    const TDriverProc protocol = protocolLibrary.Proc();

    // Not const, because the driver call takes a pointer to writable characters.
    std::string parameters = sim.LinkPath() + ":4800,N,8,1,BIN,RS0,DS0";
    Check(vexa::CallDriver(serial, DRV_INIT).result, "serial DRV_INIT");
    Check(vexa::CallDriver(serial, DRV_OPEN, parameters.data()).result, "serial DRV_OPEN");
    Check(vexa::CallDriver(protocol, DRV_INIT).result, "protocol DRV_INIT");
    Check(vexa::CallDriver(protocol, DRV_IDENT).result, "protocol DRV_IDENT");
    // Hands the serial driver's entry point to the protocol driver, which reaches the line through
    // it. The serial driver is already open by then.
    Check(vexa::CallDriver(protocol, DRV_ATTACH, reinterpret_cast<void*>(serial)).result,
          "protocol DRV_ATTACH");
    Check(vexa::CallDriver(serial, SER_SETPARAM, nullptr, OPT_IDLEFUNC).result, "serial OPT_IDLEFUNC");

    // Loading and setting up the drivers is left out; the clock covers connecting, all reads and
    // deletions, and closing.
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> own(PROT_OPEN_BUFSIZE);
    Check(vexa::CallDriver(protocol, DRV_OPEN, own.data()).result, "connecting");
    const ReadoutFigures read = ReadEverything(protocol);
    // The code is kept and checked only after both drivers are shut down, so a failed close does
    // not skip the steps in between.
    const int32_t closed = vexa::CallDriver(protocol, DRV_CLOSE).result;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    vexa::CallDriver(protocol, DRV_DETACH);
    vexa::CallDriver(protocol, DRV_DONE);
    vexa::CallDriver(serial, DRV_CLOSE);
    vexa::CallDriver(serial, DRV_DONE);
    Check(closed, "closing the connection");

    // The END line carries the byte and wait totals, so it has to be in the journal before the
    // simulator is stopped.
    const JournalFigures line = SumConnections(sim.WaitForJournalPrefix("END "));
    sim.Stop();
    // The drivers' own 500 ms of silence before the first probe, which the
    // protocol prescribes.
    const double handshakeDrain = 0.5;
    const double simulatorLate = static_cast<double>(line.SimulatorLateUs) / 1e6;
    // 960 bytes and 50 ms of waits give 960 / 480 + 0.05 = 2.05 s.
    const double wire =
        static_cast<double>(line.Bytes) / kBytesPerSecond + static_cast<double>(line.WaitedMs) / 1000.0;
    // 102 s of wall time for 100 s on the wire give 0.02, which is within the target.
    const double overhead = wall / wire - 1.0;

    std::printf(
        "bench_readout: demo scenario through serdrv32.so and protdrv32.so, throttled at 4800 baud\n");
    std::printf("  read:        %zu loggers, %zu archives, %zu stream lines (scenario: %zu, %zu, %zu)\n",
                read.Loggers, read.Archives, read.StreamLines, scenario.Loggers.size(), expectedArchives,
                expectedLines);
    std::printf("  line:        %llu bytes both ways, %llu ms of the Vexa's own waits\n",
                static_cast<unsigned long long>(line.Bytes), static_cast<unsigned long long>(line.WaitedMs));
    std::printf("  wire time:   %s s\n", Fixed(wire, 3).c_str());
    std::printf("  wall time:   %s s\n", Fixed(wall, 3).c_str());
    std::printf("  added:       %s %% of the wire time (target below %s %%: %s)\n",
                Fixed(overhead * 100.0, 2).c_str(), Fixed(kTargetOverhead * 100.0, 0).c_str(),
                overhead < kTargetOverhead ? "met" : "NOT met");
    std::printf("    the handshake's prescribed 500 ms drain:   %s %%\n",
                Fixed(handshakeDrain / wire * 100.0, 2).c_str());
    std::printf("    the simulator's own lateness (%s s):     %s %%\n", Fixed(simulatorLate, 3).c_str(),
                Fixed(simulatorLate / wire * 100.0, 2).c_str());
    // What is left of the added time after the drain and the simulator's lateness, again as a
    // share of the wire time.
    std::printf("    the rest, the drivers' work and wake-ups:  %s %%\n",
                Fixed((wall - wire - handshakeDrain - simulatorLate) / wire * 100.0, 2).c_str());
    // All three counts must match the scenario. Only this decides the exit code; a missed overhead
    // target is merely printed.
    const bool complete = read.Loggers == scenario.Loggers.size() && read.Archives == expectedArchives &&
                          read.StreamLines == expectedLines;
    if (!complete) std::printf("  the readout is INCOMPLETE: the figures do not describe a full read\n");
    return complete ? 0 : 1;
}

} // namespace

int main() {
    try {
        return Run();
    } catch (const std::exception& e) {
        // Failed driver calls arrive here as exceptions from Check. The exit code is the same as
        // for an incomplete readout, but the message goes to stderr.
        std::fprintf(stderr, "bench_readout: %s\n", e.what());
        return 1;
    }
}
