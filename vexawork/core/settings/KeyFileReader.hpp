// Reading one settings file whole, with the reason when it cannot be used:
// a settings file is a few short lines, so a very long line or a huge file
// is reported as such instead of being taken in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vexa {

inline constexpr size_t kMaxKeyFileSize = 1024 * 1024;
inline constexpr size_t kMaxKeyFileLine = 64 * 1024; // bytes, without the line end

struct KeyFileFault {
    enum class Kind {
        Missing,     // no such file
        Unreadable,  // cannot be opened or read; Error holds errno
        NotAFile,    // a directory, a device, ...
        LineTooLong, // Line (from 1) is longer than kMaxKeyFileLine
        TooLarge,    // more than kMaxKeyFileSize bytes
    };
    Kind What = Kind::Missing;
    int Error = 0;
    size_t Line = 0;
};

struct KeyFileText {
    std::optional<std::string> Text; // set when the file can be used
    KeyFileFault Fault;              // why not, otherwise
};

KeyFileText ReadKeyFile(const std::string& path);

} // namespace vexa
