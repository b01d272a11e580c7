/*
 * Checks how the port list is put together from two injected sources: a function giving kernel
 * device paths and a registry directory whose entries are links to simulator terminals. The
 * fixture builds that directory afresh with a live pseudo-terminal, and each test alters one
 * source before comparing the returned names. The listing is expected to drop dead, relative and
 * repeated entries and to sort without regard to case. Two tests outside the fixture cover the
 * shortening of device paths and the real list of the machine they run on.
 */
#include "ports/SerialPorts.hpp"

#include "TestFiles.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {
namespace {

namespace fs = std::filesystem;

// A registration directory as a simulator fills it, with a real
// pseudo-terminal behind the simulator's link.
class SerialPortsTest : public ::testing::Test {
protected:
    // The registry is made with mode 0700 because a directory open to others is ignored, which
    // would empty the list in the tests that register ports.
    void SetUp() override {
        base_ = temp_.Path();
        registry_ = base_ + "/vexa-ports";
        ASSERT_EQ(::mkdir(registry_.c_str(), 0700), 0);
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(::grantpt(master_), 0);
        ASSERT_EQ(::unlockpt(master_), 0);
        simLink_ = base_ + "/ttyVexa";
        fs::create_symlink(::ptsname(master_), simLink_);
    }
    // Also runs when an assertion in SetUp failed, so master_ may still be -1 here.
    void TearDown() override {
        if (master_ >= 0) ::close(master_);
    }
    // The target need not exist, which is how the stale entry is made.
    void Register(const std::string& entry, const std::string& target) {
        fs::create_symlink(target, registry_ + "/" + entry);
    }
    // The list is captured by value because the returned function outlives this parameter.
    SerialPortSources Sources(std::vector<std::string> kernel) const {
        return {[kernel] { return kernel; }, registry_, {}};
    }

    vexa::testsupport::TempDir temp_;
    std::string base_, registry_, simLink_;
    int master_ = -1;
};

TEST_F(SerialPortsTest, KernelPortsAndLiveRegistrationsAreSortedWithoutCaseAndDuplicates) {
    Register("ttyVexa", simLink_);
    Register("again", simLink_);                // the same simulator twice
    Register("stale", base_ + "/gone");         // its simulator has ended
    // Resolved from the registry, this link does reach the live terminal through the entry ttyVexa
    // beside it; its relative target alone must keep it out.
    Register("relative", "ttyVexa");            // not a usable port name
    std::ofstream(registry_ + "/plain") << "x"; // not a registration
    const std::vector<std::string> ports = GetSerialInterfaces(
        Sources({"/dev/ttyUSB0", "/dev/ttyS2", "/dev/ttyS10", "/dev/ttyS2", "/dev/TTYs2"}));
    // "/" sorts before "t", so the simulator comes first. The three spellings of ttyS2 leave one
    // entry, and ttyS10 precedes ttyS2 because "1" is below "2".
    EXPECT_EQ(ports, (std::vector<std::string>{simLink_, "ttyS10", "ttyS2", "ttyUSB0"}));
}

TEST_F(SerialPortsTest, AUsbAdapterIsListedUnderItsStableName) {
    // A missing registry must simply add nothing.
    fs::remove_all(registry_);
    SerialPortSources sources = Sources({"/dev/ttyUSB1", "/dev/ttyS0"});
    const std::string stable = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    // The function is asked with the shortened name, ttyUSB1 and not /dev/ttyUSB1; an empty answer
    // keeps the kernel name.
    sources.StableName = [&](const std::string& name) { return name == "ttyUSB1" ? stable : std::string(); };
    EXPECT_EQ(GetSerialInterfaces(sources), (std::vector<std::string>{stable, "ttyS0"}));
}

TEST_F(SerialPortsTest, NamesCompareAsTextSoTenComesBeforeTwo) {
    fs::remove_all(registry_);
    // Without case, com1 is a prefix of com10 and so comes first, and com10 precedes com2 at the
    // fourth character.
    EXPECT_EQ(GetSerialInterfaces(Sources({"COM2", "COM10", "com1"})),
              (std::vector<std::string>{"com1", "COM10", "COM2"}));
    EXPECT_TRUE(GetSerialInterfaces(Sources({})).empty()) << "no ports at all gives an empty list";
    EXPECT_TRUE(GetSerialInterfaces(SerialPortSources{}).empty());
}

TEST_F(SerialPortsTest, ADirectoryOthersCouldFillIsIgnored) {
    Register("ttyVexa", simLink_);
    // Proves the entry itself is good, so the empty lists below can only come from the state of
    // the directory.
    ASSERT_EQ(ListRegisteredPorts(registry_), std::vector<std::string>{simLink_});
    ::chmod(registry_.c_str(), 0777);
    EXPECT_TRUE(ListRegisteredPorts(registry_).empty());
    ::chmod(registry_.c_str(), 0700);

    // The mode is back at 0700 by now, which leaves the link as the one reason for refusal.
    const std::string linkedDir = base_ + "/linked";
    fs::create_directory_symlink(registry_, linkedDir);
    EXPECT_TRUE(ListRegisteredPorts(linkedDir).empty()) << "the directory itself must not be a link";

    if (::geteuid() == 0) { // only root can give the directory away
        ASSERT_EQ(::chown(registry_.c_str(), 4242, 4242), 0);
        EXPECT_TRUE(ListRegisteredPorts(registry_).empty());
    }
}

TEST(SerialPortNames, DevicePathsBecomePortNames) {
    EXPECT_EQ(PortNameFromDevicePath("/dev/ttyS0"), "ttyS0");
    EXPECT_EQ(PortNameFromDevicePath("/dev/ttyUSB0"), "ttyUSB0");
    // Only a direct child of /dev is shortened: this path has a further slash, and "/dev/" alone
    // would leave no name.
    EXPECT_EQ(PortNameFromDevicePath("/dev/serial/by-id/usb-x"), "/dev/serial/by-id/usb-x");
    EXPECT_EQ(PortNameFromDevicePath("/dev/"), "/dev/");
    EXPECT_EQ(PortNameFromDevicePath("/tmp/ttyVexa"), "/tmp/ttyVexa");
}

TEST(SerialPortNames, TheSystemListIsSortedAndNamesOpenUnderDev) {
    // Whatever ports this machine has: each real one opens as /dev/<name>.
    const std::vector<std::string> ports =
        GetSerialInterfaces(SerialPortSources{&ListKernelSerialPorts, "", {}});
    for (const std::string& port : ports)
        EXPECT_TRUE(fs::exists("/dev/" + port) || port.front() == '/') << port;
    // Characters go through unsigned char because tolower is undefined for negative values other
    // than EOF. A machine without ports passes, as an empty list counts as sorted.
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    }));
}

} // namespace
} // namespace vexa
