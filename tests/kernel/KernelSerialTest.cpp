// The program over the kernel's own serial drivers: QEMU's FT232 adapter
// (ftdi_sio, ttyUSB0) and its 16550 UART (8250, ttyS1) in a small guest,
// with vexasim at the far end of each line on the host. One guest serves
// every case, in the order of the table: it takes 12 to 20 s to boot under
// software emulation.
#include "GuestMachine.hpp"
#include "OutputFiles.hpp"
#include "PtyPair.hpp"
#include "ReadoutHarness.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <poll.h>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

namespace vexa::kerneltest {
namespace {

using namespace std::chrono_literals;
using vexa::crash::DeletedDevices;
using vexa::crash::OutputScan;
using vexa::crash::ReadoutSettings;
using vexa::crash::ScanOutputs;
using vexa::testsupport::CountLines;
using vexa::testsupport::JournalHas;
using vexa::testsupport::ScenarioPath;
using vexa::testsupport::SettingsTree;
using vexa::testsupport::SimulatorProcess;
using vexa::testsupport::TempDir;

constexpr const char* kSerialNumber = "VX0001";
// The Vexa is held (stopped) once the records of the fourth logger's first
// archive are asked for (the demo Vexa's fourth "M"): 80 records, a
// telegram each that the program must answer, so the hold lands within
// them. Three loggers are read and deleted by then, one is left. A silence
// point would hold the Vexa too, but a silent Vexa answers no probe until
// an abort mark, which a new connection does not send.
constexpr const char* kPullPoint = "LETTER M";
constexpr size_t kPullPointCount = 4;

// Stops the simulator where it is; it goes on when this ends.
class HeldSimulator {
public:
    explicit HeldSimulator(pid_t pid) : pid_(pid) { ::kill(pid_, SIGSTOP); }
    ~HeldSimulator() { ::kill(pid_, SIGCONT); }
    HeldSimulator(const HeldSimulator&) = delete;
    HeldSimulator& operator=(const HeldSimulator&) = delete;

private:
    pid_t pid_;
};
const std::string kLostLine = "Verbindung zum Vexa unterbrochen";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Shown(const GuestResult& result) {
    return "exit " + std::to_string(result.ExitCode) + "\n--- out:\n" + result.Out + "--- err:\n" +
           result.Err;
}

// The simulator's journal with what depends on timing masked: the Vexa's
// own waits, and the bytes of a line whose start was cleared.
std::vector<std::string> ComparableJournal(const std::vector<std::string>& journal) {
    static const std::regex waits(R"( wait_ms=[0-9]+)");
    std::vector<std::string> lines;
    for (const std::string& line : journal)
        lines.push_back(std::regex_replace(line, waits, " wait_ms=*"));
    return lines;
}

// Archive and temp files by what they hold (logger, archive), content with
// the readout's time stamps masked.
std::map<std::string, std::string> FilesByKey(const OutputScan& scan,
                                              std::set<std::string>* twice = nullptr) {
    std::map<std::string, std::string> files;
    for (const vexa::crash::WrittenFile& file : scan.Files) {
        if (files.contains(file.Key) && twice != nullptr) twice->insert(file.Key);
        files[file.Key] = file.Masked;
    }
    return files;
}

// What the whole test shares: the guest, the simulator on its UART and the
// files of the demo readout over a pseudo-terminal to compare with.
class KernelRig {
public:
    KernelRig()
        : since_(std::time(nullptr) - 1), uartSim_(ScenarioPath("demo.json")),
          guest_(exchange_.Path(), uartSim_.LinkPath()),
          bootSeconds_(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count()) {
        // Settings and output directories below the exchange: the same paths
        // for the program in the guest as for the test on the host.
        ::setenv("TMPDIR", exchange_.Path().c_str(), 1);
        SimulatorProcess sim(ScenarioPath("demo.json"));
        const SettingsTree settings = ReadoutSettings();
        const vexa::testsupport::ProcessResult result = vexa::testsupport::RunProgram(
            "vexacli", {"readout", "--yes", "--port", sim.LinkPath()}, settings.ProgramEnvironment());
        if (result.ExitCode != 0) throw std::runtime_error("readout over a pty: " + result.Err);
        referenceFiles_ = FilesByKey(ScanOutputs(settings.ArcPath(), settings.TempPath(), since_));
        referenceJournal_ = ComparableJournal(sim.Journal());
    }

    GuestMachine& Guest() { return guest_; }
    SimulatorProcess& UartSim() { return uartSim_; }
    const std::map<std::string, std::string>& ReferenceFiles() const { return referenceFiles_; }
    const std::vector<std::string>& ReferenceJournal() const { return referenceJournal_; }
    std::time_t Since() const { return since_; }
    double BootSeconds() const { return bootSeconds_; }

    GuestResult Cli(const SettingsTree& settings, const std::vector<std::string>& args,
                    std::chrono::seconds limit = GuestMachine::kCommandLimit) {
        return guest_.Run(GuestMachine::ProgramCommand("vexacli", args, settings.ProgramEnvironment()),
                          limit);
    }
    int StartCli(const SettingsTree& settings, const std::vector<std::string>& args) {
        return guest_.Start(GuestMachine::ProgramCommand("vexacli", args, settings.ProgramEnvironment()));
    }
    // Waits in the guest until the device node is there.
    void AwaitNode(const std::string& node) {
        const GuestResult result = guest_.Run(
            "i=0; while [ ! -c " + node + " ]; do i=$((i+1)); [ $i -gt 600 ] && exit 1; usleep 50000; done");
        if (result.ExitCode != 0) throw std::runtime_error(node + " did not appear:\n" + guest_.Dmesg());
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    TempDir exchange_;
    std::time_t since_;
    SimulatorProcess uartSim_;
    GuestMachine guest_;
    double bootSeconds_;
    std::map<std::string, std::string> referenceFiles_;
    std::vector<std::string> referenceJournal_;
};

// The kernel's lines about the adapter since the given dmesg text.
std::string AdapterLines(const std::string& dmesg, size_t from) {
    std::istringstream in(dmesg.substr(std::min(from, dmesg.size())));
    std::string lines;
    for (std::string line; std::getline(in, line);)
        if (Contains(line, "usb 1-") || Contains(line, "ftdi") || Contains(line, "ttyUSB") ||
            Contains(line, "FTDI"))
            lines += line + "\n";
    return lines;
}

void ExpectSameReadout(KernelRig& rig, const SettingsTree& settings, const SimulatorProcess& sim) {
    const OutputScan scan = ScanOutputs(settings.ArcPath(), settings.TempPath(), rig.Since());
    EXPECT_TRUE(scan.Problems.empty()) << ::testing::PrintToString(scan.Problems);
    EXPECT_EQ(FilesByKey(scan), rig.ReferenceFiles());
    EXPECT_EQ(ComparableJournal(sim.Journal()), rig.ReferenceJournal());
}

void ReadoutOverAdapter(KernelRig& rig) {
    SimulatorProcess sim(ScenarioPath("demo.json"));
    rig.Guest().PlugAdapter(sim.LinkPath(), kSerialNumber);
    rig.AwaitNode("/dev/ttyUSB0");
    const SettingsTree settings = ReadoutSettings();
    const GuestResult result = rig.Cli(settings, {"readout", "--yes", "--port", "ttyUSB0"});
    EXPECT_EQ(result.ExitCode, 0) << Shown(result);
    ExpectSameReadout(rig, settings, sim);
    rig.Guest().RemoveAdapter();
}

void ReadoutOverUart(KernelRig& rig) {
    const SettingsTree settings = ReadoutSettings();
    const GuestResult result = rig.Cli(settings, {"readout", "--yes", "--port", "ttyS1"});
    EXPECT_EQ(result.ExitCode, 0) << Shown(result);
    ExpectSameReadout(rig, settings, rig.UartSim());
}

void DownloadOverUart(KernelRig& rig) {
    SettingsTree settings;
    settings.WritePaths();
    vexa::testsupport::WriteTextFile(settings.HexPath() + "/VEXA215.PDC",
                                     "Vexa-20 Programm V 2.15,VEXA215.HEX\r\n");
    vexa::testsupport::WriteTextFile(settings.HexPath() + "/VEXA215.HEX",
                                     ":0400000001020304F2\r\n:00000001FF\r\n");
    const GuestResult result = rig.Cli(settings, {"download", "--yes", "--port", "ttyS1", "VEXA215"});
    EXPECT_EQ(result.ExitCode, 0) << Shown(result);
    EXPECT_TRUE(Contains(result.Out, "Das Programm wurde erfolgreich übertragen")) << Shown(result);
    // The simulator takes program lines only at 9600 baud: the 16550 ran at that speed.
    const std::vector<std::string> journal = rig.UartSim().Journal();
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :0400000001020304F2"));
    EXPECT_TRUE(JournalHas(journal, "DOWNLOAD :00000001FF"));
}

void SetValuesOverAdapter(KernelRig& rig) {
    SimulatorProcess sim(ScenarioPath("small.json"));
    rig.Guest().PlugAdapter(sim.LinkPath(), kSerialNumber);
    rig.AwaitNode("/dev/ttyUSB0");
    SettingsTree settings;
    settings.WritePaths();
    const GuestResult result =
        rig.Cli(settings, {"set", "--yes", "--port", "ttyUSB0", "VEXAREADER=TOUR 9", "VEXARIGHTS=0"});
    EXPECT_EQ(result.ExitCode, 0) << Shown(result);
    EXPECT_TRUE(Contains(result.Out, "2 Wert(e) geschrieben")) << Shown(result);
    const GuestResult info = rig.Cli(settings, {"info", "--yes", "--port", "ttyUSB0"});
    EXPECT_TRUE(Contains(info.Out, "VEXAREADER=TOUR 9      \n")) << Shown(info);
    EXPECT_TRUE(Contains(info.Out, "VEXARIGHTS=0\n")) << Shown(info);
    EXPECT_EQ(CountLines(sim.Journal(), "WRITE "), 2u);
    rig.Guest().RemoveAdapter();
}

// Every logger the Vexa deleted has its files.
void ExpectNoDeletionWithoutFiles(KernelRig& rig, const SettingsTree& settings, const SimulatorProcess& sim) {
    const std::map<std::string, std::string> files =
        FilesByKey(ScanOutputs(settings.ArcPath(), settings.TempPath(), rig.Since()));
    for (const std::string& device : DeletedDevices(sim.Journal())) {
        bool found = false;
        for (const auto& [key, content] : files)
            found =
                found || Contains(key, device) || Contains(key, device.substr(device.find_first_not_of('0')));
        EXPECT_TRUE(found) << "logger " << device << " deleted without its files";
    }
}

// Pulls the adapter while the Vexa is held at the pull point; the
// readout must end with the lost line, the rest be read after the replug.
// With holdOldNode a second program keeps /dev/ttyUSB0 open, so the
// adapter comes back as ttyUSB1 and the stored stable name must find it.
void PullAndReplug(KernelRig& rig, bool holdOldNode) {
    SimulatorProcess sim(ScenarioPath("demo.json"));
    rig.Guest().PlugAdapter(sim.LinkPath(), kSerialNumber);
    rig.AwaitNode("/dev/ttyUSB0");
    SettingsTree settings = ReadoutSettings();
    std::vector<std::string> portArgs{"--port", "ttyUSB0"};
    if (holdOldNode) {
        const GuestResult ports = rig.Cli(settings, {"ports"});
        std::smatch stable;
        ASSERT_TRUE(
            std::regex_search(ports.Out, stable, std::regex("(/dev/serial/by-id/usb-[^:]*VX0001[^:]*): ")))
            << Shown(ports);
        EXPECT_TRUE(Contains(ports.Out, "jetzt ttyUSB0; darf geöffnet werden; frei")) << Shown(ports);
        std::printf("port list before the pull:\n%s", ports.Out.c_str());
        settings.WriteComPort(stable[1]);
        portArgs.clear(); // the stored setting
    }
    const std::string dmesgBefore = rig.Guest().Dmesg();
    std::vector<std::string> args{"readout", "--yes"};
    args.insert(args.end(), portArgs.begin(), portArgs.end());
    // The program that keeps the old node open may only open it once the
    // readout has the port (held before, the readout would refuse the port),
    // and must not be started by a guest command while the Vexa is held: a
    // slow guest could let the readout's wait for the Vexa run out first. So
    // it waits in the guest for a file the host writes once the readout runs.
    // The guest's root passes the exclusive mode; sleep reads nothing.
    const std::string holdNow = settings.Root() + "/hold-now";
    if (holdOldNode) {
        ASSERT_EQ(rig.Guest()
                      .Run("(while [ ! -e /host" + holdNow + " ]; do usleep 20000; done; " +
                           "sleep 600 < /dev/ttyUSB0 > /dev/null 2>&1 & echo $! > /host" + settings.Root() +
                           "/holder.pid) > /dev/null 2>&1 &")
                      .ExitCode,
                  0);
    }
    const int first = rig.StartCli(settings, args);
    if (holdOldNode) {
        sim.WaitForJournalCount(kPullPoint, 1);
        vexa::testsupport::WriteTextFile(holdNow, "");
    }
    sim.WaitForJournalCount(kPullPoint, kPullPointCount);
    std::optional<HeldSimulator> held(sim.Pid());
    rig.Guest().PullAdapter();
    const GuestResult pulled = rig.Guest().Wait(first);
    held.reset();
    EXPECT_EQ(pulled.ExitCode, 1) << Shown(pulled);
    EXPECT_TRUE(Contains(pulled.Err, kLostLine)) << Shown(pulled);
    std::printf("the program after the pull:\n%s", pulled.Err.c_str());
    ExpectNoDeletionWithoutFiles(rig, settings, sim);
    const size_t deletedBeforeReplug = DeletedDevices(sim.Journal()).size();
    EXPECT_EQ(deletedBeforeReplug, 3u) << ::testing::PrintToString(sim.Journal());

    rig.Guest().ReplugAdapter();
    const std::string node = holdOldNode ? "/dev/ttyUSB1" : "/dev/ttyUSB0";
    rig.AwaitNode(node);
    const std::string dmesg = rig.Guest().Dmesg();
    std::printf("dmesg of the pull and the replug:\n%s", AdapterLines(dmesg, dmesgBefore.size()).c_str());
    if (holdOldNode) {
        const GuestResult ports = rig.Cli(settings, {"ports"});
        EXPECT_TRUE(Contains(ports.Out, "jetzt ttyUSB1; darf geöffnet werden; frei")) << Shown(ports);
        std::printf("port list after the replug:\n%s", ports.Out.c_str());
        const GuestResult check = rig.Cli(settings, {"check"});
        EXPECT_TRUE(Contains(check.Out + check.Err, "ist als ttyUSB1 angeschlossen und wird verwendet"))
            << Shown(check);
        EXPECT_TRUE(Contains(check.Out + check.Err, "/dev/ttyUSB1")) << Shown(check);
    }
    const GuestResult rest = rig.Cli(settings, args);
    EXPECT_EQ(rest.ExitCode, 0) << Shown(rest);
    if (holdOldNode) {
        EXPECT_TRUE(Contains(rest.Out + rest.Err, "ist als ttyUSB1 angeschlossen und wird verwendet"))
            << Shown(rest);
        std::printf("the program's message after the replug:\n%s%s", rest.Out.c_str(), rest.Err.c_str());
        rig.Guest().Run("kill $(cat /host" + settings.Root() + "/holder.pid)");
    }
    std::set<std::string> twice;
    const OutputScan scan = ScanOutputs(settings.ArcPath(), settings.TempPath(), rig.Since());
    EXPECT_EQ(FilesByKey(scan, &twice), rig.ReferenceFiles());
    EXPECT_TRUE(twice.empty()) << ::testing::PrintToString(twice);
    EXPECT_EQ(DeletedDevices(sim.Journal()).size(), 4u);
    std::printf("journal:\n");
    for (const std::string& line : sim.Journal())
        if (line.starts_with("DELETE") || line.starts_with("ABORT") || line.starts_with("LETTER M") ||
            line.starts_with("PROBE") || line.starts_with("END"))
            std::printf("  %s\n", line.c_str());
    rig.Guest().RemoveAdapter();
}

// Sends bytes into the far end of a line, giving up at the limit (a guest
// that stopped reading must not hold the test).
bool SendWithin(int fd, size_t count, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<uint8_t> chunk(512);
    for (size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<uint8_t>(i * 7);
    for (size_t sent = 0; sent < count;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fd, POLLOUT, 0};
        if (left.count() <= 0 || ::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) return false;
        const ssize_t n = ::write(fd, chunk.data(), std::min(chunk.size(), count - sent));
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (n > 0) sent += static_cast<size_t>(n);
    }
    return true;
}

// The serial driver's CPU per received byte in the guest: over the adapter,
// and over a pseudo-terminal of the guest as bench_serdrv32 measures it.
// Figures only; the guest's clock runs under emulation.
void ReceiveCost(KernelRig& rig) {
    constexpr size_t kBytes = 100000;
    vexa::testsupport::PtyPair line;
    rig.Guest().PlugAdapter(line.SlavePath(), kSerialNumber);
    rig.AwaitNode("/dev/ttyUSB0");
    const int bench = rig.Guest().Start(GuestMachine::ProgramCommand(
        "bench_serdrv32", {"--port", "/dev/ttyUSB0", std::to_string(kBytes)}, {}));
    ASSERT_TRUE(rig.Guest().WaitForOutput(bench, "READY")) << Shown(rig.Guest().Wait(bench, 1s));
    EXPECT_TRUE(SendWithin(line.MasterFd(), kBytes, GuestMachine::kCommandLimit));
    const GuestResult adapter = rig.Guest().Wait(bench);
    EXPECT_EQ(adapter.ExitCode, 0) << Shown(adapter);
    rig.Guest().RemoveAdapter();
    const GuestResult pty = rig.Guest().Run(GuestMachine::ProgramCommand("bench_serdrv32", {"--quick"}, {}));
    EXPECT_EQ(pty.ExitCode, 0) << Shown(pty);
    std::printf("CPU per received byte in the guest:\n%s%s", adapter.Out.c_str(), pty.Out.c_str());
}

struct KernelCase {
    std::string Name;
    std::function<void(KernelRig&)> Run;
};

TEST(KernelSerialTest, ReadoutDownloadSetAndReplugOverRealDrivers) {
    if (const std::string missing = MissingGuestParts(); !missing.empty())
        GTEST_SKIP() << "no test machine: " << missing << " (bash scripts/setup installs it)";
    const auto boot = std::chrono::steady_clock::now();
    KernelRig rig;
    std::printf("%-58s %6.1f s\n", "guest up (boot)", rig.BootSeconds());
    const auto seconds = [](auto since) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    };
    std::printf("%-58s %6.1f s\n", "boot and the reference readout over a pty", seconds(boot));

    const KernelCase cases[] = {
        {"readout over ttyUSB0 (ftdi_sio) equals the pty's", ReadoutOverAdapter},
        {"readout over ttyS1 (8250) equals the pty's", ReadoutOverUart},
        {"program download at 9600 baud over ttyS1", DownloadOverUart},
        {"setting values over ttyUSB0", SetValuesOverAdapter},
        {"adapter pulled in logger 4's archive, replugged, rest read",
         [](KernelRig& r) { PullAndReplug(r, false); }},
        {"the same, old node held: back as ttyUSB1, found by name",
         [](KernelRig& r) { PullAndReplug(r, true); }},
        {"serial driver's CPU per received byte (figures)", ReceiveCost},
    };
    for (const KernelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto start = std::chrono::steady_clock::now();
        c.Run(rig);
        std::printf("%-58s %6.1f s %s\n", c.Name.c_str(), seconds(start),
                    ::testing::Test::HasFailure() ? "(failures so far)" : "ok");
    }
    std::printf("%-58s %6.1f s\n", "all", seconds(boot));
}

} // namespace
} // namespace vexa::kerneltest
