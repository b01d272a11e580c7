// This file alone includes <asm/termbits.h>: its struct termios clashes with
// the one of <termios.h>, which the rest of the termios backend uses.
#include "TermiosBaud.hpp"

#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>

namespace vexa::serial {

int ReadBaudRate(int fd, uint32_t& baud) {
    struct termios2 tio {};
    if (::ioctl(fd, TCGETS2, &tio) != 0) return errno;
    baud = tio.c_ospeed;
    return 0;
}

int WriteBaudRate(int fd, uint32_t baud) {
    struct termios2 tio {};
    if (::ioctl(fd, TCGETS2, &tio) != 0) return errno;
    tio.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = baud;
    tio.c_ospeed = baud;
    if (::ioctl(fd, TCSETS2, &tio) != 0) return errno;
    return 0;
}

} // namespace vexa::serial
