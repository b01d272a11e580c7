/*
 * Starts the simulator as a child process and plays the host on the serial link it makes. Spawn
 * connects the child's output to pipes, and the SimulatorProcess constructor returns only after
 * the READY line, so a HostPort can be opened on LinkPath() straight away. From then on a test has
 * two views of the child: the bytes HostPort exchanges over the link, and the journal file, which
 * is read afresh at each call. Bytes and journal are not synchronized by themselves; Sync or the
 * WaitForJournal calls do that. Stop ends the child and collects its status.
 */
#include "SimulatorProcess.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// POSIX leaves it to the program to declare environ. Spawn copies it into the child's environment.
extern char** environ;

namespace vexasim::testing {

namespace {

// An empty value counts as unset, since it would otherwise turn the program path into "/vexasim"
// at the root.
std::string BinDir() {
    const char* dir = std::getenv("VEXA_BIN_DIR");
    if (dir == nullptr || *dir == '\0') throw std::runtime_error("VEXA_BIN_DIR is not set");
    return dir;
}

// termios takes its own constants and not plain numbers. An unlisted speed throws, so a test
// cannot run at a speed it did not ask for.
speed_t SpeedCode(uint32_t baud) {
    switch (baud) {
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    default:
        throw std::invalid_argument("unsupported test speed");
    }
}

// Reads what the child writes until it closes the pipe or `untilLine` shows up.
std::string ReadPipe(int fd, const std::string& untilLine, std::chrono::milliseconds wait) {
    std::string text;
    // The steady clock is not moved by changes to the system time, so the wait keeps its length.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        // The final newline is required as well, so the caller gets the line complete and not cut
        // off in the middle of a read. back() is valid here because a match means the text is not
        // empty. With an empty `untilLine` only the end of the pipe or the deadline stops the
        // loop.
        if (!untilLine.empty() && text.find(untilLine) != std::string::npos && text.back() == '\n') break;
        pollfd in{fd, POLLIN, 0};
        // Waiting in slices of 100 ms brings the loop back to its deadline check even when the
        // child stays silent. An interrupted poll is simply tried again.
        if (::poll(&in, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero means that every write end is closed, which is the normal end when the child exits.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    // A timeout is not reported: the caller gets what has arrived so far and must check it.
    return text;
}

// The caller owns all three: it must close both read ends and wait for the process.
struct Spawned {
    pid_t Pid;
    int Stdout;
    int Stderr;
};

Spawned Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    int out[2], err[2];
    // O_CLOEXEC keeps the original pipe ends out of the child. The copies that dup2 makes at 1 and
    // 2 do not carry the flag, so they survive the exec.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    const std::string program = BinDir() + "/vexasim";
    // posix_spawn wants pointers to mutable characters. The strings are all in place before the
    // first pointer is taken, because a growing vector could move them and leave the pointers
    // dangling.
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStore)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The extra entries go in front of the inherited ones: with a name present twice, getenv
    // commonly returns the first, so the test's XDG_RUNTIME_DIR wins over the user's.
    std::vector<std::string> envStore = extraEnv;
    for (char** e = environ; *e != nullptr; ++e)
        envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : envStore)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent must give up its write ends below. While it held them, ReadPipe would not see the
    // end of the output after the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (rc != 0) {
        ::close(out[0]);
        ::close(err[0]);
        // posix_spawn returns the error number itself and does not promise to set errno.
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
    return {pid, out[0], err[0]};
}

} // namespace

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vexasim-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so afterwards `pattern` holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing; an exception
    // leaving a destructor would end the whole test program.
    std::filesystem::remove_all(path_, ignored);
}

std::string SourceScenario(const std::string& name) {
    return std::string(VEXASIM_SCENARIO_DIR) + "/" + name;
}

// A file that cannot be opened gives an empty string, not an error. The journal can therefore be
// polled before the simulator has created it.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A last line without its newline is returned too, and an empty file gives no lines.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

bool JournalHas(const std::vector<std::string>& journal, const std::string& line) {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
}

size_t CountLines(const std::vector<std::string>& journal, const std::string& prefix) {
    return static_cast<size_t>(std::count_if(
        journal.begin(), journal.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

SimulatorProcess::SimulatorProcess(const std::string& scenario, const std::vector<std::string>& extraArgs) {
    linkPath_ = dir_.Path() + "/vexa-link";
    journalPath_ = dir_.Path() + "/journal.txt";
    std::vector<std::string> args{"--scenario", scenario, "--link", linkPath_, "--journal", journalPath_};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // The runtime directory is the temporary one, so each simulator registers its port in a place
    // of its own. RegistrationPath builds on this.
    const Spawned child = Spawn(args, {"XDG_RUNTIME_DIR=" + dir_.Path()});
    // Stored before the wait for READY, so that Stop can find the child and the pipe if that wait
    // fails.
    pid_ = child.Pid;
    stdout_ = child.Stdout;
    const std::string ready = "READY " + linkPath_;
    const std::string said = ReadPipe(stdout_, ready, std::chrono::seconds(30));
    if (said.find(ready) == std::string::npos) {
        // The child's error output is collected for up to a second before it is stopped, so the
        // exception can say why it did not start.
        const std::string errors = ReadPipe(child.Stderr, "", std::chrono::seconds(1));
        ::close(child.Stderr);
        // A constructor that throws gets no destructor call, so the child must be ended here. The
        // finished member dir_ is still destroyed and removes its directory.
        Stop();
        throw std::runtime_error("vexasim did not get ready: '" + said + "' " + errors);
    }
    ::close(child.Stderr);
}

// The body runs before the members are destroyed, so the child has ended by the time dir_ deletes
// the directory it writes to.
SimulatorProcess::~SimulatorProcess() {
    Stop();
}

std::string SimulatorProcess::RegistrationPath() const {
    return dir_.Path() + "/vexa-ports/vexa-link";
}

namespace {

// Polls the journal file every 5 ms for up to kAnswerWait. The journal is checked before the
// deadline, so there is at least one look, and the very lines that satisfied `found` are returned,
// so the caller's further checks see the same state.
template <typename Found>
std::vector<std::string> WaitForLine(const SimulatorProcess& sim, const std::string& what, Found found) {
    const auto deadline = std::chrono::steady_clock::now() + HostPort::kAnswerWait;
    while (true) {
        std::vector<std::string> journal = sim.Journal();
        if (std::any_of(journal.begin(), journal.end(), found)) return journal;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the journal never showed '" + what + "'");
        ::usleep(5000);
    }
}

} // namespace

// The whole line must be equal: waiting for "POINT 2:K" is not satisfied by "POINT 2:K@2", which
// the prefix variant would accept.
std::vector<std::string> SimulatorProcess::WaitForJournal(const std::string& line) const {
    return WaitForLine(*this, line, [&](const std::string& entry) { return entry == line; });
}

std::vector<std::string> SimulatorProcess::WaitForJournalPrefix(const std::string& prefix) const {
    return WaitForLine(*this, prefix, [&](const std::string& entry) { return entry.starts_with(prefix); });
}

// May be called more than once: the first call resets the pid and the descriptor, so a later one,
// such as the destructor's, does nothing and returns -1. There is no time limit on the wait for
// the child's end.
int SimulatorProcess::Stop() {
    int status = -1;
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (stdout_ >= 0) {
        ::close(stdout_);
        stdout_ = -1;
    }
    return status;
}

FinishedRun RunToEnd(const std::vector<std::string>& args) {
    const Spawned child = Spawn(args, {});
    FinishedRun run;
    run.Output = ReadPipe(child.Stdout, "", std::chrono::seconds(30));
    run.Errors = ReadPipe(child.Stderr, "", std::chrono::seconds(5));
    ::close(child.Stdout);
    ::close(child.Stderr);
    int status = 0;
    while (::waitpid(child.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The raw status packs more than the exit code, so it is taken apart here. A run ended by a
    // signal has no exit code and gives -1.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

HostPort::HostPort(const std::string& path, uint32_t baud) {
    // O_NOCTTY keeps the link, which is a terminal, from becoming the test program's controlling
    // terminal.
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    // The line settings come first, then the flush drops whatever was queued before them, so a
    // test starts with an empty line.
    SetBaud(baud);
    ::tcflush(fd_, TCIOFLUSH);
}

HostPort::~HostPort() {
    if (fd_ >= 0) ::close(fd_);
}

void HostPort::SetBaud(uint32_t baud) {
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0) throw std::runtime_error("tcgetattr failed");
    ::cfmakeraw(&settings);
    // Raw mode, set just above, turns off echo, line buffering and the translation of CR to LF,
    // which would break the trailer check in ReadTelegram. CLOCAL ignores the modem control lines
    // and CREAD enables receiving.
    settings.c_cflag |= CLOCAL | CREAD;
    ::cfsetispeed(&settings, SpeedCode(baud));
    ::cfsetospeed(&settings, SpeedCode(baud));
    if (::tcsetattr(fd_, TCSANOW, &settings) != 0) throw std::runtime_error("tcsetattr failed");
}

// A write may take only part of the bytes, so the loop goes on from `done` until all are handed
// over. An interrupted call is repeated.
void HostPort::Send(const Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("write to the link failed");
        done += static_cast<size_t>(n);
    }
}

// Silence, end of file and errors all give nullopt, so the caller cannot tell them apart; HungUp
// can recognize a pulled link.
std::optional<uint8_t> HostPort::Read(std::chrono::milliseconds wait) {
    pollfd in{fd_, POLLIN, 0};
    const int ready = ::poll(&in, 1, static_cast<int>(wait.count()));
    if (ready <= 0) return std::nullopt;
    uint8_t byte = 0;
    if (::read(fd_, &byte, 1) != 1) return std::nullopt;
    return byte;
}

// `wait` applies to each byte anew, not to the whole count, so a slow but steady sender is
// accepted. A count of 0 returns at once, which ReadTelegram needs for a telegram without data.
Bytes HostPort::ReadExactly(size_t count, std::chrono::milliseconds wait) {
    Bytes bytes;
    while (bytes.size() < count) {
        const auto byte = Read(wait);
        if (!byte)
            throw std::runtime_error("the Vexa stopped after " + std::to_string(bytes.size()) + " of " +
                                     std::to_string(count) + " bytes");
        bytes.push_back(*byte);
    }
    return bytes;
}

// The sum is cut to 16 bits like the transmitted value. For "E0" it is 0x45 + 0x30 = 0x75.
bool HostPort::Telegram::Intact() const {
    uint32_t sum = 0;
    for (uint8_t byte : Data)
        sum += byte;
    return static_cast<uint16_t>(sum) == Checksum;
}

// Checks only the frame, which must be right for the next telegram to be found. A wrong checksum
// is kept for Intact, so tests can receive damaged telegrams on purpose.
HostPort::Telegram HostPort::ReadTelegram() {
    Telegram telegram;
    const size_t length = ReadExactly(1)[0];
    telegram.Data = ReadExactly(length);
    const Bytes trailer = ReadExactly(5);
    if (trailer[0] != '%' || trailer[3] != '\r' || trailer[4] != '\n')
        throw std::runtime_error("telegram without its separator or line end");
    // The high byte comes first: 01 26 gives 0x0126 = 294, the sum for "abc".
    telegram.Checksum = static_cast<uint16_t>(trailer[1] << 8 | trailer[2]);
    return telegram;
}

uint8_t HostPort::SendLetter(char letter) {
    Send(static_cast<uint8_t>(letter));
    const uint8_t echo = ReadExactly(1)[0];
    // The letter is confirmed only if it came back unchanged, and refused with '-' otherwise. The
    // echo is returned in both cases so that a test can check a wrong one.
    Send(static_cast<uint8_t>(echo == static_cast<uint8_t>(letter) ? '+' : '-'));
    return echo;
}

// The length travels in one byte, so `data` may hold at most 255 characters. `corrupt` makes the
// checksum one too high and leaves the rest of the frame correct.
void HostPort::SendTelegram(const std::string& data, bool corrupt) {
    uint32_t sum = 0;
    // As unsigned char, characters from 0x80 up add 128 to 255; a signed char would subtract.
    for (unsigned char c : data)
        sum += c;
    if (corrupt) sum += 1;
    Bytes bytes{static_cast<uint8_t>(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.insert(bytes.end(),
                 {'%', static_cast<uint8_t>(sum >> 8 & 0xFF), static_cast<uint8_t>(sum & 0xFF), '\r', '\n'});
    Send(bytes);
}

void HostPort::Sync() {
    Send(uint8_t{0x02});
    // The next byte on the line is taken as the answer, so earlier answers must have been read
    // before. Silence gives nullopt, which is unequal to '+' and throws as well.
    const auto answer = Read();
    if (answer != uint8_t{'+'}) throw std::runtime_error("the probe was not answered with '+'");
}

// All three signs must appear. Unread data makes the read return a byte instead of end of file, so
// the result is false and that byte is lost.
bool HostPort::HungUp(std::chrono::milliseconds wait) {
    pollfd in{fd_, POLLIN, 0};
    if (::poll(&in, 1, static_cast<int>(wait.count())) <= 0 || (in.revents & POLLHUP) == 0) return false;
    uint8_t byte = 0;
    if (::read(fd_, &byte, 1) != 0) return false;
    const uint8_t probe = 0x02;
    return ::write(fd_, &probe, 1) < 0 && errno == EIO;
}

} // namespace vexasim::testing
