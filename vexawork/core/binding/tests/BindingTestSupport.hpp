// Helpers of the binding tests: the fake driver libraries and whether a
// library is loaded.
#pragma once

#include <string>

namespace vexa::testing {

// The directory of the fake driver libraries of these tests.
std::string FakeDriverDir();
void CopyFile(const std::string& from, const std::string& to);

// Whether the library at path is loaded in this process (RTLD_NOLOAD).
bool IsLoaded(const std::string& path);

} // namespace vexa::testing
