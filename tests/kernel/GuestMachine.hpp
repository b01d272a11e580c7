// A small Linux guest under QEMU (software emulation, no KVM) for tests that
// need the kernel's own serial drivers: a 16550 UART (ttyS1) and, plugged in
// and pulled out at run time, QEMU's FT232 USB serial adapter (ttyUSB0,
// driven by the guest's ftdi_sio). The far end of each line is a pseudo-
// terminal on the host, normally the link of a vexasim.
//
// The guest runs Debian's kernel with a busybox initramfs (make-initramfs)
// and sees the host's root read-only at /host, so `chroot /host PROGRAM` runs
// the built programs as they are. The test's exchange directory is mounted
// at the same path in the guest as on the host; commands go through it.
#pragma once

#include "ChildProcess.hpp"
#include "TestFiles.hpp"

#include <chrono>
#include <optional>
#include <string>

namespace vexa::kerneltest {

struct GuestResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// What the host must have for the guest: empty when all is there, else
// which package is missing.
std::string MissingGuestParts();

class GuestMachine {
public:
    // Boots the guest with the UART wired to uartLink and waits until it
    // takes commands. Files of the guest's exchange go below exchangeDir.
    // Throws with the console's last lines when the guest does not come up.
    GuestMachine(const std::string& exchangeDir, const std::string& uartLink);
    // Stops QEMU (and with it the guest) in every case.
    ~GuestMachine();
    GuestMachine(const GuestMachine&) = delete;
    GuestMachine& operator=(const GuestMachine&) = delete;

    // Runs a busybox shell script in the guest; returns when it ended or the
    // limit has passed (then the exit code stays -1).
    GuestResult Run(const std::string& script, std::chrono::seconds limit = kCommandLimit);
    // The same without waiting: the number to wait for with Wait.
    int Start(const std::string& script);
    GuestResult Wait(int command, std::chrono::seconds limit = kCommandLimit);
    // Waits until a running command has written text to its output.
    bool WaitForOutput(int command, const std::string& text, std::chrono::seconds limit = kCommandLimit);

    // Plugs an adapter whose line is the pseudo-terminal at link, under the
    // USB serial number given; one adapter at a time.
    void PlugAdapter(const std::string& link, const std::string& serialNumber);
    // Pulls the adapter out as a person pulls its plug, and waits until QEMU
    // has removed it. The line stays, for ReplugAdapter.
    void PullAdapter();
    // Puts the same adapter on the same line back.
    void ReplugAdapter();
    // Pulls the adapter and lets go of its line.
    void RemoveAdapter();

    // A command of QEMU's monitor; its answer.
    std::string Monitor(const std::string& command);
    // The guest's kernel messages so far.
    std::string Dmesg();

    // A program of the build run in the guest: the command line for a script,
    // with the environment entries given and nothing else inherited.
    static std::string ProgramCommand(const std::string& program, const std::vector<std::string>& args,
                                      const vexa::testsupport::Environment& environment);
    static std::string Quoted(const std::string& text);

    // A busy machine boots the guest in up to 100 s.
    static constexpr std::chrono::seconds kBootLimit{240};
    static constexpr std::chrono::seconds kCommandLimit{120};

private:
    void WaitForAdapterGone();

    std::string exchange_;
    std::string monitorPath_;
    std::string consolePath_;
    std::optional<vexa::testsupport::ChildProcess> qemu_;
    int monitor_ = -1;
    int nextCommand_ = 1;
    int lineNumber_ = 0;
    bool adapterPlugged_ = false;
    std::string adapterLink_;
    std::string adapterLine_;
    std::string adapterSerial_;
};

} // namespace vexa::kerneltest
