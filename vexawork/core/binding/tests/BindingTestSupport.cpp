#include "BindingTestSupport.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vexa::testing {

namespace {

// Generous: a slow machine must never fail a test by waiting too little.
constexpr auto kReadyWait = std::chrono::seconds(30);
constexpr auto kJournalWait = std::chrono::seconds(10);

std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

std::string BinDir() {
    const char* dir = std::getenv("VEXA_BIN_DIR");
    return dir != nullptr ? dir : "";
}

std::string FakeDriverDir() {
    return VEXA_BINDING_FAKE_DIR;
}

bool FileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

void CopyFile(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

bool IsLoaded(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    ::dlclose(handle); // RTLD_NOLOAD counted a reference
    return true;
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vexa-binding-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw SystemError("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

SilentPty::SilentPty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) throw SystemError("posix_openpt");
    char name[128];
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, name, sizeof name) != 0) {
        ::close(master_);
        throw SystemError("pseudo-terminal");
    }
    path_ = name;
}

SilentPty::~SilentPty() {
    ::close(master_);
}

SimulatedVexa::SimulatedVexa(const std::string& scenarioJson) {
    const std::string scenarioPath = dir_.File("scenario.json");
    std::ofstream(scenarioPath, std::ios::binary) << scenarioJson;
    linkPath_ = dir_.File("vexa");
    journalPath_ = dir_.File("journal.txt");

    std::vector<std::string> args{BinDir() + "/vexasim", "--scenario", scenarioPath, "--link", linkPath_,
                                  "--journal",           journalPath_};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The simulator registers its port below our directory, not the user's.
    std::vector<std::string> envStore{"XDG_RUNTIME_DIR=" + dir_.Path()};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : envStore)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw SystemError("pipe2");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int rc = ::posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    stdout_ = out[0];
    if (rc != 0) {
        ::close(stdout_);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    }

    const std::string ready = "READY " + linkPath_ + "\n";
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + kReadyWait;
    while (said.find(ready) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd in{stdout_, POLLIN, 0};
        if (::poll(&in, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t n = ::read(stdout_, buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    if (said.find(ready) == std::string::npos) {
        Stop();
        throw std::runtime_error("vexasim did not get ready, it said: '" + said + "'");
    }
}

SimulatedVexa::~SimulatedVexa() {
    Stop();
}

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

std::vector<std::string> SimulatedVexa::WaitForJournal(const std::string& prefix) const {
    const auto deadline = std::chrono::steady_clock::now() + kJournalWait;
    for (;;) {
        std::vector<std::string> journal = Journal();
        if (HasLineStartingWith(journal, prefix) || std::chrono::steady_clock::now() > deadline)
            return journal;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

} // namespace vexa::testing
