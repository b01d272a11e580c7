// Runs vexasim as a child process and talks to it like a host does: raw bytes
// over the link it makes.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vexasim::testing {

using Bytes = std::vector<uint8_t>;

// A fresh directory below $TMPDIR (or /tmp), removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::string SourceScenario(const std::string& name); // vexasim/scenarios/<name>
std::string ReadFile(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);
bool JournalHas(const std::vector<std::string>& journal, const std::string& line);
size_t CountLines(const std::vector<std::string>& journal, const std::string& prefix);

class SimulatorProcess {
public:
    // Starts $VEXA_BIN_DIR/vexasim with the scenario, a link and a journal in a
    // new temporary directory (also its XDG_RUNTIME_DIR) and waits for READY.
    explicit SimulatorProcess(const std::string& scenario, const std::vector<std::string>& extraArgs = {});
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    const std::string& LinkPath() const { return linkPath_; }
    const std::string& JournalPath() const { return journalPath_; }
    std::string RegistrationPath() const;
    std::vector<std::string> Journal() const { return ReadLines(journalPath_); }
    // The journal once it holds `line` (for events the Vexa answers with
    // silence); throws when it does not come within a generous time.
    std::vector<std::string> WaitForJournal(const std::string& line) const;
    // The same for a line that begins with `prefix`.
    std::vector<std::string> WaitForJournalPrefix(const std::string& prefix) const;

    // SIGTERM and wait; returns the exit status (as waitpid reports it).
    int Stop();

private:
    TempDir dir_;
    std::string linkPath_;
    std::string journalPath_;
    pid_t pid_ = -1;
    int stdout_ = -1;
};

// Exit status and stderr of a vexasim run that is expected to end by itself.
struct FinishedRun {
    int ExitCode = -1;
    std::string Output;
    std::string Errors;
};
FinishedRun RunToEnd(const std::vector<std::string>& args);

// The host's end of the line.
class HostPort {
public:
    explicit HostPort(const std::string& path, uint32_t baud = 4800);
    ~HostPort();
    HostPort(const HostPort&) = delete;
    HostPort& operator=(const HostPort&) = delete;

    void SetBaud(uint32_t baud);
    void Send(const Bytes& bytes);
    void Send(const std::string& text) { Send(Bytes(text.begin(), text.end())); }
    void Send(uint8_t byte) { Send(Bytes{byte}); }
    // One byte, or nothing when none came within `wait`.
    std::optional<uint8_t> Read(std::chrono::milliseconds wait = kAnswerWait);
    // Exactly `count` bytes; throws when they do not come.
    Bytes ReadExactly(size_t count, std::chrono::milliseconds wait = kAnswerWait);
    // A whole telegram: length, data, "%", checksum, CR LF.
    struct Telegram {
        Bytes Data;
        uint16_t Checksum = 0;
        bool Intact() const;
        std::string Text() const { return std::string(Data.begin(), Data.end()); }
    };
    Telegram ReadTelegram();
    // Letter, echo, "+": the echo the Vexa sent.
    uint8_t SendLetter(char letter);
    // A telegram as the driver sends it.
    void SendTelegram(const std::string& data, bool corrupt = false);
    // A probe answered with "+": proves everything sent before was handled.
    void Sync();
    // What a host sees of a pulled adapter: poll reports POLLHUP within
    // `wait`, a read gives end of file and a write fails with EIO.
    bool HungUp(std::chrono::milliseconds wait = kAnswerWait);

    // Generous, so a slow machine never fails a test by waiting too little.
    static constexpr std::chrono::milliseconds kAnswerWait{10000};

private:
    int fd_ = -1;
};

} // namespace vexasim::testing
