// Loads a driver library by full path from the build's bin directory, as
// the program does, and unloads it again.
#pragma once

#include "vexa/Drivers.h"

#include <string>

namespace vexa::serial::testing {

// $VEXA_BIN_DIR, or ../bin beside the running executable.
std::string BinDir();

class DriverLibrary {
public:
    explicit DriverLibrary(const std::string& fileName = "serdrv32.so");
    ~DriverLibrary();
    DriverLibrary(const DriverLibrary&) = delete;
    DriverLibrary& operator=(const DriverLibrary&) = delete;

    TDriverProc Proc() const { return proc_; }
    // dlclose; the library's unload code runs.
    void Unload();

private:
    void* handle_ = nullptr;
    TDriverProc proc_ = nullptr;
};

} // namespace vexa::serial::testing
