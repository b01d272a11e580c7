// The version block that vexa_embed_version() (cmake/VexaVersion.cmake)
// puts into a program or library, and finding it in a file's bytes.
//
//   marker   "\x7FVexaVersionBlock\x01\0"          19 bytes
//   length   size of the entries, little-endian     4 bytes
//   entries  key "\0" value "\0" ..., then one "\0"
//   end      "\x7FVexaVersionEnd\0"                16 bytes
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa {

inline constexpr std::string_view kVersionBlockMarker{"\x7FVexaVersionBlock\x01", 19};
inline constexpr std::string_view kVersionBlockEnd{"\x7FVexaVersionEnd", 16};
// Far more than ten short texts need; a larger length is no block.
inline constexpr size_t kMaxVersionEntriesSize = 64 * 1024;

struct VersionBlock {
    std::vector<std::pair<std::string, std::string>> Entries;

    // The value at a path such as "\StringFileInfo\040704E4\FileVersion",
    // compared without regard to case; nothing when the block lacks it.
    std::optional<std::string> Query(std::string_view path) const;
};

// A whole, well-formed block at the start of bytes, or nothing. Bytes past
// the block are ignored.
std::optional<VersionBlock> ParseVersionBlock(std::string_view bytes);

// The first well-formed block anywhere in bytes. Copies of the marker that
// do not start a block (the reader's own constant, for one) are skipped.
std::optional<VersionBlock> FindVersionBlock(std::string_view bytes);

// The same for a file, read in pieces. Nothing when the file cannot be read
// or holds no block.
std::optional<VersionBlock> ReadVersionBlock(const std::string& path);

} // namespace vexa
