// Loading one driver library by full path and finding its entry point: the
// program, the drivers' own tests and the benchmarks load them this one way.
#pragma once

#include "vexa/common/Exception.hpp"
#include "vexa/Drivers.h"

#include <string>

namespace vexa {

// Every failure to load or initialise a driver.
class ELoadDriver : public Exception {
public:
    using Exception::Exception;
};

// The file names of the two driver libraries in the program's directory.
inline constexpr const char* kSerialDriverFile = "serdrv32.so";
inline constexpr const char* kProtocolDriverFile = "protdrv32.so";

// A loaded driver library and its DriverProc. Unloads the library when it
// goes (dlclose), so a driver file can be replaced between operations.
class DriverLibrary {
public:
    DriverLibrary() = default;
    ~DriverLibrary();
    DriverLibrary(DriverLibrary&& other) noexcept;
    DriverLibrary& operator=(DriverLibrary&& other) noexcept;
    DriverLibrary(const DriverLibrary&) = delete;
    DriverLibrary& operator=(const DriverLibrary&) = delete;

    bool IsLoaded() const { return handle_ != nullptr; }
    TDriverProc Proc() const { return proc_; }
    void Unload();

private:
    friend DriverLibrary LoadDriver(const std::string& programDir, const std::string& fileName);
    DriverLibrary(void* handle, TDriverProc proc) : handle_(handle), proc_(proc) {}

    void* handle_ = nullptr;
    TDriverProc proc_ = nullptr;
};

// The full path of a file in the program's directory: exactly one "/"
// between them. An empty directory means the current one ("./"), so the
// dynamic loader never searches its own paths for a driver.
std::string DriverPath(const std::string& programDir, const std::string& fileName);

// Loads programDir/fileName and looks up "DriverProc". Raises ELoadDriver
//   "Fehler '%s' beim Laden der DLL '%s'" (the loader's message, the file
//   name) when the library cannot be loaded, and
//   "Funktion DriverProc nicht in '%s' gefunden" (the file name) when it has
//   no entry point; the library is unloaded again then.
DriverLibrary LoadDriver(const std::string& programDir, const std::string& fileName);

} // namespace vexa
