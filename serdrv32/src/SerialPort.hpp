// The port interface of the serial driver: everything the driver logic asks
// of a serial port, behind one small table of operations. The driver never
// knows whether it drives a real device (TermiosPort) or a script (FakePort).
#pragma once

#include "vexa/Drivers.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexa::serial {

// Line settings in the driver's own codes (OPT_PARITY and OPT_STOPBITS codes,
// data bits as a count). Codes outside the valid ranges are kept as they
// are so that the port can refuse them.
struct LineSettings {
    int32_t baudRate = 4800;
    int32_t dataBits = 8;
    int32_t parity = PARITY_NONE;
    int32_t stopBits = STOPBITS_ONE;
    bool parityCheck = true; // parity errors are detected and reported

    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

// True when a port can take the settings: a positive baud rate, 5 to 8 data
// bits, a parity code 0..4, and a stop-bit code that fits the data bits
// (one and a half only with 5 data bits, two never with 5).
bool IsValidLineSettings(const LineSettings& settings);

// The port's error flags (LINE_E_*) and queue sizes.
struct PortStatus {
    uint32_t errors = 0;
    uint32_t inQueue = 0;  // received bytes waiting to be read
    uint32_t outQueue = 0; // bytes not yet sent
};

// Modem status bits, the same values as the CTRL_* bits of OPT_CTRLLINES.
constexpr uint32_t kModemCts = CTRL_CTS;
constexpr uint32_t kModemDsr = CTRL_DSR;
constexpr uint32_t kModemRlsd = CTRL_RLSD;

// Results that carry an error are 0 for success or a positive errno value.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the device for exclusive use.
    virtual int Open(const std::string& devicePath) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual int GetSettings(LineSettings& settings) = 0;
    // Applies the settings; a setting the device does not take is refused
    // (a positive errno, the port keeps its previous settings).
    virtual int SetSettings(const LineSettings& settings) = 0;

    // Waits at most waitMs for one received byte. Returns 0 with got telling
    // whether a byte arrived, or an errno when the port is lost or fails.
    virtual int ReadByte(uint8_t& byte, bool& got, uint32_t waitMs) = 0;
    // Reads what is waiting, without waiting, at most max bytes.
    virtual int ReadAvailable(uint8_t* buffer, size_t max, size_t& got) = 0;
    // Sends the bytes; returns how many were accepted by the port.
    virtual size_t Write(const uint8_t* bytes, size_t count) = 0;

    virtual bool PurgeTx() = 0;
    virtual bool PurgeRx() = 0;

    // Reads and resets the error flags (nothing else).
    virtual uint32_t TakeErrors() = 0;
    // Reads and resets the error flags and reads the queue sizes; false when
    // the port cannot tell (status.errors still holds what was read).
    virtual bool ReadStatus(PortStatus& status) = 0;

    // CTS/DSR/RLSD as kModem* bits; false when the port cannot tell.
    virtual bool GetModemLines(uint32_t& lines) = 0;
    virtual void SetDtr(bool on) = 0;
    virtual void SetRts(bool on) = 0;

    // The system error number of the port's first failure since Open (a
    // read, write or status query the device refused), 0 while there was
    // none. Kept after Close: a hung-up adapter's node may be gone by the
    // time anyone asks, and only the first failure tells what happened.
    virtual int FirstFailure() const = 0;
};

} // namespace vexa::serial
