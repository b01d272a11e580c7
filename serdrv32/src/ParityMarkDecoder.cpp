/*
 * Runs a small state machine over the raw bytes: Feed queues each decoded byte with its flags, and
 * Next hands bytes out in order while collecting those flags for TakeFlags. Errors on bytes still
 * queued are therefore not reported early.
 */
#include "ParityMarkDecoder.hpp"

#include "vexa/Drivers.h"

namespace vexa::serial {

namespace {
constexpr uint8_t kMark = 0xFF;
} // namespace

void ParityMarkDecoder::Feed(const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint8_t b = bytes[i];
        switch (pending_) {
        case Pending::None:
            if (b == kMark) {
                pending_ = Pending::Mark;
            } else {
                ready_.push_back({b, 0});
            }
            break;
        case Pending::Mark:
            if (b == kMark) {
                ready_.push_back({kMark, 0}); // doubled \377: the byte itself
                pending_ = Pending::None;
            } else if (b == 0) {
                pending_ = Pending::MarkZero;
            } else {
                // Not a mark the line discipline writes; keep both bytes.
                ready_.push_back({kMark, 0});
                ready_.push_back({b, 0});
                pending_ = Pending::None;
            }
            break;
        case Pending::MarkZero:
            // After 0xFF 0x00, a 0x41 is queued as data with LINE_E_RXPARITY, while a 0x00 is
            // queued with LINE_E_BREAK.
            ready_.push_back({b, b == 0 ? uint32_t{LINE_E_BREAK} : uint32_t{LINE_E_RXPARITY}});
            pending_ = Pending::None;
            break;
        }
    }
}
bool ParityMarkDecoder::Next(uint8_t& byte) {
    if (ready_.empty()) return false;
    byte = ready_.front().byte;
    flags_ |= ready_.front().flags;
    ready_.pop_front();
    return true;
}

uint32_t ParityMarkDecoder::TakeFlags() {
    const uint32_t flags = flags_;
    flags_ = 0;
    return flags;
}

void ParityMarkDecoder::Clear() {
    ready_.clear();
    // Without this reset, the first byte fed after a purge could be taken as the tail of a
    // discarded mark.
    pending_ = Pending::None;
    flags_ = 0;
}

} // namespace vexa::serial
