/*
 * Starts vexacli as a child process with a settings tree of its own and collects what it prints. A
 * test fills a CliConfig, hands its Environment to RunCli or to a CliProcess, and gets the exit
 * code and both outputs back. The constructor connects the child's outputs to two pipes, and
 * Finish empties them before it waits for the exit. The member pid_ links the two steps: it is
 * positive while a child still has to be waited for, and the destructor kills a child that was not
 * finished.
 */
#include "CliProcess.hpp"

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
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace vexa::cli::testing {
namespace {} // namespace

void WriteTextFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // A failed open also leaves the stream in a failed state, so this one test covers it too.
    if (!file) throw std::runtime_error("cannot write " + path);
}

namespace {

std::string BinDir() {
    const char* dir = std::getenv("VEXA_BIN_DIR");
    // An empty value counts as not set; otherwise the program would be looked for in the root
    // directory.
    if (dir == nullptr || *dir == '\0') throw std::runtime_error("VEXA_BIN_DIR is not set");
    return dir;
}

} // namespace

// Creates only the two configuration roots. Until a Write method is called, the tree stands for a
// user without settings.
CliConfig::CliConfig() {
    std::filesystem::create_directories(MachineDir());
    std::filesystem::create_directories(UserDir());
}

void CliConfig::WritePaths() {
    for (const std::string& dir : {ArcPath(), TempPath(), LogPath(), HexPath()})
        std::filesystem::create_directories(dir);
    WriteTextFile(MachineDir() + "/Mirel/Paths.conf", "ARCPATH=" + ArcPath() + "\nTEMPPATH=" + TempPath() +
                                                          "\nLOGPATH=" + LogPath() +
                                                          "\nHEXPATH=" + HexPath() + "\n");
}

void CliConfig::WritePathsWith(const std::string& name, const std::string& value) {
    // Writes the file anew, so a second call does not pile up on the first: only the latest
    // replacement stands above the normal lines.
    WritePaths();
    const std::string path = MachineDir() + "/Mirel/Paths.conf";
    std::string text = vexasim::testing::ReadFile(path);
    // The first line that names a value counts: put the replacement first.
    WriteTextFile(path, name + "=" + value + "\n" + text);
}

void CliConfig::WriteComPort(const std::string& port) {
    WriteTextFile(UserDir() + "/Mirel/VexaRead.conf", "COM=" + port + "\n");
}

std::map<std::string, std::string> CliConfig::Environment(const std::string& runtimeDir) const {
    // Without a runtime directory from the caller, the temporary one is used, so the real one of
    // the person running the tests stays out of play.
    return {{"XDG_CONFIG_DIRS", MachineDir()},
            {"XDG_CONFIG_HOME", UserDir()},
            {"XDG_RUNTIME_DIR", runtimeDir.empty() ? dir_.Path() : runtimeDir},
            {"LC_ALL", "de_DE.UTF-8"}};
}

CliProcess::CliProcess(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& environment) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The pipe ends are close-on-exec, but the copies made by dup2 are not. The child therefore
    // keeps just its descriptors 1 and 2.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);

    const std::string program = BinDir() + "/vexacli";
    // argv points into these strings, so the list must be complete before the first pointer is
    // taken and must live until the spawn.
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStore)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // An inherited LC_ALL=C is dropped when the caller sets LC_ALL, so the child does not get
        // two entries for one name.
        if (!environment.contains(name)) envStore.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        envStore.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : envStore)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent's copies of the write ends are closed next. While one stayed open, Finish would
    // never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (rc != 0) {
        ::close(out[0]);
        ::close(err[0]);
        // posix_spawn returns the error number instead of setting errno. The read ends are closed
        // by hand because no destructor runs when a constructor throws.
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
    out_ = out[0];
    err_ = err[0];
}

CliProcess::~CliProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // Reaps the killed child and closes the pipes; the result is dropped.
        Finish();
    }
}

// To be called once for each process: afterwards pid_ is -1, and waitpid would take that as any
// child.
CliResult CliProcess::Finish() {
    CliResult result;
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    std::string* texts[2] = {&result.Out, &result.Err};
    // Both pipes are served in one loop. Reading one to its end first could block for ever if the
    // child fills the other and waits for room.
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // poll skips entries with a negative descriptor, so a finished pipe drops out. Any
            // event leads to a read, since a hang-up can come without POLLIN and the read then
            // returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
    out_ = err_ = -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Keeps the destructor from sending a signal to a process id that may already belong to
    // another process.
    pid_ = -1;
    // After a death by signal the exit code keeps its initial -1.
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    return result;
}

CliResult RunCli(const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment) {
    CliProcess process(args, environment);
    return process.Finish();
}

std::vector<std::string> FilesIn(const std::string& directory) {
    std::vector<std::string> names;
    // Throws if the directory does not exist. The entries come in no fixed order, hence the
    // sorting below.
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vexa::cli::testing
