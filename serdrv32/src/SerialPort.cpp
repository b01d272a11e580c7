/*
 * Checks line settings for possible values and combinations before a port applies them; a
 * kInvalidSetting (-1) from the parser fails in whichever field it lands.
 */
#include "SerialPort.hpp"

namespace vexa::serial {

bool IsValidLineSettings(const LineSettings& s) {
    if (s.baudRate <= 0) return false;
    if (s.dataBits < 5 || s.dataBits > 8) return false;
    if (s.parity < PARITY_NONE || s.parity > PARITY_SPACE) return false;
    switch (s.stopBits) {
    case STOPBITS_ONE:
        return true;
    case STOPBITS_ONE5:
        return s.dataBits == 5;
    case STOPBITS_TWO:
        return s.dataBits != 5;
    default:
        return false;
    }
}

} // namespace vexa::serial
