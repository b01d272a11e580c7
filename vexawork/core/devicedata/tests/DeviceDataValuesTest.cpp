// The typed readers of device data and archive information, and what their
// errors say when the Vexa's answer lacks a value or carries an unexpected
// one: the system's text first, then the value's name and where it was
// looked for.
#include "devicedata/ArchiveInfo.hpp"
#include "devicedata/DeviceIdentity.hpp"
#include "vexa/common/Exception.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace vexa {
namespace {

using Lines = std::vector<std::string>;

// The message of the EConvertError that read raises; empty when none.
std::string ConvertErrorOf(const std::function<void()>& read) {
    // Only EConvertError is caught. Another exception type leaves the helper and fails the test,
    // and a reader that raises nothing yields "", which matches none of the expected messages.
    try {
        read();
    } catch (const EConvertError& error) {
        return error.what();
    }
    return {};
}

TEST(DeviceIdentity, IdentityOfTheVexaAsTheFirstMessageShowsIt) {
    // The version counts hundredths: "123" is 1.23, "5" is 0.05 and "10000" is 100.00, which shows
    // that the width 4 in the format is a minimum and cuts nothing off. The serial "999999999999"
    // does not fit in 32 bits, so it needs the 64-bit conversion.
    const struct {
        const char* serial;
        const char* version;
        const char* serialText;
        const char* versionText;
    } cases[] = {
        {"000123", "123", "123", "1.23"},
        {"000000012345", "5", "12345", "0.05"},
        {"0", "0", "0", "0.00"},
        {"999999999999", "10000", "999999999999", "100.00"},
    };
    for (const auto& c : cases) {
        // The version key is written in lower case to check the key match without case, and the
        // VEXAREADER line in front must be passed over.
        const Lines identity = {"VEXAREADER=X", std::string("VEXASERIALNO=") + c.serial,
                                std::string("vexaswversion=") + c.version};
        EXPECT_EQ(VexaSerialNoText(identity), c.serialText);
        EXPECT_EQ(DecimalValueText(identity, "VEXASERIALNO"), c.serialText);
        EXPECT_EQ(VexaVersionText(identity), c.versionText) << c.version;
    }
}

TEST(DeviceIdentity, DeviceClassKyto20InAnyCaseSelectsTheKyto20Path) {
    // "KYTO200" fails because the whole value is compared, not its start. "1:180.0(KYTO20)" has no
    // "=", so it supplies no DEVCLASS even though the text occurs in it. An empty list reads as an
    // empty class and gives false.
    const struct {
        Lines data;
        bool kyto20;
    } cases[] = {
        {{"DEVCLASS=KYTO20", "1:180.0(1)"}, true},
        {{"DEVCLASS=kyto20"}, true},
        {{"devclass=Kyto20"}, true},
        {{"DEVCLASS=KYTO10", "DEVICE-CUR=1"}, false},
        {{"DEVCLASS=KYTO200"}, false},
        {{"1:180.0(KYTO20)"}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsKyto20DeviceClass(c.data), c.kyto20) << ::testing::PrintToString(c.data);
}

TEST(DeviceIdentity, DeviceNumbersAndTypes) {
    EXPECT_EQ(Kyto10DeviceNo({"DEVCLASS=KYTO10", "DEVICE-CUR=000012345678"}), "12345678");
    EXPECT_EQ(Kyto10DeviceNoAsSent({"DEVICE-CUR=000012345678"}), "12345678");
    // The letters make the conversion fail, so the fallback returns the sent text with its outer
    // blanks trimmed.
    EXPECT_EQ(Kyto10DeviceNoAsSent({"DEVICE-CUR= 12AB "}), "12AB") << "as it came when no number";
    // Unlike the Kyto-10 number above, this one never becomes an integer, which would turn
    // "04712345" into "4712345".
    const Lines kyto20 = {"DEVCLASS=KYTO20", "1:180.0(04712345)", "1:181.0(KYTO20)"};
    EXPECT_EQ(Kyto20DeviceNo(kyto20), "04712345") << "as sent, leading zeros kept";
    EXPECT_EQ(Kyto20DeviceTypeText(kyto20), "KYTO20");
    EXPECT_EQ(Kyto20DeviceTypeText({"DEVCLASS=KYTO20"}), "");
}

// Crafted answers of the Vexa, each with the message its reader gives.
struct FaultCase {
    // The read function discards the reader's result, since only the raised message counts. The
    // message is compared as a whole, so a change to the system text or to a template in
    // DeviceDataFaults.cpp has to be followed here.
    const char* name;
    std::function<void()> read;
    const char* message;
};

TEST(DeviceIdentity, MissingOrUnexpectedValuesAreNamed) {
    const FaultCase cases[] = {
        {"serial number not a number", [] { VexaSerialNoText({"VEXASERIALNO=12AB"}); },
         "'12AB' ist kein gültiger Integerwert (Wert VEXASERIALNO in den Daten des Vexa)"},
        {"serial number missing", [] { VexaSerialNoText({"VEXAREADER=X"}); },
         "'' ist kein gültiger Integerwert (Wert VEXASERIALNO fehlt in den Daten des Vexa)"},
        {"version with a point", [] { VexaVersionText({"VEXASWVERSION=1.23"}); },
         "'1.23' ist kein gültiger Integerwert (Wert VEXASWVERSION in den Daten des Vexa)"},
        {"Kyto-10 status answer instead of the A block",
         [] {
             // "E0" is no integer, has the form of a status answer and comes from the Kyto10
             // source, so all conditions for the status text hold.
             Kyto10DeviceNo({"DEVCLASS=KYTO10", "DEVICE-CUR=E0"});
         },
         "'E0' ist kein gültiger Integerwert (Wert DEVICE-CUR in den Gerätedaten eines Kyto-10: das Vexa hat "
         "die Statusantwort E0 statt der Daten gesandt)"},
        {"Kyto-10 number with letters",
         [] {
             // Six characters cannot be a status answer, so this takes the general text for an
             // unexpected value.
             Kyto10DeviceNo({"DEVCLASS=KYTO10", "DEVICE-CUR=00AB12"});
         },
         "'00AB12' ist kein gültiger Integerwert (Wert DEVICE-CUR in den Gerätedaten eines Kyto-10)"},
        {"Kyto-10 number missing",
         [] {
             Kyto10DeviceNo({"DEVCLASS=KYTO10", "DEVSWVERSION=0312"});
         },
         "'' ist kein gültiger Integerwert (Wert DEVICE-CUR fehlt in den Gerätedaten eines Kyto-10)"},
        {"archive type missing",
         [] {
             ArchiveTypeNo({"1:180.0(0471)", "1:181.0(KYTO20)", "3:A01.0(3)"}, "0471", false);
         },
         "'' ist kein gültiger Integerwert (Wert A32 fehlt in der Archivinformation von Gerät 0471)"},
        {"archive type empty",
         [] {
             // The A32 line exists but is empty, and the text has no "fehlt". This differs from
             // NAME=VALUE data, where NamedInt64 reports an empty value as missing.
             ArchiveTypeNo({"3:A01.0(3)", "3:A32.0()"}, "0471", false);
         },
         "'' ist kein gültiger Integerwert (Wert A32 in der Archivinformation von Gerät 0471)"},
        {"archive type not a number", [] { ArchiveTypeNo({"3:A32.0(x)"}, "0471", false); },
         "'x' ist kein gültiger Integerwert (Wert A32 in der Archivinformation von Gerät 0471)"},
        {"archive information without a line",
         [] {
             // The last argument is true here and gives the text about information without a line,
             // although the list holds a device number line. The next case passes an empty list
             // with false and gets the ordinary missing text, so the flag, not the list, decides
             // between the two.
             ArchiveTypeNo({"1:180.0(0471)", ""}, "0471", true);
         },
         "'' ist kein gültiger Integerwert (Wert A32 fehlt: das Vexa hat die Archivinformation von Gerät "
         "0471 ohne eine Zeile gesandt)"},
        {"device number in code page 1252",
         [] {
             // The literal is split because a hex escape takes every hex digit that follows:
             // "\xFC1" would be read as one escape instead of the byte FC and the character 1.
             ArchiveTypeNo({},
                           "M\xFC"
                           "1",
                           false);
         },
         "'' ist kein gültiger Integerwert (Wert A32 fehlt in der Archivinformation von Gerät Mü1)"},
    };
    for (const FaultCase& c : cases)
        EXPECT_EQ(ConvertErrorOf(c.read), c.message) << c.name;
}

TEST(ArchiveInfo, ArchiveNumberComesFromTheFirstA01Line) {
    // The number stands in front of ":A01.", so "3:A01.0(3)" gives 3, and a prefix that is no
    // number gives 0. Larger numbers wrap modulo 65536: 65536 becomes 0, the same result as no
    // number at all, and 65537 becomes 1.
    const struct {
        Lines info;
        uint16_t number;
    } cases[] = {
        {{"1:180.0(1)", "3:A01.0(3)", "3:A32.0(1)", "4:A01.0(4)"}, 3},
        {{"2:A32.0(7)", "3:A01.0(3)"}, 3}, // the A32 line does not count
        {{"3:A32.0(1)"}, 0},
        {{"x:A01.0(1)"}, 0},
        {{"65536:A01.0(1)"}, 0}, // held in 16 bits
        {{"65537:A01.0(1)"}, 1},
        {{}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveNoFromInfo(c.info), c.number) << ::testing::PrintToString(c.info);
}

TEST(ArchiveInfo, ArchiveTypeAndDeviceType) {
    // The type line carries a unit, so the expected 2 also checks that "*x" is cut off before the
    // conversion.
    const Lines info = {"1:180.0(1)", "1:181.0(KYTO20)", "3:A01.0(3)", "3:A32.0(2*x)"};
    EXPECT_EQ(ArchiveTypeNo(info, "1", false), 2);
    EXPECT_EQ(ArchiveDeviceType(info), "KYTO20");
    EXPECT_TRUE(IsEmptyArchiveInfo({}));
    // Lines that are empty or hold just a blank count as no line, so this list is as empty as {}.
    EXPECT_TRUE(IsEmptyArchiveInfo({"", " "}));
    EXPECT_FALSE(IsEmptyArchiveInfo({"", "3:A01.0(3)"}));
}

TEST(ArchiveInfo, NoArchiveNumberSaysWhatTheInformationLacks) {
    // The three cases differ in what is reported: without an A01 line the name A01 is given as
    // missing, an A01 line with an unusable number is quoted whole, and with the flag set the
    // information is said to have no line.
    const std::string system = "Keine Archivnummer für Archiv gesetzt";
    EXPECT_EQ(NoArchiveNoText(system, {"3:A32.0(1)"}, "0471", false),
              system + " (Wert A01 fehlt in der Archivinformation von Gerät 0471)");
    EXPECT_EQ(NoArchiveNoText(system, {"x:A01.0(1)"}, "0471", false),
              system + " (Wert 'x:A01.0(1)' in der Archivinformation von Gerät 0471)");
    EXPECT_EQ(NoArchiveNoText(system, {""}, "0471", true),
              system + " (Wert A01 fehlt: das Vexa hat die Archivinformation von Gerät 0471 ohne eine Zeile "
                       "gesandt)");
}

} // namespace
} // namespace vexa
