/*
 * Holds bytes in a vector with one position that reads and writes share, so whoever writes and
 * then wants to read must set the position back first. The driver reaches the same object through
 * two plain functions that get it as their context pointer. Its appends move that shared position
 * too.
 */
#include "stream/MemoryStream.hpp"

#include "vexa/common/Exception.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <cstring>

namespace vexa {

TMemoryStream::TMemoryStream(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}

void TMemoryStream::SetPosition(int64_t position) {
    position_ = std::max<int64_t>(0, position);
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
    if (count <= 0 || position_ >= Size()) return 0;
    // With 10 bytes, position 8 and count 5, n is 2; the check above keeps the difference
    // positive.
    const int64_t n = std::min(count, Size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

void TMemoryStream::ReadBuffer(void* buffer, int64_t count) {
    // A short read has already filled part of the buffer and moved the position to the end when
    // this throws.
    if (count > 0 && Read(buffer, count) != count) throw EReadError(Tr("Stream", "Stream-Read-Fehler"));
}

bool TMemoryStream::ReadByte(uint8_t& byte) {
    if (position_ >= Size()) return false;
    byte = bytes_[static_cast<size_t>(position_++)];
    return true;
}

void TMemoryStream::Write(const void* bytes, int64_t count) {
    if (count <= 0) return;
    const int64_t end = position_ + count;
    // Checked before the resize, so a refused write changes neither the bytes nor the position.
    if (writeLimit_ >= 0 && end > writeLimit_) throw EWriteError(Tr("Stream", "Stream-Schreibfehler"));
    // When the position lies beyond the end, resize fills the gap with zero bytes.
    if (end > Size()) bytes_.resize(static_cast<size_t>(end));
    std::memcpy(bytes_.data() + position_, bytes, static_cast<size_t>(count));
    position_ = end;
}

void TMemoryStream::Clear() {
    bytes_.clear();
    position_ = 0;
}

std::string_view TMemoryStream::View() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
}

namespace {

int64_t StreamSize(void* context) {
    return static_cast<TMemoryStream*>(context)->Size();
}

int32_t StreamAppend(void* context, const void* bytes, int32_t count) {
    auto* stream = static_cast<TMemoryStream*>(context);
    if (count < 0 || (count > 0 && bytes == nullptr)) return 1;
    try {
        stream->SetPosition(stream->Size());
        stream->Write(bytes, count);
        return 0;
    } catch (const std::exception&) {
        // The driver turns a failed append into DRV_E_LINE; nothing may
        // escape across the C boundary.
        return 1;
    }
}

} // namespace

TDriverStream TMemoryStream::AsDriverStream() {
    return TDriverStream{this, &StreamSize, &StreamAppend};
}

} // namespace vexa
