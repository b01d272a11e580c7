// The program's side of the two driver libraries for one operation:
// loading them from the program's directory, initialising them in the fixed
// order, the connection with the Vexa, and shutting them down again.
//
// An operation keeps one DriverBinding for its run. Its destructor runs
// DoneDrivers, so both libraries are unloaded on every outcome and a driver
// file can be replaced between operations.
#pragma once

#include "host/OperationHost.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"
#include "vexa/LoadDriver.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

// Parameters of the serial line after the port name ("%s:%s").
inline constexpr const char* kSerialLineParameters = "4800,N,8,1,BIN,RS0,DS0";
// German source; asked through Tr("Driver", ...).
inline constexpr const char* kConnectQuestion =
    VEXA_TEXT_NOOP("Driver", "Ist das Vexa angeschlossen und bereit?");
inline constexpr int kConnectHelpContext = 600;

class DriverBinding {
public:
    DriverBinding() = default;
    ~DriverBinding();
    DriverBinding(const DriverBinding&) = delete;
    DriverBinding& operator=(const DriverBinding&) = delete;

    // Loads serdrv32 and protdrv32 from programDir, initialises the serial
    // driver and opens portName, initialises the protocol driver, attaches
    // the serial driver to it and installs idleFunc (or none) in the serial
    // driver. Raises ELoadDriver:
    //   the loading errors of LoadDriver;
    //   "Fehler %d beim Initialisieren des Kommunikationstreibers" when the
    //   serial driver's initialisation or the opening of the port fails,
    //   followed, for a port that cannot be opened, by ". " and the
    //   port's diagnosis (PortOpenFailureText);
    //   the port's PortHeldOpenText, before it is opened, when another
    //   program holds it open without locking it;
    //   "Fehler %d beim Initialisieren des Protokolltreibers" when the
    //   protocol driver's initialisation, attaching or the idle option fails.
    // What was loaded before a failure stays loaded until DoneDrivers.
    void InitDrivers(const std::string& programDir, const std::string& portName, TIdleFunc idleFunc);

    // Ends the connection and shuts down and unloads whatever is loaded,
    // protocol driver first; ignores the drivers' results. Safe to call at
    // any time, also repeatedly.
    void DoneDrivers();

    // Asks the host "Ist das Vexa angeschlossen und bereit?" (Yes, Cancel,
    // Help at context 600). Cancel returns -31 without calling a driver;
    // Yes connects (protocol DRV_OPEN) and puts the Vexa's NAME=VALUE lines
    // into lines (whatever the result, when the driver wrote any). Returns
    // the driver's result, or -31 when it failed while UserAbort was set
    // (the handshake reports the cancel as "no Vexa", -24).
    int32_t ConnectVexa(OperationHost& host, std::vector<std::string>& lines);

    // Installs idleFunc (or none) in the serial driver; the driver's result.
    int32_t SetIdleFunction(TIdleFunc idleFunc);

    // The system error number behind the protocol driver's last
    // DRV_E_LINELOST (PROT_LINEERROR); 0 when none or not loaded.
    int32_t LineErrorNumber() const;

    // The system error number of the serial port's first failure since it
    // was opened (SER_LINEERROR); 0 when none or not loaded.
    int32_t SerialLineErrorNumber() const;

    // DriverErrorText of code, with the system's reason for a lost line.
    std::string ErrorText(int32_t code) const;

    // The entry points while loaded, else none.
    TDriverProc SerialDriverProc() const { return serial_.Proc(); }
    TDriverProc ProtocolDriverProc() const { return protocol_.Proc(); }

    // Calls an entry point. Calling a driver that is not loaded is a fault
    // of the calling operation: std::logic_error.
    int32_t CallSerial(int32_t command, void* data, int32_t& len, int32_t& aux) const;
    int32_t CallProtocol(int32_t command, void* data, int32_t& len, int32_t& aux) const;

private:
    DriverLibrary serial_;
    DriverLibrary protocol_;
};

} // namespace vexa
