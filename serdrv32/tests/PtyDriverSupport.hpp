// Helpers for driving serdrv32.so over pseudo-terminals: the library loaded
// as the program loads it, elapsed wall time, and whether a device is free.
#pragma once

#include "TestFiles.hpp"
#include "vexa/LoadDriver.hpp"

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace vexa::serial::ptytest {

using SteadyClock = std::chrono::steady_clock;

// serdrv32.so from the build's bin directory.
inline vexa::DriverLibrary LoadSerialDriver() {
    return vexa::LoadDriver(vexa::testsupport::BinDir(), vexa::kSerialDriverFile);
}

inline int64_t MsSince(SteadyClock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
}

// True when nobody holds the exclusive lock on the device any more.
inline bool DeviceIsFree(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace vexa::serial::ptytest
