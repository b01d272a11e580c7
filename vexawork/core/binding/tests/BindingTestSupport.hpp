// Helpers of the binding tests: the fake driver libraries, whether a library
// is loaded, a silent pseudo-terminal.
#pragma once

#include <string>

namespace vexa::testing {

// The directory of the fake driver libraries of these tests.
std::string FakeDriverDir();
void CopyFile(const std::string& from, const std::string& to);

// Whether the library at path is loaded in this process (RTLD_NOLOAD).
bool IsLoaded(const std::string& path);

// A pseudo-terminal whose far end nobody answers; Path() is the port.
class SilentPty {
public:
    SilentPty();
    ~SilentPty();
    SilentPty(const SilentPty&) = delete;
    SilentPty& operator=(const SilentPty&) = delete;
    const std::string& Path() const { return path_; }

private:
    int master_ = -1;
    std::string path_;
};

} // namespace vexa::testing
