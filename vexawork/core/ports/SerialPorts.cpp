/*
 * Builds the list of ports offered to the user by merging kernel device paths, renamed to short or
 * stable names, with the targets of links in a registration directory. GetSerialInterfaces drives
 * the work and takes both sources from a SerialPortSources value, so a caller can supply its own;
 * System() wires in the real ones. The registration directory is read only after its owner and
 * mode are checked. The merged list is sorted before duplicates are dropped, because that step
 * compares neighbours only.
 */
#include "ports/SerialPorts.hpp"

#include "ports/UsbSerialAdapters.hpp"
#include "vexa/common/Text.hpp"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

// Folds only A to Z, so the order doesn't depend on the locale; comparing as unsigned char puts
// UTF-8 bytes after ASCII.
bool LessWithoutCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
}

bool IsOwnPrivateDirectory(const std::string& directory) {
    struct stat info {};
    // lstat doesn't follow links, so a symbolic link standing in for the directory is refused.
    // Mode 0755 passes, 0775 does not.
    return ::lstat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string ReadLink(const std::string& path) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return {};
        // readlink cuts a long target without an error, so a result that fills the buffer counts
        // as incomplete: a 256-byte target is read again with 512.
        if (static_cast<size_t>(length) < target.size()) {
            target.resize(static_cast<size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

} // namespace

SerialPortSources SerialPortSources::System() {
    const auto stableName = [](const std::string& name) {
        const std::optional<UsbSerialAdapter> adapter = FindUsbSerialAdapter(name);
        return adapter ? StableUsbPortName(*adapter) : std::string();
    };
    return {&ListKernelSerialPorts, PortRegistrationDirectory(), stableName};
}

std::string PortNameFromDevicePath(std::string_view path) {
    constexpr std::string_view dev = "/dev/";
    // "/dev/pts/3" has a further slash and stays whole, as does a bare "/dev/".
    if (path.substr(0, dev.size()) == dev && path.find('/', dev.size()) == std::string_view::npos &&
        path.size() > dev.size())
        return std::string(path.substr(dev.size()));
    return std::string(path);
}

std::vector<std::string> ListRegisteredPorts(const std::string& directory) {
    std::vector<std::string> ports;
    if (!IsOwnPrivateDirectory(directory)) return ports;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return ports;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string path = directory + "/" + entry->d_name;
        struct stat info {};
        // Also drops "." and "..", which are directories.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) continue;
        const std::string target = ReadLink(path);
        // A stale registration (simulator gone) points nowhere: stat fails.
        if (!target.empty() && target.front() == '/' && ::stat(target.c_str(), &info) == 0)
            ports.push_back(target);
    }
    ::closedir(dir);
    return ports;
}

std::vector<std::string> GetSerialInterfaces(const SerialPortSources& sources) {
    std::vector<std::string> ports;
    if (sources.KernelPorts)
        for (const std::string& device : sources.KernelPorts()) {
            std::string name = PortNameFromDevicePath(device);
            // An empty std::function throws when called, hence the test before the call.
            std::string stable = sources.StableName ? sources.StableName(name) : std::string();
            ports.push_back(stable.empty() ? std::move(name) : std::move(stable));
        }
    if (!sources.RegistrationDirectory.empty())
        for (std::string& link : ListRegisteredPorts(sources.RegistrationDirectory))
            ports.push_back(std::move(link));
    // The stable sort keeps a kernel port ahead of a registered one with an equal name, so the
    // kernel's spelling survives the erase below.
    std::stable_sort(ports.begin(), ports.end(), LessWithoutCase);
    ports.erase(std::unique(ports.begin(), ports.end(),
                            [](const std::string& a, const std::string& b) { return SameText(a, b); }),
                ports.end());
    return ports;
}

} // namespace vexa
