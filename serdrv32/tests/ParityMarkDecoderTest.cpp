// Undoing the line discipline's PARMRK marks.
#include "ParityMarkDecoder.hpp"

#include "vexa/Drivers.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vexa::serial::ParityMarkDecoder;

// Raw bytes go in through Feed, Next hands out decoded bytes until it returns false, and TakeFlags
// returns the collected line errors and resets them. FF FF stands for one FF data byte, FF 00 x
// for a byte x with a parity error, and FF 00 00 for a break. A read can end inside such a mark,
// so the decoder has to keep the unfinished part until the next Feed.
struct DecodeCase {
    const char* name;
    std::vector<uint8_t> raw;
    std::vector<uint8_t> data;
    uint32_t flags;
};

// Stops when no complete byte is left; an unfinished mark stays in the decoder for the next Feed.
std::vector<uint8_t> Drain(ParityMarkDecoder& decoder) {
    std::vector<uint8_t> out;
    uint8_t byte = 0;
    while (decoder.Next(byte))
        out.push_back(byte);
    return out;
}

TEST(ParityMarkDecoder, DecodesMarksInEveryFeedSplit) {
    const DecodeCase cases[] = {
        {"plain", {0x41, 0x00, 0x7F}, {0x41, 0x00, 0x7F}, 0},
        {"doubled mark byte", {0x41, 0xFF, 0xFF, 0x42}, {0x41, 0xFF, 0x42}, 0},
        {"parity error", {0x41, 0xFF, 0x00, 0x55, 0x42}, {0x41, 0x55, 0x42}, LINE_E_RXPARITY},
        {"break", {0xFF, 0x00, 0x00}, {0x00}, LINE_E_BREAK},
        {"marked mark byte", {0xFF, 0x00, 0xFF}, {0xFF}, LINE_E_RXPARITY},
        {"stray mark", {0xFF, 0x10}, {0xFF, 0x10}, 0},
    };
    for (const DecodeCase& c : cases) {
        // Every place where a read could have cut the raw bytes in two.
        for (size_t cut = 0; cut <= c.raw.size(); ++cut) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(cut));
            ParityMarkDecoder decoder;
            // With 41 FF 00 55 42 cut at 2, the first drain yields only 41 and the second 55 42.
            // Cuts at 0 and at the full size feed one empty piece.
            decoder.Feed(c.raw.data(), cut);
            std::vector<uint8_t> data = Drain(decoder);
            decoder.Feed(c.raw.data() + cut, c.raw.size() - cut);
            const std::vector<uint8_t> rest = Drain(decoder);
            data.insert(data.end(), rest.begin(), rest.end());
            EXPECT_EQ(data, c.data);
            // Flags are taken once, after both pieces, so an error decoded from the first piece
            // must survive the second Feed.
            EXPECT_EQ(decoder.TakeFlags(), c.flags);
            EXPECT_EQ(decoder.TakeFlags(), 0u) << "taking resets the flags";
        }
    }
}

TEST(ParityMarkDecoder, FlagsComeWithTheMarkedByteNotBefore) {
    ParityMarkDecoder decoder;
    const uint8_t raw[] = {0x41, 0xFF, 0x00, 0x55};
    decoder.Feed(raw, sizeof raw);
    uint8_t byte = 0;
    ASSERT_TRUE(decoder.Next(byte));
    // The whole mark is already fed, but only 41 has been handed out, so no error may show yet.
    EXPECT_EQ(decoder.TakeFlags(), 0u);
    ASSERT_TRUE(decoder.Next(byte));
    EXPECT_EQ(byte, 0x55);
    EXPECT_EQ(decoder.TakeFlags(), uint32_t{LINE_E_RXPARITY});
}

TEST(ParityMarkDecoder, ClearDropsAHalfMark) {
    ParityMarkDecoder decoder;
    const uint8_t half[] = {0x41, 0xFF};
    decoder.Feed(half, sizeof half);
    decoder.Clear();
    const uint8_t next[] = {0x00, 0x42};
    decoder.Feed(next, sizeof next);
    // If the FF had survived Clear, FF 00 42 would decode as 42 with a parity error; the unread 41
    // is gone as well.
    EXPECT_EQ(Drain(decoder), (std::vector<uint8_t>{0x00, 0x42}));
    EXPECT_EQ(decoder.TakeFlags(), 0u);
}

} // namespace
