#include "vexa/common/PortPath.hpp"

#include <gtest/gtest.h>

namespace {

using vexa::PortDevicePath;

TEST(PortDevicePath, NamesGoBelowDevPathsStand) {
    const struct {
        const char* Name;
        const char* Path;
    } cases[] = {
        {"ttyS0", "/dev/ttyS0"},
        {"ttyUSB0", "/dev/ttyUSB0"},
        {"/tmp/ttyVexa", "/tmp/ttyVexa"},
        {"/tmp/vexa-ports-1000/sim", "/tmp/vexa-ports-1000/sim"},
        {"/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0",
         "/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortDevicePath(c.Name), c.Path) << c.Name;
}

} // namespace
