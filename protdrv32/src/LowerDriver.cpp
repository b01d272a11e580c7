#include "LowerDriver.hpp"

namespace vexa::prot {

int32_t LowerDriver::Transfer(int32_t result) {
    if (result <= 0) return result;
    if (lineError_ != nullptr) *lineError_ = result;
    return DRV_E_LINELOST;
}

int32_t LowerDriver::Send(const uint8_t* bytes, int32_t count) {
    // The contract's data argument is untyped; the serial driver only reads it.
    return Transfer(CallDriver(proc_, DRV_WRITE, const_cast<uint8_t*>(bytes), count).result);
}

int32_t LowerDriver::SendByte(uint8_t byte) {
    return Send(&byte, 1);
}

int32_t LowerDriver::ReceiveByte(uint8_t& byte) {
    uint8_t received = 0;
    const DriverResult r = CallDriver(proc_, DRV_READ, &received, 1);
    if (r.result != DRV_OK) return Transfer(r.result);
    // A success without a byte would leave us reading garbage; count it as silence.
    if (r.aux != 1) return DRV_E_TIMEOUT;
    byte = received;
    return DRV_OK;
}

int32_t LowerDriver::SetOption(int32_t option, int32_t value) {
    return CallDriver(proc_, SER_SETPARAM, nullptr, option, value).result;
}

int32_t LowerDriver::Purge(int32_t flags) {
    return Transfer(CallDriver(proc_, SER_PURGE, nullptr, flags).result);
}

int32_t LowerDriver::BytesWaiting() {
    return CallDriver(proc_, SER_INQUEUE).result;
}

DriverResult LowerDriver::Status() {
    return CallDriver(proc_, DRV_STATUS);
}

} // namespace vexa::prot
