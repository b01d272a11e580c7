/*
 * Sets up the serial driver first and the protocol driver on top of it, and takes them down in the
 * reverse order.
 */
#include "DriverPair.hpp"

#include "TestFiles.hpp"

namespace vexa::prot::integration {

DriverPair::DriverPair(const std::string& port, TIdleFunc idle)
    : serial(LoadDriver(testsupport::BinDir(), kSerialDriverFile)),
      protocol(LoadDriver(testsupport::BinDir(), kProtocolDriverFile)) {
    std::string parameters = port + ":4800,N,8,1,BIN,RS0,DS0";
    Serial(DRV_INIT);
    // Only stored: a refused open or attach does not stop construction, so callers must check both
    // result fields.
    serialOpenResult = Serial(DRV_OPEN, parameters.data());
    Protocol(DRV_INIT);
    Protocol(DRV_IDENT);
    attachResult = Protocol(DRV_ATTACH, reinterpret_cast<void*>(serial.Proc()));
    if (idle != nullptr) Serial(SER_SETPARAM, reinterpret_cast<void*>(idle), OPT_IDLEFUNC);
}

DriverPair::~DriverPair() {
    Protocol(DRV_CLOSE);
    Protocol(DRV_DETACH);
    Protocol(DRV_DONE);
    Serial(DRV_CLOSE);
    Serial(DRV_DONE);
}

} // namespace vexa::prot::integration
