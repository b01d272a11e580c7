// The stable name of a USB serial adapter and the rule that finds a
// replugged adapter by it, against a sysfs and /dev tree of real files laid
// out as the kernel and udev lay them out.
#include "ports/UsbSerialAdapters.hpp"

#include "TestFiles.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testsupport::WriteTextFile;

// One adapter as the fake sysfs shows it. A null text means that the attribute file is not written
// at all, which differs from an empty file.
struct PluggedAdapter {
    const char* KernelName;
    const char* UsbPath; // "1-1": the USB device's place on the bus
    const char* VendorId;
    const char* ProductId;
    const char* Serial; // nullptr: the adapter has none
    const char* Manufacturer;
    const char* Product;
    const char* PortNumber; // nullptr: a driver without ports (cdc_acm)
};

// This and kOtherFt232 agree in vendor, product and texts, so the serial number is what tells the
// two apart.
constexpr PluggedAdapter kFt232{"ttyUSB1", "1-1", "0403", "6001", "A50285BI", "FTDI", "FT232R USB UART", "0"};
constexpr PluggedAdapter kOtherFt232{"ttyUSB0",         "1-2", "0403", "6001", "FT9XK2LM", "FTDI",
                                     "FT232R USB UART", "0"};
// kNoSerialA and kNoSerialB differ only in kernel name and bus place, neither of which enters the
// stable name, so both yield the same one.
constexpr PluggedAdapter kNoSerialA{"ttyUSB2", "1-3", "1a86", "7523", nullptr, nullptr, "USB Serial", "0"};
constexpr PluggedAdapter kNoSerialB{"ttyUSB3", "1-4", "1a86", "7523", nullptr, nullptr, "USB Serial", "0"};
// Has neither product text nor port number: the product number 0043 takes the place of the text,
// and the name ends without a port part.
constexpr PluggedAdapter kAcm{"ttyACM0", "2-1",  "2341", "0043", "7523733353635", "Arduino (www.arduino.cc)",
                              nullptr,   nullptr};

// Builds a small sysfs and /dev tree below a temporary directory and hands its roots to the
// functions under test, so no real adapter is needed. Plug has to come before LinkById, which
// looks the adapter up in the tree.
class UsbSerialAdaptersTest : public ::testing::Test {
protected:
    // Called again by hand for each case of the last test, after both trees were removed.
    void SetUp() override {
        roots_.Sys = temp_.File("sys");
        roots_.Dev = temp_.File("dev");
        fs::create_directories(roots_.Sys + "/class/tty");
        fs::create_directories(roots_.Dev);
    }

    // The directories and links the kernel makes for a plugged adapter.
    void Plug(const PluggedAdapter& plugged) {
        const std::string usb = roots_.Sys + "/devices/pci0000:00/0000:00:04.0/usb1/" + plugged.UsbPath;
        // The line end is added as sysfs does it; the lookup has to strip it, since the tests
        // expect plain values such as "0403".
        const auto attribute = [](const std::string& dir, const char* name, const char* value) {
            if (value != nullptr) WriteTextFile(dir + "/" + name, std::string(value) + "\n");
        };
        attribute(usb, "idVendor", plugged.VendorId);
        attribute(usb, "idProduct", plugged.ProductId);
        attribute(usb, "serial", plugged.Serial);
        attribute(usb, "manufacturer", plugged.Manufacturer);
        attribute(usb, "product", plugged.Product);
        // For 1-1 this gives 1-1:1.0, the kernel's form for configuration 1, interface 0. The
        // number written into it becomes the "if00" of the stable name.
        const std::string interface = usb + "/" + plugged.UsbPath + ":1.0";
        attribute(interface, "bInterfaceNumber", "00");
        // usb-serial puts a port device below the interface; cdc_acm does not.
        const std::string port =
            plugged.PortNumber != nullptr ? interface + "/" + plugged.KernelName : interface;
        attribute(port, "port_number", plugged.PortNumber);
        const std::string tty = port + "/tty/" + plugged.KernelName;
        fs::create_directories(tty);
        // The lookup can start at class/tty/ttyUSB1, follow "device" to the port directory and
        // find the interface and USB attributes in the directories above it.
        fs::create_directory_symlink(port, tty + "/device");
        fs::create_directory_symlink(tty, roots_.Sys + "/class/tty/" + plugged.KernelName);
        // An empty regular file stands in for the device node.
        WriteTextFile(roots_.Dev + "/" + plugged.KernelName, "");
    }

    // A 16550 on the ISA bus: a tty with no USB device above it.
    void PlugUart(const char* kernelName) {
        // No directory on this path holds idVendor, so a search upward from the tty finds no USB
        // device.
        const std::string port = roots_.Sys + "/devices/pnp0/00:04";
        const std::string tty = port + "/tty/" + kernelName;
        fs::create_directories(tty);
        fs::create_directory_symlink(port, tty + "/device");
        fs::create_directory_symlink(tty, roots_.Sys + "/class/tty/" + kernelName);
    }

    // The link udev makes; a busybox system has none.
    void LinkById(const PluggedAdapter& plugged) {
        // The result is dereferenced unchecked, so the adapter must already be plugged. The name
        // is a full path below the fake /dev, usable as the link's own path.
        const std::string name = StableUsbPortName(*FindUsbSerialAdapter(plugged.KernelName, roots_), roots_);
        fs::create_directories(fs::path(name).parent_path());
        // The target is relative to serial/by-id, so two steps up lead back to the /dev root.
        fs::create_symlink("../../" + std::string(plugged.KernelName), name);
    }

    std::string ById(const std::string& name) const { return roots_.Dev + "/serial/by-id/" + name; }

    testsupport::TempDir temp_;
    DeviceRoots roots_;
};

TEST_F(UsbSerialAdaptersTest, StableNamesAreTheNamesUdevGives) {
    const struct {
        const PluggedAdapter* Plugged;
        const char* Expected;
    } cases[] = {
        {&kFt232, "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
        // Without maker text the vendor number stands; without serial number nothing.
        {&kNoSerialA, "usb-1a86_USB_Serial-if00-port0"},
        // A driver without ports (cdc_acm) ends at the interface; "(" and ")" become "_".
        {&kAcm, "usb-Arduino__www.arduino.cc__0043_7523733353635-if00"},
    };
    // The adapters pile up in one tree, as nothing is removed between cases; each is found by its
    // kernel name.
    for (const auto& c : cases) {
        Plug(*c.Plugged);
        const std::optional<UsbSerialAdapter> adapter = FindUsbSerialAdapter(c.Plugged->KernelName, roots_);
        ASSERT_TRUE(adapter) << c.Plugged->KernelName;
        EXPECT_EQ(StableUsbPortName(*adapter, roots_), ById(c.Expected));
        // No link was made here, so a stable name must be recognised by its form and place, not by
        // the file's existence.
        EXPECT_TRUE(IsStableUsbPortName(StableUsbPortName(*adapter, roots_), roots_));
    }
    // The adapter is still plugged from the first case, which is what makes the dereferences below
    // valid.
    const std::optional<UsbSerialAdapter> ft232 = FindUsbSerialAdapter("ttyUSB1", roots_);
    EXPECT_EQ(ft232->VendorId, "0403");
    EXPECT_EQ(ft232->ProductId, "6001");
    EXPECT_EQ(ft232->SerialNumber, "A50285BI");
    EXPECT_EQ(UsbIdentityText(*ft232), "USB 0403:6001, Seriennummer A50285BI");
}

TEST_F(UsbSerialAdaptersTest, AUartOrAMissingPortIsNoAdapter) {
    PlugUart("ttyS1");
    EXPECT_FALSE(FindUsbSerialAdapter("ttyS1", roots_));
    EXPECT_FALSE(FindUsbSerialAdapter("ttyUSB7", roots_));
    // A name that leads out of class/tty must find nothing either.
    EXPECT_FALSE(FindUsbSerialAdapter("../ttyS1", roots_));
    Plug(kFt232);
    // The UART is still in the tree, so a count of one shows that the listing passes over it. The
    // assertion also guards front() against an empty list.
    ASSERT_EQ(ListUsbSerialAdapters(roots_).size(), 1u);
    EXPECT_EQ(ListUsbSerialAdapters(roots_).front().KernelName, "ttyUSB1");
}

// Covers how a stored setting is resolved: an existing link wins, otherwise a single adapter with
// the same identity is taken, and with several none is chosen. Where nothing can be decided the
// stored name comes back unchanged. In the first case the stored serial number A50285BI belongs to
// ttyUSB1, although another FT232 holds ttyUSB0.
TEST_F(UsbSerialAdaptersTest, AStoredStableNameFindsItsAdapterUnderItsNewName) {
    const std::string stored = ById("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    const std::string noSerial = ById("usb-1a86_USB_Serial-if00-port0");
    const struct {
        const char* Name;
        std::vector<const PluggedAdapter*> Plugged;
        bool Linked; // udev made the link
        std::string Stored;
        std::string Port;
        // Empty when the user has nothing to be told.
        std::string Notice;
    } cases[] = {
        {"the adapter back as ttyUSB1, no udev",
         {&kOtherFt232, &kFt232},
         false,
         stored,
         "ttyUSB1",
         "Die eingestellte Schnittstelle " + stored +
             " fehlt; derselbe USB-Adapter (USB 0403:6001, Seriennummer A50285BI) ist als ttyUSB1 "
             "angeschlossen und wird verwendet."},
        {"udev's link is there", {&kFt232}, true, stored, stored, ""},
        {"only another adapter of the same kind", {&kOtherFt232}, false, stored, stored, ""},
        {"two adapters without serial numbers",
         {&kNoSerialA, &kNoSerialB},
         false,
         noSerial,
         noSerial,
         "Die eingestellte Schnittstelle " + noSerial +
             " fehlt; mehrere USB-Adapter derselben Kennung sind angeschlossen (ttyUSB2, ttyUSB3): bitte "
             "einen in den Einstellungen wählen."},
        {"a kernel name has no identity", {&kFt232}, false, "ttyUSB0", "ttyUSB0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both trees must go, or adapters of the previous case would still count as plugged and
        // making their links a second time would fail. SetUp then restores the base directories
        // that Plug links into.
        fs::remove_all(roots_.Sys);
        fs::remove_all(roots_.Dev);
        SetUp();
        for (const PluggedAdapter* plugged : c.Plugged)
            Plug(*plugged);
        // Follows the plugging because the link's name is computed from the attributes in the
        // tree.
        if (c.Linked) LinkById(kFt232);
        const PortResolution resolution = ResolvePortName(c.Stored, roots_);
        EXPECT_EQ(resolution.Port, c.Port);
        EXPECT_EQ(resolution.Notice, c.Notice);
    }
}

} // namespace
} // namespace vexa
