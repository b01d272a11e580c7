/*
 * Finds the running program through the /proc/self/exe link and cuts its directory from that path.
 */
#include "settings/ProgramDir.hpp"

#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace vexa {

std::string GetProgramFileName() {
    // readlink does not say whether it truncated; grow until the answer fits.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            throw Exception(Format(Tr("Settings", "Programmverzeichnis nicht ermittelbar: %s"),
                                   {SystemErrorText(errno)}));
        // A full buffer may hold a cut path, so 256 bytes returned in 256 lead to another try with
        // 512.
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string GetProgramDir() {
    const std::string file = GetProgramFileName();
    // The + 1 keeps the slash: "/opt/app/prog" gives "/opt/app/".
    return file.substr(0, file.find_last_of('/') + 1);
}

} // namespace vexa
