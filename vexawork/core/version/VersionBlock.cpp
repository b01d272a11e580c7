/*
 * Finds version blocks in memory or in a file and checks them. ParseVersionBlock alone decides
 * what counts as a block: FindVersionBlock tries it at the markers in its bytes, and
 * ReadVersionBlock at the markers its window meets, through ParseFileAt, which reads the candidate
 * from the file again. The first candidate that passes ends the search.
 */
#include "version/VersionBlock.hpp"

#include "vexa/common/Text.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

constexpr size_t kHeaderSize = kVersionBlockMarker.size() + 4;
// The largest block ParseVersionBlock accepts, so one read of this size from a marker holds any
// valid block whole.
constexpr size_t kMaxBlockSize = kHeaderSize + kMaxVersionEntriesSize + kVersionBlockEnd.size();

// Needs at least four bytes. The cast keeps bytes from 0x80 upwards from being sign-extended into
// the higher digits.
uint32_t LittleEndian32(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Each round takes one key and its value; a zero where a key would start is the final zero and
// must be the last byte. For "K\0V\0\0" the first round moves pos to 4, the last of the 5 bytes,
// and the second returns.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseEntries(std::string_view entries) {
    std::vector<std::pair<std::string, std::string>> result;
    size_t pos = 0;
    for (;;) {
        if (pos >= entries.size()) return std::nullopt;
        if (entries[pos] == '\0') {
            if (pos + 1 != entries.size()) return std::nullopt;
            return result;
        }
        const size_t keyEnd = entries.find('\0', pos);
        if (keyEnd == std::string_view::npos) return std::nullopt;
        // If the key's zero is the last byte, this search starts at the end and gives npos.
        const size_t valueEnd = entries.find('\0', keyEnd + 1);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        result.emplace_back(entries.substr(pos, keyEnd - pos),
                            entries.substr(keyEnd + 1, valueEnd - keyEnd - 1));
        pos = valueEnd + 1;
    }
}

// Repeats pread until size bytes are there or the file ends, so a short count means the end of the
// file.
ssize_t ReadAt(int fd, char* buffer, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, buffer + done, size - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

std::optional<VersionBlock> ParseFileAt(int fd, off_t offset) {
    std::string buffer(kMaxBlockSize, '\0');
    const ssize_t got = ReadAt(fd, buffer.data(), buffer.size(), offset);
    if (got < 0) return std::nullopt;
    buffer.resize(static_cast<size_t>(got));
    return ParseVersionBlock(buffer);
}

} // namespace

// If a path occurs twice, the first entry wins.
std::optional<std::string> VersionBlock::Query(std::string_view path) const {
    for (const auto& [key, value] : Entries)
        if (SameText(key, path)) return value;
    return std::nullopt;
}

std::optional<VersionBlock> ParseVersionBlock(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, kVersionBlockMarker.size()) != kVersionBlockMarker)
        return std::nullopt;
    const uint32_t length = LittleEndian32(bytes.substr(kVersionBlockMarker.size(), 4));
    // The bound on length comes before the sum, which keeps the sum small; the header check above
    // keeps the subtraction from wrapping.
    if (length == 0 || length > kMaxVersionEntriesSize ||
        bytes.size() - kHeaderSize < length + kVersionBlockEnd.size())
        return std::nullopt;
    if (bytes.substr(kHeaderSize + length, kVersionBlockEnd.size()) != kVersionBlockEnd) return std::nullopt;
    auto entries = ParseEntries(bytes.substr(kHeaderSize, length));
    if (!entries) return std::nullopt;
    return VersionBlock{std::move(*entries)};
}

std::optional<VersionBlock> FindVersionBlock(std::string_view bytes) {
    // After a failed marker the search goes on one byte later, not behind the length it claims, so
    // a real block within that stretch is still found.
    for (size_t pos = bytes.find(kVersionBlockMarker); pos != std::string_view::npos;
         pos = bytes.find(kVersionBlockMarker, pos + 1))
        if (auto block = ParseVersionBlock(bytes.substr(pos))) return block;
    return std::nullopt;
}

std::optional<VersionBlock> ReadVersionBlock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<VersionBlock> block;
    struct stat info {};
    // A directory can be opened for reading too, so the type is checked before the search.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // A sliding window: each piece is searched together with the tail of
        // the one before, so a marker across two pieces is still found.
        constexpr size_t PieceSize = 1024 * 1024;
        std::string window;
        off_t windowStart = 0;
        off_t readOffset = 0;
        std::string piece(PieceSize, '\0');
        while (!block) {
            const ssize_t got = ReadAt(fd, piece.data(), piece.size(), readOffset);
            if (got <= 0) break;
            readOffset += got;
            window.append(piece, 0, static_cast<size_t>(got));
            // The candidate is parsed from its place in the file, windowStart + pos, because its
            // block may reach past the window.
            for (size_t pos = window.find(kVersionBlockMarker); pos != std::string::npos && !block;
                 pos = window.find(kVersionBlockMarker, pos + 1))
                block = ParseFileAt(fd, windowStart + static_cast<off_t>(pos));
            // The tail is one byte shorter than the marker: enough to complete a split marker, too
            // short to hold a whole one, so none is tried twice. After a first full piece 18 bytes
            // stay and windowStart becomes 1048558.
            const size_t keep = std::min(window.size(), kVersionBlockMarker.size() - 1);
            windowStart += static_cast<off_t>(window.size() - keep);
            window.erase(0, window.size() - keep);
        }
    }
    ::close(fd);
    return block;
}

} // namespace vexa
