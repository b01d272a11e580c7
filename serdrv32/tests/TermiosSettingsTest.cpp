// Line settings to termios flags and back.
#include "TermiosSettings.hpp"

#include <gtest/gtest.h>

namespace {

using vexa::serial::ApplyLineSettings;
using vexa::serial::IsValidLineSettings;
using vexa::serial::LineSettings;
using vexa::serial::ReadLineSettings;

// Starting state for the tests below. It sets flags that ApplyLineSettings must clear and leaves
// out some it must set, so a flag the function merely leaves alone shows up as a failure.
termios Busy() {
    // A terminal as a shell leaves it: canonical, echo, CR/LF mapping, flow control.
    termios tio{};
    tio.c_iflag = ICRNL | IXON | IGNPAR | ISTRIP | BRKINT;
    tio.c_oflag = OPOST | ONLCR;
    // CS5 has no bits set on Linux, so applying 5 data bits works only if the CS7 bits are cleared
    // first; OR-ing the new size in would leave 7.
    tio.c_cflag = CS7 | CREAD | CRTSCTS;
    tio.c_lflag = ISIG | ICANON | ECHO | IEXTEN;
    // Both values are non-zero so that the later checks for 0 prove they were written.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 5;
    return tio;
}

TEST(TermiosSettings, EveryValidSettingSurvivesTheRoundTrip) {
    for (int32_t bits = 5; bits <= 8; ++bits) {
        for (int32_t parity = PARITY_NONE; parity <= PARITY_SPACE; ++parity) {
            for (int32_t stop = STOPBITS_ONE; stop <= STOPBITS_TWO; ++stop) {
                for (const bool check : {false, true}) {
                    const LineSettings s{9600, bits, parity, stop, check};
                    // Some combinations are refused by rule, such as 8 data bits with
                    // STOPBITS_ONE5, and have no round trip to check.
                    if (!IsValidLineSettings(s)) continue;
                    termios tio = Busy();
                    ASSERT_TRUE(ApplyLineSettings(tio, s));
                    EXPECT_EQ(::cfgetospeed(&tio), speed_t{B9600});
                    // The rate is handed in, so this comparison tests data bits, parity, stop bits
                    // and the check flag; the line before tests the rate.
                    EXPECT_EQ(ReadLineSettings(tio, 9600), s)
                        << bits << " bits, parity " << parity << ", stop " << stop << ", check " << check;
                }
            }
        }
    }
}

TEST(TermiosSettings, ParityCodesMapToTheirFlags) {
    const struct {
        int32_t parity;
        tcflag_t flags;
    } cases[] = {{PARITY_NONE, 0},
                 {PARITY_ODD, PARENB | PARODD},
                 {PARITY_EVEN, PARENB},
                 {PARITY_MARK, PARENB | PARODD | CMSPAR},
                 {PARITY_SPACE, PARENB | CMSPAR}};
    for (const auto& c : cases) {
        termios tio = Busy();
        ApplyLineSettings(tio, LineSettings{4800, 8, c.parity, STOPBITS_ONE, true});
        // CMSPAR makes the parity bit constant, and PARODD then picks its value: set for mark,
        // clear for space.
        EXPECT_EQ(tio.c_cflag & (PARENB | PARODD | CMSPAR), c.flags) << c.parity;
    }
}

TEST(TermiosSettings, RawModeMarksErrorsAndNeverDropsBytes) {
    for (const bool check : {true, false}) {
        termios tio = Busy();
        ApplyLineSettings(tio, LineSettings{4800, 8, PARITY_EVEN, STOPBITS_ONE, check});
        EXPECT_EQ((tio.c_iflag & INPCK) != 0, check);
        // With PARMRK set and IGNPAR clear, a byte with a detected parity error arrives behind the
        // prefix FF 00 and is not lost.
        EXPECT_NE(tio.c_iflag & PARMRK, 0u);
        EXPECT_EQ(tio.c_iflag & (IGNPAR | ISTRIP | IGNBRK | BRKINT | ICRNL | IXON | IXOFF), 0u);
        EXPECT_EQ(tio.c_oflag & OPOST, 0u);
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
        EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD | HUPCL | CRTSCTS), tcflag_t{CLOCAL | CREAD | HUPCL});
        // VMIN and VTIME both 0 let a read return at once with whatever has arrived, even nothing.
        EXPECT_EQ(tio.c_cc[VMIN], 0);
        EXPECT_EQ(tio.c_cc[VTIME], 0);
    }
}

TEST(TermiosSettings, RatesWithoutAConstantAreLeftToTermios2) {
    termios tio = Busy();
    ::cfsetospeed(&tio, B1200);
    EXPECT_FALSE(ApplyLineSettings(tio, LineSettings{12345, 8, PARITY_NONE, STOPBITS_ONE, true}));
    // The refused rate must leave the old speed in place.
    EXPECT_EQ(::cfgetospeed(&tio), speed_t{B1200});
}

TEST(TermiosSettings, StopBitCodesFitTheDataBits) {
    EXPECT_TRUE(IsValidLineSettings({4800, 5, PARITY_NONE, STOPBITS_ONE5, true}));
    EXPECT_FALSE(IsValidLineSettings({4800, 8, PARITY_NONE, STOPBITS_ONE5, true}));
    EXPECT_FALSE(IsValidLineSettings({4800, 5, PARITY_NONE, STOPBITS_TWO, true}));
    EXPECT_FALSE(IsValidLineSettings({4800, 8, PARITY_NONE, 3, true}));
    EXPECT_FALSE(IsValidLineSettings({4800, 8, 5, STOPBITS_ONE, true}));
    EXPECT_FALSE(IsValidLineSettings({-4800, 8, PARITY_NONE, STOPBITS_ONE, true}));
}

} // namespace
