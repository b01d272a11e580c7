/*
 * Starts a program with posix_spawn, its standard streams redirected to files, and follows it
 * through a pidfd until it is reaped. After a successful start pid_ and endFd_ stay set until Reap
 * records the exit status and puts both back to -1, so a positive pid_ means "not reaped yet",
 * even for a child that has ended. The timed waits sleep in poll; Finish and Kill block in waitpid
 * and return the recorded status with the files' content.
 */
#include "ChildProcess.hpp"

#include "FileChangeWatch.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vexa::testsupport {

namespace {

// "LANG=C" gives "LANG"; an entry without '=' comes back whole, since substr accepts npos as its
// length.
std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// The inherited environment with the given entries in place of their namesakes.
std::vector<std::string> MergedEnvironment(const Environment& replacements) {
    std::vector<std::string> merged;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (!replacements.contains(NameOf(entry))) merged.push_back(entry);
    }
    for (const auto& [name, value] : replacements)
        merged.push_back(name + "=" + value);
    return merged;
}

// The pointers lead into the strings of `texts`, which must stay alive and unchanged until the
// spawn. The closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Owns the file actions of one posix_spawn call.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    void Open(int fd, const std::string& path, int flags) {
        posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0644);
    }
    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const Environment& environment, const std::optional<std::string>& input)
    : outPath_(dir_.File("stdout")), errPath_(dir_.File("stderr")) {
    const std::string path = program.find('/') == std::string::npos ? BinDir() + "/" + program : program;
    std::vector<std::string> argStore{path};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore = MergedEnvironment(environment);
    std::vector<char*> argv = Pointers(argStore);
    std::vector<char*> envp = Pointers(envStore);

    std::string inputPath = "/dev/null";
    if (input) {
        inputPath = dir_.File("stdin");
        // Written before the spawn, because the child's descriptor 0 is opened on this file as it
        // starts.
        WriteTextFile(inputPath, *input);
    }
    FileActions actions;
    actions.Open(0, inputPath, O_RDONLY);
    actions.Open(1, outPath_, O_WRONLY | O_CREAT | O_TRUNC);
    actions.Open(2, errPath_, O_WRONLY | O_CREAT | O_TRUNC);
    const int rc = ::posix_spawn(&pid_, path.c_str(), actions.Get(), nullptr, argv.data(), envp.data());
    // posix_spawn returns the error number itself, so the message is built from rc and not from
    // errno.
    if (rc != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
    }
    // Not reaped before this call, so the number is still this child's.
    // (The system call itself: glibc 2.36 declares its wrapper without C linkage.)
    endFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    if (endFd_ < 0) {
        // Kill makes system calls that may overwrite errno, so it is saved first. The destructor
        // does not run for a constructor that throws, so the child has to be ended here.
        const int error = errno;
        Kill();
        throw std::runtime_error("cannot watch " + path + " for its end: " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) Kill();
}

bool ChildProcess::SendSignal(int signal) {
    // The test of pid_ matters: kill with -1 would signal every process the test may reach.
    return pid_ > 0 && ::kill(pid_, signal) == 0;
}

// Options 0 blocks until the end; WNOHANG leaves all members as they are while the child still
// runs, as waitpid then returns 0.
void ChildProcess::Reap(int options) {
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(pid_, &status, options)) < 0 && errno == EINTR) {
    }
    if (done != pid_) return;
    // A child that exits with 3 gives ExitCode 3 and Signal 0; one ended by SIGKILL gives -1 and
    // 9.
    result_.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result_.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Once reaped, the number may go to another process, so it must not be used again.
    pid_ = -1;
    if (endFd_ >= 0) ::close(endFd_);
    endFd_ = -1;
}

bool ChildProcess::HasEnded() const {
    if (pid_ <= 0) return true;
    pollfd end{endFd_, POLLIN, 0};
    return ::poll(&end, 1, 0) > 0;
}

bool ChildProcess::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    // Woken by the end itself: a test that waits for many children at once
    // takes no processor time from them while they run.
    while (pid_ > 0) {
        // Comes before the look at the clock, so a child that has already ended is reaped even
        // when the deadline has passed.
        Reap(WNOHANG);
        if (pid_ < 0) break;
        // Rounded up: 0.4 ms left counts as 1, where rounding down would give up before the
        // deadline.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd end{endFd_, POLLIN, 0};
        // The cap keeps the value within an int; with 150 s left, the loop polls for 60, 60 and 30
        // s.
        if (::poll(&end, 1, static_cast<int>(std::min<int64_t>(left, 60'000))) < 0 && errno != EINTR)
            throw std::runtime_error(std::string("cannot wait for a child: ") + std::strerror(errno));
    }
    return pid_ < 0;
}

bool ChildProcess::WaitForOutput(const std::string& text, std::chrono::steady_clock::time_point deadline) {
    // Woken by each write to the output file or by the child's end, so a
    // busy machine spends no time on polling here.
    FileChangeWatch said(OutPath());
    // The watch began before this first read, so a write that falls between the read and the wait
    // still wakes the wait.
    while (Out().find(text) == std::string::npos) {
        // Reads once more, as the text may have arrived after the loop's own read and before the
        // end or the deadline.
        if (HasEnded() || std::chrono::steady_clock::now() >= deadline)
            return Out().find(text) != std::string::npos;
        said.WaitUntil(deadline, EndFd());
    }
    return true;
}

ProcessResult ChildProcess::Finish() {
    if (pid_ > 0) Reap(0);
    return Result();
}

ProcessResult ChildProcess::Kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        Reap(0);
    }
    return Result();
}

ProcessResult ChildProcess::Result() const {
    // result_ holds only the status; the texts are read from the files at each call.
    ProcessResult result = result_;
    result.Out = Out();
    result.Err = Err();
    return result;
}

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const Environment& environment, const std::optional<std::string>& input) {
    ChildProcess child(program, args, environment, input);
    return child.Finish();
}

} // namespace vexa::testsupport
