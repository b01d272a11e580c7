/*
 * Opens a driver library with the dynamic loader, resolves its entry point and hands both to a
 * move-only owner that closes the library. Handle and entry point are set and cleared together, so
 * an unloaded or moved-from object holds two nulls.
 */
#include "vexa/LoadDriver.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <dlfcn.h>
#include <utility>

namespace vexa {

namespace {

// The loader's message is cut like the system's message text of the
// original error path.
constexpr std::size_t kMaxLoaderMessage = 255;

// dlerror clears the message it returns, so a second call for the same failure would yield an
// empty text.
std::string LoaderMessage() {
    const char* message = ::dlerror();
    std::string text = message != nullptr ? message : "";
    if (text.size() > kMaxLoaderMessage) text.resize(kMaxLoaderMessage);
    return text;
}

} // namespace

DriverLibrary::~DriverLibrary() {
    Unload();
}

DriverLibrary::DriverLibrary(DriverLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), proc_(std::exchange(other.proc_, nullptr)) {}

DriverLibrary& DriverLibrary::operator=(DriverLibrary&& other) noexcept {
    // Without this test, a self-move would unload the library and leave the object empty.
    if (this != &other) {
        Unload();
        handle_ = std::exchange(other.handle_, nullptr);
        proc_ = std::exchange(other.proc_, nullptr);
    }
    return *this;
}

// Repeated calls do nothing, as the handle is already null. Pointers obtained from Proc() must not
// be called afterwards.
void DriverLibrary::Unload() {
    proc_ = nullptr;
    if (handle_ != nullptr) ::dlclose(std::exchange(handle_, nullptr));
}

std::string DriverPath(const std::string& programDir, const std::string& fileName) {
    if (programDir.empty()) return "./" + fileName;
    // back() needs a non-empty string, hence the earlier return.
    if (programDir.back() == '/') return programDir + fileName;
    return programDir + "/" + fileName;
}

DriverLibrary LoadDriver(const std::string& programDir, const std::string& fileName) {
    const std::string path = DriverPath(programDir, fileName);
    ::dlerror(); // forget an older message
    // RTLD_NOW makes an unresolved symbol fail here, not in a later driver call; RTLD_LOCAL keeps
    // the drivers' equally named entry points apart.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw ELoadDriver(
            Format(Tr("Driver", "Fehler '%s' beim Laden der DLL '%s'"), {LoaderMessage(), fileName}));

    void* entry = ::dlsym(handle, DRIVER_ENTRY_NAME);
    // No DriverLibrary owns the handle yet, so it is closed by hand before the throw.
    if (entry == nullptr) {
        ::dlclose(handle);
        throw ELoadDriver(Format(Tr("Driver", "Funktion DriverProc nicht in '%s' gefunden"), {fileName}));
    }
    // POSIX guarantees that a function's address survives the round trip
    // through void*.
    return DriverLibrary(handle, reinterpret_cast<TDriverProc>(entry));
}

} // namespace vexa
