// TMemoryStream: a growable byte buffer with a position, the program's
// stream type. It backs the TDriverStream that the protocol driver appends
// an archive to, and it is what the decoders read from.
#pragma once

#include "vexa/Drivers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

class TMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string_view bytes);

    int64_t Size() const { return static_cast<int64_t>(bytes_.size()); }
    int64_t Position() const { return position_; }
    // Positions beyond the end are allowed; reads there deliver nothing.
    void SetPosition(int64_t position);

    // Reads up to count bytes at the position; returns how many were read.
    int64_t Read(void* buffer, int64_t count);
    // Reads exactly count bytes or raises EReadError "Stream-Read-Fehler".
    void ReadBuffer(void* buffer, int64_t count);
    // Reads one byte; false at the end.
    bool ReadByte(uint8_t& byte);

    // Writes at the position, growing the stream; raises EWriteError
    // "Stream-Schreibfehler" when a write limit is set and would be passed.
    void Write(const void* bytes, int64_t count);
    void Write(std::string_view bytes) { Write(bytes.data(), static_cast<int64_t>(bytes.size())); }

    void Clear();
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::string_view View() const;

    // Test seam: writes that would make the stream larger than limit fail.
    // A negative limit (the default) means no limit.
    void SetWriteLimitForTesting(int64_t limit) { writeLimit_ = limit; }

    // The view of this stream that crosses the driver boundary: Size and
    // Append (at the end, whatever the position). Valid while the stream lives.
    TDriverStream AsDriverStream();

private:
    std::vector<uint8_t> bytes_;
    int64_t position_ = 0;
    int64_t writeLimit_ = -1;
};

} // namespace vexa
