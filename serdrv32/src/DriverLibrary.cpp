// The shared library serdrv32.so: one driver on the termios port, set up
// when the library is loaded and shut down when it is unloaded.
#include "rs232_32.hpp"
#include "TermiosPort.hpp"
#include "TraceLog.hpp"
#include "vexa/Drivers.h"

namespace {

using namespace vexa::serial;

struct SerialDriverLibrary {
    TermiosPort port;
    TraceLog trace;
    Rs232Driver driver{port, trace, SystemMonotonicClock()};

    SerialDriverLibrary() {
        try {
            OpenProcessTrace(trace);
        } catch (...) {
            // Without its settings the driver simply runs without a trace.
        }
    }

    ~SerialDriverLibrary() {
        // A port left open is closed when the program unloads the driver.
        int32_t len = 0;
        int32_t aux = 0;
        driver.Call(DRV_DONE, nullptr, &len, &aux);
        trace.Close();
    }

    SerialDriverLibrary(const SerialDriverLibrary&) = delete;
    SerialDriverLibrary& operator=(const SerialDriverLibrary&) = delete;
};

SerialDriverLibrary library;

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t DriverProc(int32_t command, void* data,
                                                                     int32_t* len, int32_t* aux) {
    return library.driver.Call(command, data, len, aux);
}
