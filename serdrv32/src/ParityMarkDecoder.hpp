// Undoes the marking of the terminal line discipline with PARMRK set: a byte
// received with a parity or framing error arrives as \377 \0 <byte>, a break
// as \377 \0 \0, and a genuine \377 as \377 \377. The decoder hands out the
// data bytes and remembers that marked bytes were seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace vexa::serial {

class ParityMarkDecoder {
public:
    // Raw bytes as read from the device; a mark split across two reads is
    // completed by the next Feed.
    void Feed(const uint8_t* bytes, size_t count);

    // The next data byte, if one is ready.
    bool Next(uint8_t& byte);
    size_t Ready() const { return ready_.size(); }

    // Error flags (LINE_E_*) of the marked bytes handed out since the last
    // call: a marked 0 counts as a break, any other marked byte as a parity
    // error (the kernel marks framing errors the same way).
    uint32_t TakeFlags();

    void Clear();

private:
    struct Item {
        uint8_t byte;
        uint32_t flags;
    };
    std::deque<Item> ready_;
    // How much of a mark has been read: nothing, \377, or \377 \0.
    enum class Pending { None, Mark, MarkZero } pending_ = Pending::None;
    uint32_t flags_ = 0;
};

} // namespace vexa::serial
