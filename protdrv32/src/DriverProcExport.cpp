// The library's one exported symbol.
#include "ProtocolDriver.hpp"

namespace {
// One instance lives as long as the library, so state set by one call meets the next one.
vexa::prot::ProtocolDriver g_driver;
}

extern "C" __attribute__((visibility("default"))) int32_t DriverProc(int32_t command, void* data,
                                                                     int32_t* len, int32_t* aux) {
    return g_driver.Call(command, data, len, aux);
}
