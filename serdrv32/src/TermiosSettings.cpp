/*
 * Translates line settings to termios flags and back. ApplyLineSettings rewrites the structure it
 * is given and reports whether it could set the speed too; ReadLineSettings rebuilds the settings
 * from the flags, with the rate supplied by its caller. SameLineFlags compares two structures on
 * chosen format bits. No device is touched and no state is kept.
 */
#include "TermiosSettings.hpp"

#include <cstdint>
#include <utility>

namespace vexa::serial {

namespace {

// The B* constants of <termios.h>; other rates go through termios2.
constexpr std::pair<int32_t, speed_t> kStandardRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

// A count outside 5 to 7 becomes CS8, so the result is a valid size for every input.
tcflag_t SizeFlag(int32_t dataBits) {
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

int32_t DataBitsOf(tcflag_t cflag) {
    switch (cflag & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

// With CMSPAR set, PARODD picks the constant parity bit instead of odd parity: set is mark, clear
// is space.
tcflag_t ParityFlags(int32_t parity) {
    switch (parity) {
    case PARITY_ODD:
        return PARENB | PARODD;
    case PARITY_EVEN:
        return PARENB;
    case PARITY_MARK:
        return PARENB | CMSPAR | PARODD;
    case PARITY_SPACE:
        return PARENB | CMSPAR;
    default:
        return 0;
    }
}

int32_t ParityOf(tcflag_t cflag) {
    if ((cflag & PARENB) == 0) return PARITY_NONE;
    const bool odd = (cflag & PARODD) != 0;
    if ((cflag & CMSPAR) != 0) return odd ? PARITY_MARK : PARITY_SPACE;
    return odd ? PARITY_ODD : PARITY_EVEN;
}

} // namespace

bool ApplyLineSettings(termios& tio, const LineSettings& s) {
    ::cfmakeraw(&tio);
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNPAR | ISTRIP | IGNBRK | BRKINT | IXON | IXOFF | IXANY | INPCK);
    // This must follow cfmakeraw, which clears PARMRK.
    tio.c_iflag |= PARMRK;
    if (s.parityCheck) tio.c_iflag |= INPCK;
    // The size is a field of several bits, so the old one goes first: on Linux, CS6 added to a
    // leftover CS7 would read as CS8.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD | HUPCL | SizeFlag(s.dataBits) | ParityFlags(s.parity);
    if (s.stopBits != STOPBITS_ONE) tio.c_cflag |= CSTOPB;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    for (const auto& [rate, constant] : kStandardRates) {
        if (rate == s.baudRate) {
            ::cfsetispeed(&tio, constant);
            ::cfsetospeed(&tio, constant);
            return true;
        }
    }
    // The flags are already changed here; only the speed is left as it was.
    return false;
}

LineSettings ReadLineSettings(const termios& tio, int32_t baudRate) {
    LineSettings s;
    s.baudRate = baudRate;
    s.dataBits = DataBitsOf(tio.c_cflag);
    s.parity = ParityOf(tio.c_cflag);
    if ((tio.c_cflag & CSTOPB) == 0) {
        s.stopBits = STOPBITS_ONE;
    } else {
        // One CSTOPB bit stands for both longer lengths, so 5 data bits with two stop bits read
        // back as 1.5.
        s.stopBits = s.dataBits == 5 ? STOPBITS_ONE5 : STOPBITS_TWO;
    }
    s.parityCheck = (tio.c_iflag & INPCK) != 0;
    return s;
}

bool SameLineFlags(const termios& wanted, const termios& actual) {
    constexpr tcflag_t cflags = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CLOCAL | CREAD;
    constexpr tcflag_t iflags = INPCK | PARMRK | IGNPAR | ISTRIP;
    return (wanted.c_cflag & cflags) == (actual.c_cflag & cflags) &&
           (wanted.c_iflag & iflags) == (actual.c_iflag & iflags);
}

} // namespace vexa::serial
