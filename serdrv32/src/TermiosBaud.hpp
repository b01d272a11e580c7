// Baud rates as numbers, through the kernel's termios2 interface: any rate
// the device takes, not only the B* constants of <termios.h>.
#pragma once

#include <cstdint>

namespace vexa::serial {

// 0 or an errno value.
int ReadBaudRate(int fd, uint32_t& baud);
// Sets input and output speed to baud, leaving every other setting alone.
int WriteBaudRate(int fd, uint32_t baud);

} // namespace vexa::serial
