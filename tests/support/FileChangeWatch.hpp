// Wakes a waiting test when a file it reads (a journal) has been written to,
// so that it reads the file again then rather than every few milliseconds.
#pragma once

#include <chrono>
#include <string>

namespace vexa::testsupport {

class FileChangeWatch {
public:
    // The file must exist. Throws std::runtime_error with the cause when it
    // cannot be watched.
    explicit FileChangeWatch(const std::string& path);
    ~FileChangeWatch();
    FileChangeWatch(const FileChangeWatch&) = delete;
    FileChangeWatch& operator=(const FileChangeWatch&) = delete;

    // Waits until the file has changed since the last wait (or since the
    // watch began), `alsoFd` has become readable (-1: none) or `deadline` has
    // come. Read the file after this returns, whatever woke it.
    void WaitUntil(std::chrono::steady_clock::time_point deadline, int alsoFd = -1);

private:
    int fd_ = -1;
};

} // namespace vexa::testsupport
