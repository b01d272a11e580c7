// Line settings to and from termios flags: raw mode, data bits, parity
// (mark and space through CMSPAR), stop bits, parity checking.
#pragma once

#include "SerialPort.hpp"

#include <termios.h>

namespace vexa::serial {

// Raw, 8-bit clean, no flow control, reads that never block in the kernel
// (VMIN = VTIME = 0; waiting is done by poll), HUPCL on so that DTR and RTS
// drop even when the process dies with the port open, and bytes with errors
// marked (PARMRK). Parity checking on is INPCK; "off" clears INPCK only:
// IGNPAR would drop the bytes. Sets the speed when the rate has a B*
// constant and returns whether it has one.
bool ApplyLineSettings(termios& tio, const LineSettings& settings);

// The settings the flags describe, with the baud rate read separately.
LineSettings ReadLineSettings(const termios& tio, int32_t baudRate);

// True when the flags that carry the line settings agree.
bool SameLineFlags(const termios& wanted, const termios& actual);

} // namespace vexa::serial
