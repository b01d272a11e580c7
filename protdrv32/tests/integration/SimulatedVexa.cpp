/*
 * Runs vexasim as a child process and reads back the journal it writes. The constructor stores the
 * scenario in a temporary directory, starts the child with its standard output on a pipe and
 * returns only after the READY line has arrived. Tests then poll the journal file. The destructor
 * stops the child in its body, and the directory member is removed after that, so the child never
 * loses its files while running.
 */
#include "SimulatedVexa.hpp"

#include <cerrno>
#include <chrono>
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
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vexa::prot::integration {

namespace {

// Generous: a slow machine must never fail a test by waiting too little.
constexpr auto kReadyWait = std::chrono::seconds(30);
constexpr auto kJournalWait = std::chrono::seconds(10);

// Returns whatever was read, whether the wanted text came, the pipe ended or time ran out, so the
// caller has to search the result itself.
std::string ReadUntil(int fd, const std::string& wanted) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kReadyWait;
    while (std::chrono::steady_clock::now() < deadline && text.find(wanted) == std::string::npos) {
        pollfd in{fd, POLLIN, 0};
        // The short wait lets the loop look at the deadline again even when the child says
        // nothing.
        if (::poll(&in, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A child that exits early closes the pipe, which ends the wait at once instead of after
        // the full 30 seconds.
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace

std::string BinDir() {
    const char* dir = std::getenv("VEXA_BIN_DIR");
    return dir != nullptr ? dir : "";
}

bool FileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

TempDirectory::TempDirectory() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp writes the final name over the X characters, so the
    // pattern must be a writable string.
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/protdrv32-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp: " + std::string(strerror(errno)));
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    // With an error code remove_all reports a failed removal there instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

SimulatedVexa::SimulatedVexa(const std::string& scenarioJson, const std::vector<std::string>& extraArgs) {
    const std::string scenarioPath = dir_.Path() + "/scenario.json";
    // The unnamed stream is closed at the end of this statement, so the file is written out before
    // the child starts.
    std::ofstream(scenarioPath, std::ios::binary) << scenarioJson;
    linkPath_ = dir_.Path() + "/vexa";
    journalPath_ = dir_.Path() + "/journal.txt";

    std::vector<std::string> args{BinDir() + "/vexasim", "--scenario", scenarioPath, "--link", linkPath_,
                                  "--journal",           journalPath_};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // These pointers lead into the strings of args, which must not change until the child has been
    // started.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The port registration goes below our own directory, not the user's.
    std::vector<std::string> envStore{"XDG_RUNTIME_DIR=" + dir_.Path()};
    // Drops an inherited entry, leaving ours as the only one; 16 is the length of the name with
    // its equals sign.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : envStore)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    // Both ends close when the child program starts; only the copy made on descriptor 1 stays open
    // there.
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int rc = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    stdout_ = out[0];
    // posix_spawn returns the error number itself. The pid is not valid then and must be reset
    // before Stop could signal it.
    if (rc != 0) {
        pid_ = -1;
        Stop();
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    }
    const std::string said = ReadUntil(stdout_, "READY " + linkPath_ + "\n");
    if (said.find("READY " + linkPath_) == std::string::npos) {
        // The destructor does not run when the constructor throws, so the child and the pipe are
        // released here.
        Stop();
        throw std::runtime_error("vexasim did not get ready, it said: '" + said + "'");
    }
}

SimulatedVexa::~SimulatedVexa() {
    Stop();
}

// Can be called repeatedly, since both members are reset. The wait blocks until the child has
// ended and is repeated when a signal interrupts it.
void SimulatedVexa::Stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (stdout_ >= 0) {
        ::close(stdout_);
        stdout_ = -1;
    }
}

// Reads the whole file afresh on each call; a journal that does not exist yet gives an empty list.
std::vector<std::string> SimulatedVexa::Journal() const {
    std::ifstream file(journalPath_, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> SimulatedVexa::WaitForJournalCount(const std::string& prefix, long count) const {
    const auto deadline = std::chrono::steady_clock::now() + kJournalWait;
    for (;;) {
        std::vector<std::string> journal = Journal();
        long found = 0;
        for (const std::string& line : journal)
            if (line.rfind(prefix, 0) == 0) ++found;
        // Past the deadline the journal is handed back as it is, for the test to show.
        if (found >= count || std::chrono::steady_clock::now() > deadline) return journal;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace vexa::prot::integration
