/*
 * Formats one telegram as a text line and appends it through the caller's stream callbacks,
 * writing a start mark first if the stream is still empty.
 */
#include "ArchiveStream.hpp"

#include <array>
#include <charconv>

namespace vexa::prot {

namespace {

constexpr std::string_view kKyto20StartMark = "\x0A\x0D";
constexpr std::string_view kKyto10StartMark = "\xFF\xFF";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

int32_t Append(TDriverStream& stream, std::string_view bytes) {
    const int32_t result = stream.Append(stream.Context, bytes.data(), static_cast<int32_t>(bytes.size()));
    return result == 0 ? DRV_OK : DRV_E_LINE;
}

} // namespace

// Block 3 with the bytes 0x41 0xFF gives "x3=41FF" and the line end.
std::string ArchiveLine(int32_t blockCounter, std::string_view data) {
    std::array<char, 16> number{};
    // An int32_t needs at most 11 characters with its sign, so 16 always suffice and ec needs no
    // check.
    const auto [end, ec] = std::to_chars(number.data(), number.data() + number.size(), blockCounter);
    std::string line = "x";
    line.append(number.data(), end);
    line += '=';
    for (const char c : data) {
        // Without the cast a byte from 0x80 up could be negative, and the shift would give an
        // index outside kHexDigits.
        const auto byte = static_cast<unsigned char>(c);
        line += kHexDigits[byte >> 4];
        line += kHexDigits[byte & 0x0F];
    }
    line += "\x0A\x0D";
    return line;
}

int32_t AppendArchiveLine(TDriverStream& stream, bool kyto20, int32_t blockCounter, std::string_view data) {
    if (stream.Size == nullptr || stream.Append == nullptr) return DRV_E_LINE;
    const int64_t size = stream.Size(stream.Context);
    if (size < 0) return DRV_E_LINE;
    // The size decides, not the block counter, so a stream that already holds data gets no second
    // mark.
    if (size == 0) {
        const int32_t marked = Append(stream, kyto20 ? kKyto20StartMark : kKyto10StartMark);
        if (marked != DRV_OK) return marked;
    }
    return Append(stream, ArchiveLine(blockCounter, data));
}

} // namespace vexa::prot
