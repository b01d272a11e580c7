// bench_serdrv32: what the serial driver costs the CPU.
//   receive  - CPU time per received byte while a peer sends at full speed
//              (bound: 20 us per byte);
//   silence  - CPU share while a receive waits out a silence, the idle
//              function installed as the program does (bound: 1 % of a core).
// Each figure is printed with its ratio to the bound (below 1 is within).
// --quick runs shorter (for the demo).
// --port PATH N measures the receive over a real port instead: it prints
// "READY" once the port is open and takes N bytes that a peer sends then.
// Over the pseudo-terminal the receive runs the same way, in a second
// instance of this program, while this one sends: the sender's CPU time is
// not counted against the driver.
#include "ChildProcess.hpp"
#include "PtyPair.hpp"
#include "TestFiles.hpp"
#include "vexa/DriverCall.hpp"
#include "vexa/LoadDriver.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vexa::CallDriver;
using vexa::testsupport::ChildProcess;
using vexa::testsupport::ProcessResult;
using vexa::testsupport::PtyPair;

constexpr double kBoundUsPerByte = 20.0;
constexpr double kBoundCoreShare = 0.01;
// Generous: the receiving instance only loads the driver and opens the port.
constexpr std::chrono::seconds kReceiverReadyWait{30};

double Seconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Fixed-point text that does not depend on the C locale.
std::string Fixed(double value, int decimals) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
}

int g_idleCalls = 0;
int32_t CountingIdle() {
    ++g_idleCalls;
    return 0;
}

void SendBytes(const PtyPair& pty, size_t count) {
    std::vector<uint8_t> chunk(512);
    for (size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<uint8_t>(i * 7);
    size_t sent = 0;
    while (sent < count) {
        const size_t n = std::min(chunk.size(), count - sent);
        chunk.resize(n);
        pty.Send(chunk);
        sent += n;
    }
}

// The receive with the bytes coming from a peer.
bool MeasureReceive(TDriverProc proc, size_t count) {
    std::vector<uint8_t> buffer(count);
    const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall0 = Seconds(CLOCK_MONOTONIC);
    const auto r = CallDriver(proc, DRV_READ, buffer.data(), static_cast<int32_t>(count));
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
    if (r.result != DRV_OK || r.aux != static_cast<int32_t>(count)) {
        Print("receive: failed with result " + std::to_string(r.result) + " after " + std::to_string(r.aux) +
              " bytes");
        return false;
    }
    const double usPerByte = cpu * 1e6 / static_cast<double>(count);
    Print("receive: " + std::to_string(count) + " bytes in " + Fixed(wall, 3) + " s, CPU " +
          Fixed(usPerByte, 3) + " us per byte (bound " + Fixed(kBoundUsPerByte, 0) + " us): ratio " +
          Fixed(usPerByte / kBoundUsPerByte, 4));
    return true;
}

// The receiving instance (--port) on the slave, this process the peer on
// the master; the instance's "receive:" line is the figure.
bool BenchReceive(const PtyPair& pty, size_t count) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    ChildProcess receiver(self, {"--port", pty.SlavePath(), std::to_string(count)});
    if (!receiver.WaitForOutput("READY\n", std::chrono::steady_clock::now() + kReceiverReadyWait)) {
        const ProcessResult result = receiver.Kill();
        Print("receive: the receiving instance did not get ready: " + result.Out + result.Err);
        return false;
    }
    SendBytes(pty, count);
    const ProcessResult result = receiver.Finish();
    std::istringstream lines(result.Out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("receive: ")) Print(line);
    if (result.ExitCode != 0) Print("receive: the receiving instance said: " + result.Out + result.Err);
    return result.ExitCode == 0;
}

// serdrv32.so loaded as the program loads it, with the port open at 4800
// baud 8N1 for as long as the object lives.
class OpenSerialDriver {
public:
    // receiveTimeoutMs: the longest gap between two bytes of a read.
    OpenSerialDriver(const std::string& path, int32_t receiveTimeoutMs)
        : library_(vexa::LoadDriver(vexa::testsupport::BinDir(), vexa::kSerialDriverFile)) {
        std::string parameters = path + ":4800,N,8,1,BIN,RS0,DS0,TO" + std::to_string(receiveTimeoutMs);
        if (CallDriver(Proc(), DRV_INIT).result != DRV_OK ||
            CallDriver(Proc(), DRV_OPEN, parameters.data()).result != DRV_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~OpenSerialDriver() {
        CallDriver(Proc(), DRV_CLOSE);
        CallDriver(Proc(), DRV_DONE);
    }
    OpenSerialDriver(const OpenSerialDriver&) = delete;
    OpenSerialDriver& operator=(const OpenSerialDriver&) = delete;

    TDriverProc Proc() const { return library_.Proc(); }

private:
    vexa::DriverLibrary library_;
};

int BenchPort(const std::string& path, size_t count) {
    // A long gap allowed before the first byte: the peer starts on READY.
    const OpenSerialDriver driver(path, 10000);
    Print("bench_serdrv32: serdrv32.so over " + path);
    Print("READY");
    std::fflush(stdout);
    return MeasureReceive(driver.Proc(), count) ? 0 : 1;
}

bool BenchSilence(TDriverProc proc, int32_t silenceMs) {
    if (CallDriver(proc, SER_SETPARAM, reinterpret_cast<void*>(&CountingIdle), OPT_IDLEFUNC).result !=
            DRV_OK ||
        CallDriver(proc, SER_SETPARAM, nullptr, OPT_TIMEOUT, silenceMs).result != DRV_OK) {
        Print("silence: setting the options failed");
        return false;
    }
    g_idleCalls = 0;
    uint8_t byte = 0;
    const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall0 = Seconds(CLOCK_MONOTONIC);
    const auto r = CallDriver(proc, DRV_READ, &byte, 1);
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
    if (r.result != DRV_E_TIMEOUT) {
        Print("silence: expected a time-out, got " + std::to_string(r.result));
        return false;
    }
    const double share = cpu / wall;
    Print("silence: " + Fixed(wall, 3) + " s waited, idle function called " + std::to_string(g_idleCalls) +
          " times, CPU " + Fixed(share * 100.0, 4) + " % of a core (bound " +
          Fixed(kBoundCoreShare * 100.0, 0) + " %): ratio " + Fixed(share / kBoundCoreShare, 4));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--port") == 0) {
        try {
            return BenchPort(argv[2], std::stoul(argv[3]));
        } catch (const std::exception& e) {
            Print(std::string("bench_serdrv32: ") + e.what());
            return 1;
        }
    }
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const size_t bytes = quick ? 5000 : 20000;
    const int32_t silenceMs = quick ? 1000 : 5000;
    try {
        PtyPair pty;
        Print("bench_serdrv32: serdrv32.so over " + pty.SlavePath());
        if (!BenchReceive(pty, bytes)) return 1;
        const OpenSerialDriver driver(pty.SlavePath(), 2000);
        return BenchSilence(driver.Proc(), silenceMs) ? 0 : 1;
    } catch (const std::exception& e) {
        Print(std::string("bench_serdrv32: ") + e.what());
        return 1;
    }
}
