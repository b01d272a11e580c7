// A driver library that records every call instead of driving anything, for
// the command order of the binding. Built twice, as serdrv32.so and
// protdrv32.so (FAKE_DRIVER_NAME "serial" or "protocol").
//
// Each call appends one line to the file named by VEXA_FAKE_DRIVER_LOG:
//   <driver> <command> len=<len> aux=<aux> <what data carried>
// VEXA_FAKE_DRIVER_FAIL="<driver>:<command>:<result>" makes that command
// return the result. The protocol driver's DRV_OPEN writes two identity
// lines into the buffer, also when it fails.
#include "vexa/Drivers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef FAKE_DRIVER_NAME
#error "FAKE_DRIVER_NAME must name the driver"
#endif

namespace {

constexpr const char* kName = FAKE_DRIVER_NAME;
const bool kIsSerial = std::strcmp(kName, "serial") == 0;

void Record(const std::string& line) {
    const char* path = std::getenv("VEXA_FAKE_DRIVER_LOG");
    if (path == nullptr) return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

bool Fails(int32_t command, int32_t& result) {
    const char* spec = std::getenv("VEXA_FAKE_DRIVER_FAIL");
    if (spec == nullptr) return false;
    const std::string text = spec;
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    if (text.substr(0, first) != kName) return false;
    if (std::atoi(text.substr(first + 1, second - first - 1).c_str()) != command) return false;
    result = static_cast<int32_t>(std::atoi(text.substr(second + 1).c_str()));
    return true;
}

std::string DescribeData(int32_t command, void* data) {
    if (data == nullptr) return "data=none";
    if (kIsSerial && command == DRV_OPEN) return std::string("data='") + static_cast<const char*>(data) + "'";
    if (kIsSerial && command == SER_SETPARAM) return "data=function";
    if (!kIsSerial && command == DRV_ATTACH) {
        // Proves that the serial driver's own entry point came: it answers
        // DRV_IDENT with 204.
        int32_t len = 0;
        int32_t aux = 0;
        reinterpret_cast<TDriverProc>(data)(DRV_IDENT, nullptr, &len, &aux);
        return "data=entry(ident " + std::to_string(aux) + ")";
    }
    return "data=buffer";
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t DriverProc(int32_t command, void* data,
                                                                     int32_t* len, int32_t* aux) {
    const int32_t cmd = command & DRIVER_COMMAND_MASK;
    // The binding never asks the serial driver to identify itself; only the
    // protocol fake's attach check does, and that call is not the binding's.
    if (!(kIsSerial && cmd == DRV_IDENT))
        Record(std::string(kName) + " " + std::to_string(cmd) + " len=" + std::to_string(*len) +
               " aux=" + std::to_string(*aux) + " " + DescribeData(cmd, data));
    if (cmd == DRV_IDENT) {
        *len = 0;
        *aux = kIsSerial ? SER_IDENT : PROT_IDENT;
    }
    if (!kIsSerial && cmd == DRV_OPEN && data != nullptr) {
        const char identity[] = "VEXASERIALNO=000000012345\r\nVEXASWVERSION=0123\r\n";
        std::memcpy(data, identity, sizeof identity);
    }
    // Values the binding must not rely on, to show what it passes on.
    if (kIsSerial && cmd == DRV_INIT) *aux = 77;
    int32_t result = DRV_OK;
    Fails(cmd, result);
    return result;
}
