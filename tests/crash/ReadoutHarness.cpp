#include "ReadoutHarness.hpp"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vexa::crash {

namespace {

std::string BinDir() {
    const char* dir = std::getenv("VEXA_BIN_DIR");
    if (dir == nullptr || *dir == '\0') throw std::runtime_error("VEXA_BIN_DIR is not set");
    return dir;
}

void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// The inherited environment with the given entries put in place of their namesakes.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& replacements) {
    std::vector<std::string> merged = replacements;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& own : replacements)
            replaced = replaced || NameOf(own) == NameOf(entry);
        if (!replaced) merged.push_back(entry);
    }
    return merged;
}

uint64_t NumberAfter(std::string_view line, std::string_view key, bool& found) {
    const size_t at = line.find(key);
    if (at == std::string_view::npos) return 0;
    const char* first = line.data() + at + key.size();
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(first, line.data() + line.size(), value);
    if (ec != std::errc() || end == first) return 0;
    found = true;
    return value;
}

} // namespace

ReadoutSetup::ReadoutSetup() {
    for (const std::string& dir : {ArcPath(), TempPath(), LogPath(), Root() + "/hex"})
        std::filesystem::create_directories(dir);
    WriteText(Root() + "/machine/Mirel/Paths.conf", "ARCPATH=" + ArcPath() + "\nTEMPPATH=" + TempPath() +
                                                        "\nLOGPATH=" + LogPath() + "\nHEXPATH=" + Root() +
                                                        "/hex\n");
    WriteText(Root() + "/machine/Mirel/VexaRead.conf", "TEMPFORMAT=0\nTEMPNOFORMAT=N\n");
    std::filesystem::create_directories(Root() + "/user/Mirel");
}

std::vector<std::string> ReadoutSetup::Environment() const {
    return {"XDG_CONFIG_DIRS=" + Root() + "/machine", "XDG_CONFIG_HOME=" + Root() + "/user",
            "XDG_RUNTIME_DIR=" + Root(), "LC_ALL=de_DE.UTF-8"};
}

ReadoutChild::ReadoutChild(const ReadoutSetup& setup, const std::string& port, int runNumber)
    : outPath_(setup.Root() + "/run" + std::to_string(runNumber) + ".out"),
      errPath_(setup.Root() + "/run" + std::to_string(runNumber) + ".err") {
    const std::string program = BinDir() + "/vexacli";
    std::vector<std::string> args{program, "readout", "--yes", "--port", port};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = MergedEnvironment(setup.Environment());
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
}

ReadoutChild::~ReadoutChild() {
    if (pid_ > 0) Kill();
}

void ReadoutChild::Reap(int options) {
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(pid_, &status, options)) < 0 && errno == EINTR) {
    }
    if (done != pid_) return;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
}

bool ReadoutChild::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    // Polling keeps the kill moment within a couple of milliseconds of the
    // deadline without any signal handling in the test.
    while (pid_ > 0) {
        Reap(WNOHANG);
        if (pid_ < 0 || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pid_ < 0;
}

void ReadoutChild::Wait() {
    if (pid_ > 0) Reap(0);
}

void ReadoutChild::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Reap(0);
    exitCode_ = -1;
}

void ReadoutChild::Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

std::string ReadoutChild::Output() const {
    return vexasim::testing::ReadFile(outPath_);
}

std::string ReadoutChild::Errors() const {
    return vexasim::testing::ReadFile(errPath_);
}

LineTotals SumLineTotals(const std::vector<std::string>& journal) {
    LineTotals totals;
    for (const std::string& line : journal) {
        bool found = false;
        if (line.starts_with("PACING ")) totals.LateUs += NumberAfter(line, "late_us=", found);
        if (!line.starts_with("END ")) continue;
        totals.Bytes += NumberAfter(line, "rx=", found);
        totals.Bytes += NumberAfter(line, "tx=", found);
        totals.WaitedMs += NumberAfter(line, "wait_ms=", found);
        if (found) ++totals.Connections;
    }
    return totals;
}

std::vector<std::string> DeletedDevices(const std::vector<std::string>& journal) {
    std::vector<std::string> devices;
    for (const std::string& line : journal) {
        // "DELETE C 04712345"
        if (!line.starts_with("DELETE ") || line.size() < 9) continue;
        devices.push_back(line.substr(9));
    }
    return devices;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace vexa::crash
