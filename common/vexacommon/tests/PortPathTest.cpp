/*
 * Checks how a port name becomes a device path and how the registration directory follows
 * XDG_RUNTIME_DIR, which one test changes and then puts back.
 */
#include "vexa/common/PortPath.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using vexa::PortDevicePath;
using vexa::PortRegistrationDirectory;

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

TEST(PortRegistrationDirectory, FollowsTheRuntimeDirectory) {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    const std::string own = "/tmp/vexa-ports-" + std::to_string(::getuid());
    ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(PortRegistrationDirectory(), "/run/user/1000/vexa-ports");
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    // An empty variable counts like an unset one: both lead to the directory under /tmp that
    // carries the user id.
    EXPECT_EQ(PortRegistrationDirectory(), own);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(PortRegistrationDirectory(), own);
    // If the variable was unset at the start, the unsetenv above has already restored that state.
    if (saved) ::setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
}

} // namespace
