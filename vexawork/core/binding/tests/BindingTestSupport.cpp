#include "BindingTestSupport.hpp"

#include <dlfcn.h>
#include <filesystem>

namespace vexa::testing {

std::string FakeDriverDir() {
    return VEXA_BINDING_FAKE_DIR;
}

void CopyFile(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

bool IsLoaded(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    ::dlclose(handle); // RTLD_NOLOAD counted a reference
    return true;
}

} // namespace vexa::testing
