/*
 * Boots a Linux guest under QEMU and drives it over two channels: numbered script files in the
 * exchange directory for commands, and QEMU's monitor socket for plugging the USB adapter. The
 * constructor returns only after the guest has reported ready and the monitor has shown its first
 * prompt; the other methods rely on both. Start hands a script over, and Wait and WaitForOutput
 * poll for the files it leaves. The plug methods share the remembered link, serial number and
 * current line, so PlugAdapter has to come before ReplugAdapter.
 */
#include "GuestMachine.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vexa::kerneltest {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using vexa::testsupport::ChildProcess;
using vexa::testsupport::FileExists;
using vexa::testsupport::ReadFile;
using vexa::testsupport::WriteTextFile;

constexpr const char* kQemu = "/usr/bin/qemu-system-x86_64";
constexpr const char* kBusybox = "/bin/busybox";
constexpr auto kPoll = 50ms;

// The newest kernel that has both its image and its modules.
std::string KernelRelease() {
    std::vector<std::string> releases;
    std::error_code error;
    // With the error code given, a missing /lib/modules yields no entries instead of an exception,
    // and the result is empty.
    for (const fs::directory_entry& entry : fs::directory_iterator("/lib/modules", error)) {
        const std::string release = entry.path().filename();
        if (FileExists("/boot/vmlinuz-" + release) && FileExists(entry.path() / "modules.dep"))
            releases.push_back(release);
    }
    std::sort(releases.begin(), releases.end());
    return releases.empty() ? std::string() : releases.back();
}

std::string LastLines(const std::string& text, size_t count) {
    size_t at = text.size();
    // Goes back count + 1 line ends, because the first one found is normally the end of the last
    // line. For "a\nb\nc\n" and a count of 2 it stops behind "a" and returns "b\nc\n". An
    // unfinished last line comes on top of the count, and a shorter text is returned whole.
    for (size_t n = 0; n <= count; ++n) {
        if (at == 0 || at == std::string::npos) return text;
        at = text.rfind('\n', at - 1);
    }
    return at == std::string::npos ? text : text.substr(at + 1);
}

// Asks before it looks at the clock, so a condition that already holds succeeds even with a limit
// of zero. The limit can be overrun by one pause and by the time ready itself takes.
template <typename Ready> bool WaitFor(Ready ready, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!ready()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

} // namespace

std::string MissingGuestParts() {
    if (!FileExists(kQemu)) return std::string(kQemu) + " is missing (Debian package qemu-system-x86)";
    if (!FileExists(kBusybox)) return std::string(kBusybox) + " is missing (Debian package busybox-static)";
    if (KernelRelease().empty())
        return "no kernel with its modules in /boot and /lib/modules (Debian package linux-image-amd64)";
    return {};
}

GuestMachine::GuestMachine(const std::string& exchangeDir, const std::string& uartLink)
    : exchange_(exchangeDir), monitorPath_(exchangeDir + "/monitor"),
      consolePath_(exchangeDir + "/console.log") {
    const std::string release = KernelRelease();
    if (release.empty()) throw std::runtime_error(MissingGuestParts());
    const std::string initramfs = fs::current_path() / ("kernel-initramfs-" + release + ".gz");
    const vexa::testsupport::ProcessResult built = vexa::testsupport::RunProgram(
        "/bin/bash", {VEXA_KERNEL_TEST_DIR "/make-initramfs", release, initramfs});
    if (built.ExitCode != 0) throw std::runtime_error("make-initramfs failed: " + built.Err);

    // These must exist before QEMU starts, since it shares the exchange directory with the guest
    // from the beginning.
    fs::create_directories(exchange_ + "/cmd");
    fs::create_directories(exchange_ + "/out");
    WriteTextFile(exchange_ + "/path", exchange_ + "\n");
    // The guest lays fresh file systems over /tmp and /run; a checkout or a
    // build tree there must stay visible to the programs it runs.
    WriteTextFile(exchange_ + "/keep", std::string(VEXA_SOURCE_ROOT) + "\n" + VEXA_BINARY_ROOT + "\n");
    // The first serial port, ttyS0, is the console and goes to a log file, which leaves index 1,
    // ttyS1, for the UART under test. With panic=-1 the kernel reboots at once on a panic, and
    // -no-reboot turns that into the end of QEMU, so the wait below need not run to its limit. The
    // monitor has wait=off because the connection to it is made only after the boot.
    const std::vector<std::string> args{
        "-machine",   "pc",
        "-accel",     "tcg",
        "-m",         "512",
        "-smp",       "1",
        "-nographic", "-vga",
        "none",       "-no-reboot",
        "-nic",       "none",
        "-kernel",    "/boot/vmlinuz-" + release,
        "-initrd",    initramfs,
        "-append",    "console=ttyS0 quiet panic=-1",
        "-serial",    "file:" + consolePath_,
        "-monitor",   "unix:" + monitorPath_ + ",server=on,wait=off",
        "-chardev",   "serial,id=uart,path=" + uartLink,
        "-device",    "isa-serial,chardev=uart,index=1",
        "-device",    "qemu-xhci,id=xhci",
        "-fsdev",     "local,id=hostroot,path=/,security_model=none,readonly=on,multidevs=remap",
        "-device",    "virtio-9p-pci,fsdev=hostroot,mount_tag=hostroot",
        "-fsdev",     "local,id=exchange,path=" + exchange_ + ",security_model=none,multidevs=remap",
        "-device",    "virtio-9p-pci,fsdev=exchange,mount_tag=exchange"};
    qemu_.emplace(kQemu, args);

    const bool ready = WaitFor(
        [&] { return FileExists(exchange_ + "/ready") || qemu_->WaitUntil(Clock::now()); }, kBootLimit);
    // The wait also ends when QEMU itself has ended, so the ready file has to be checked once
    // more.
    if (!ready || !FileExists(exchange_ + "/ready")) {
        // The message is put together before the reset, which takes the process object and its
        // error output away.
        const std::string why = "the guest did not come up; QEMU said: " + qemu_->Err() + "\nconsole:\n" +
                                LastLines(ReadFile(consolePath_), 30);
        qemu_.reset();
        throw std::runtime_error(why);
    }
    monitor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The last byte stays zero as the terminator. Linux has 108 bytes here, so the exchange
    // directory's path must be short enough for the monitor path to fit in 107.
    std::strncpy(address.sun_path, monitorPath_.c_str(), sizeof address.sun_path - 1);
    if (::connect(monitor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("QEMU's monitor: " + std::string(std::strerror(errno)));
    Monitor(""); // the greeting up to the first prompt
}

GuestMachine::~GuestMachine() {
    if (monitor_ >= 0) ::close(monitor_);
    // Kill is used only when QEMU has not ended within 10 s of SIGTERM.
    if (qemu_ && qemu_->SendSignal(SIGTERM) && !qemu_->WaitUntil(Clock::now() + 10s)) qemu_->Kill();
}

// Each call must read up to its own prompt: one left unread would end the next command's answer
// too early. An empty command sends nothing and only reads. QEMU reports a failed command as text
// in the answer, not as an exception, so callers have to look for it.
std::string GuestMachine::Monitor(const std::string& command) {
    if (!command.empty()) {
        const std::string line = command + "\n";
        if (::send(monitor_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("QEMU's monitor is gone");
    }
    // The answer ends with the next prompt.
    std::string answer;
    const auto deadline = Clock::now() + 30s;
    // Searches all that has arrived, not just the newest piece, because the prompt may be split
    // between two reads. The deadline holds for the whole answer, however many pieces it comes in.
    while (answer.find("(qemu) ") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd pfd{monitor_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&pfd, 1, static_cast<int>(left.count())) <= 0)
            throw std::runtime_error("QEMU's monitor did not answer '" + command + "': " + answer);
        char piece[4096];
        const ssize_t n = ::recv(monitor_, piece, sizeof piece, 0);
        if (n <= 0) throw std::runtime_error("QEMU's monitor closed");
        answer.append(piece, static_cast<size_t>(n));
    }
    // The monitor echoes the command with cursor moves; the answer follows its line end.
    if (!command.empty()) {
        const size_t lineEnd = answer.find('\n');
        answer.erase(0, lineEnd == std::string::npos ? 0 : lineEnd + 1);
    }
    return answer;
}

// The number ties cmd/N.sh to out/N.rc, out/N.out and out/N.err. It is not used twice, so an old
// result cannot be taken for a new one.
int GuestMachine::Start(const std::string& script) {
    const int number = nextCommand_++;
    const std::string path = exchange_ + "/cmd/" + std::to_string(number) + ".sh";
    // Whole or not at all: the guest may look at any moment.
    WriteTextFile(path + ".part", script + "\n");
    fs::rename(path + ".part", path);
    return number;
}

GuestResult GuestMachine::Wait(int command, std::chrono::seconds limit) {
    const std::string base = exchange_ + "/out/" + std::to_string(command);
    GuestResult result;
    if (WaitFor([&] { return FileExists(base + ".rc"); }, limit))
        result.ExitCode = std::stoi(ReadFile(base + ".rc"));
    result.Out = ReadFile(base + ".out");
    result.Err = ReadFile(base + ".err");
    return result;
}

bool GuestMachine::WaitForOutput(int command, const std::string& text, std::chrono::seconds limit) {
    const std::string base = exchange_ + "/out/" + std::to_string(command);
    // Also stops when the command has ended, as no more output will come. The last read then
    // decides, and catches text written just before the end.
    return WaitFor(
               [&] {
                   return ReadFile(base + ".out").find(text) != std::string::npos || FileExists(base + ".rc");
               },
               limit) &&
           ReadFile(base + ".out").find(text) != std::string::npos;
}

GuestResult GuestMachine::Run(const std::string& script, std::chrono::seconds limit) {
    return Wait(Start(script), limit);
}

void GuestMachine::PlugAdapter(const std::string& link, const std::string& serialNumber) {
    // Has to come before the fields are overwritten: RemoveAdapter needs the old line's name, and
    // the fixed device id "adapter" allows only one at a time.
    if (adapterPlugged_) RemoveAdapter(); // left by a case that failed
    adapterLink_ = link;
    adapterSerial_ = serialNumber;
    ReplugAdapter();
}

void GuestMachine::ReplugAdapter() {
    // QEMU keeps a pulled adapter's line busy: each plug gets a line of its own.
    adapterLine_ = "line" + std::to_string(++lineNumber_);
    // The line comes first because device_add refers to it by name. Link and serial number go into
    // the option list unquoted, so they must not contain commas.
    const std::string added = Monitor("chardev-add serial,id=" + adapterLine_ + ",path=" + adapterLink_);
    const std::string plugged = Monitor("device_add usb-serial,id=adapter,bus=xhci.0,always-plugged=on,chardev=" +
                                        adapterLine_ + ",serial=" + adapterSerial_);
    for (const std::string& answer : {added, plugged})
        if (answer.find("Error") != std::string::npos) throw std::runtime_error("QEMU's monitor: " + answer);
    // Set only after both commands have succeeded.
    adapterPlugged_ = true;
}

void GuestMachine::PullAdapter() {
    Monitor("device_del adapter");
    // If this throws, adapterPlugged_ stays true and the next PlugAdapter tries the removal again.
    WaitForAdapterGone();
    adapterPlugged_ = false;
}

void GuestMachine::RemoveAdapter() {
    PullAdapter();
    Monitor("chardev-remove " + adapterLine_); // may still be busy; QEMU ends with it
}

void GuestMachine::WaitForAdapterGone() {
    // The guest lets go of the device first; QEMU then removes it.
    const auto listed = [&] {
        const std::string devices = Monitor("info usb");
        return devices.find("USB SERIAL") != std::string::npos || devices.find("USB Serial") != std::string::npos;
    };
    // device_del returns before the device is gone, hence the polling. Each look is a monitor
    // exchange of its own.
    if (!WaitFor([&] { return !listed(); }, 30s))
        throw std::runtime_error("the adapter was not removed: " + Monitor("info usb"));
}

std::string GuestMachine::Dmesg() {
    return Run("dmesg").Out;
}

// A single quote cannot stand inside single quotes in the shell, so the text is closed, an escaped
// quote added and the text reopened: it's becomes 'it'\''s'. An empty text gives '', which still
// counts as an argument.
std::string GuestMachine::Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string GuestMachine::ProgramCommand(const std::string& program, const std::vector<std::string>& args,
                                         const vexa::testsupport::Environment& environment) {
    std::string line = "chroot /host /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp";
    // The entries follow PATH and HOME, so one of the same name replaces the default.
    for (const auto& [name, value] : environment)
        line += " " + Quoted(name + "=" + value);
    // A bare name is taken from the build's program directory; a name with a slash is used as
    // given and looked up below /host.
    line += " " + Quoted(program.find('/') == std::string::npos ? vexa::testsupport::BinDir() + "/" + program
                                                                : program);
    for (const std::string& arg : args)
        line += " " + Quoted(arg);
    return line;
}

} // namespace vexa::kerneltest
