/*
 * Checks the pure text functions around the drivers, with no driver loaded. The result texts are
 * compared word for word in German, the source language, and again in English through a catalogue.
 * The remaining tests cover line splitting, the end of a driver buffer and the building of a
 * library path, mostly at their edges.
 */
#include "binding/DriverErrorText.hpp"
#include "binding/TextLines.hpp"
#include "EnglishCatalogue.hpp"
#include "GermanText.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/Drivers.h"
#include "vexa/LoadDriver.hpp"

#include <cerrno>
#include <climits>
#include <gtest/gtest.h>

namespace vexa {
namespace {

struct ErrorTextCase {
    int32_t Code;
    const char* Text;
};

// The rows sit on the borders of the ranges: -12 is the last general driver error, -13 the first
// code with its own text, and -17 and -41 fall outside the named codes. INT32_MIN and INT32_MAX
// show that the number is printed in full with its sign.
TEST(DriverErrorText, EveryRowOfTheTable) {
    const ErrorTextCase cases[] = {
        {0, "Kein Fehler"},
        {-1, "Treiberfehler"},
        {-3, "Treiberfehler"},
        {-5, "Treiberfehler"},
        {-12, "Treiberfehler"},
        {-13, "Timeout"},
        // A logger whose data does not fit: why it blocks the readout.
        {-14, "Fehler im Datentelegramm (die Daten sind länger, als das Programm annehmen kann: 4096 Zeichen "
              "je Gerät; "
              "ein Gerät mit längeren Daten kann nie ausgelesen werden und hält die Geräte dahinter im Vexa "
              "zurück)"},
        {-15, "Fehler in Prüfsumme"},
        {-16, "Fehlende Telegrammbestätigung"},
        {-24, "Verbindung zum Vexa konnte nicht hergestellt werden"},
        {-31, "Abbruch durch den Anwender"},
        {-38, "Ungültiger Aufruf des Treibers (Daten fehlen oder Länge negativ)"},
        {-39, "Die Schnittstelle nimmt die Leitungseinstellung nicht an"},
        {-40, "Interner Fehler im Treiber"},
        // Everything else is the code itself.
        {-17, "Fehler -17 aufgetreten"},
        {-20, "Fehler -20 aufgetreten"},
        {-21, "Fehler -21 aufgetreten"},
        {-23, "Fehler -23 aufgetreten"},
        {-25, "Fehler -25 aufgetreten"},
        {-30, "Fehler -30 aufgetreten"},
        {-32, "Fehler -32 aufgetreten"},
        {-41, "Fehler -41 aufgetreten"},
        {1, "Fehler 1 aufgetreten"},
        {6, "Fehler 6 aufgetreten"},
        {INT32_MIN, "Fehler -2147483648 aufgetreten"},
        {INT32_MAX, "Fehler 2147483647 aufgetreten"},
    };
    // The system error is left at its default of 0 here; the lost line has its own test because
    // its text depends on that value.
    for (const ErrorTextCase& c : cases)
        EXPECT_EQ(DriverErrorText(c.Code), c.Text) << "code " << c.Code;
}

TEST(DriverErrorText, LostLineCarriesTheSystemReasonInGerman) {
    EXPECT_EQ(DriverErrorText(DRV_E_LINELOST), "Verbindung zum Vexa unterbrochen");
    // The expected reason is built with SystemErrorText, the function the code itself uses, so the
    // test does not depend on how the system words EIO.
    EXPECT_EQ(DriverErrorText(DRV_E_LINELOST, EIO),
              "Verbindung zum Vexa unterbrochen: " + SystemErrorText(EIO));
    // The reason belongs to the lost line only.
    EXPECT_EQ(DriverErrorText(DRV_E_TIMEOUT, EIO), "Timeout");
}

TEST(DriverErrorText, EnglishUsersReadEveryResultInEnglish) {
    // Must live until the end of the test, because DriverErrorText looks its text up anew at each
    // call.
    const testsupport::EnglishCatalogue english;
    const struct {
        int32_t Code;
        int32_t SystemError;
        const char* Text;
    } cases[] = {
        {0, 0, "No error"},
        {-5, 0, "Driver error"},
        {-13, 0, "Timeout"},
        {-14, 0,
         "Error in the data telegram (the data is longer than the program can take: 4096 characters per "
         "device; a device with longer data can never be read out and holds back the devices behind it in "
         "the Vexa)"},
        {-15, 0, "Checksum error"},
        {-16, 0, "Missing telegram acknowledgement"},
        {-24, 0, "The connection to the Vexa could not be established"},
        {-31, 0, "Cancelled by the user"},
        {-36, 0, "Connection to the Vexa interrupted"},
        {-36, EIO, "Connection to the Vexa interrupted: Input/output error"},
        {-38, 0, "Invalid call of the driver (data missing or length negative)"},
        {-39, 0, "The port does not take the line setting"},
        {-40, 0, "Internal error in the driver"},
        {-20, 0, "Error -20 occurred"},
        {INT32_MAX, 0, "Error 2147483647 occurred"},
    };
    for (const auto& c : cases) {
        const std::string text = DriverErrorText(c.Code, c.SystemError);
        EXPECT_EQ(text, c.Text) << "code " << c.Code;
        // Looks for German left inside an English message, such as a part inserted by Format that
        // did not go through the catalogue.
        EXPECT_EQ(testsupport::GermanWordsIn(text), std::vector<std::string>{}) << text;
    }
    EXPECT_EQ(UnknownErrorText(), "unknown error");
}

TEST(SplitTextLines, TakesEveryKindOfLineBreakAndNoEmptyTail) {
    using Lines = std::vector<std::string>;
    // The loop is never entered for an empty text, so there is not even an empty entry.
    EXPECT_EQ(SplitTextLines(""), Lines{});
    EXPECT_EQ(SplitTextLines("A=1\r\nB=2\r\n"), (Lines{"A=1", "B=2"}));
    EXPECT_EQ(SplitTextLines("A=1\nB=2"), (Lines{"A=1", "B=2"}));
    // The CR after A stands alone and ends its line. The CR LF after B counts as one break, the
    // next CR LF follows at once and gives the empty entry, and C is taken as the unfinished tail.
    EXPECT_EQ(SplitTextLines("A\rB\r\n\r\nC"), (Lines{"A", "B", "", "C"}));
    // One break ends one empty line, so the result has a single empty entry, unlike the empty text
    // above.
    EXPECT_EQ(SplitTextLines("\r\n"), Lines{""});
}

TEST(BufferText, EndsAtTheZeroOrAtTheBufferEnd) {
    // The characters after the zero stand for leftovers in a buffer and must not reach the text.
    const char withZero[6] = {'a', 'b', '\0', 'c', 'd', 'e'};
    EXPECT_EQ(BufferText(withZero, sizeof withZero), "ab");
    // Has no terminating zero, so the size alone must stop the search.
    const char full[3] = {'x', 'y', 'z'};
    EXPECT_EQ(BufferText(full, sizeof full), "xyz");
}

TEST(DriverPath, OneSeparatorAndNeverASearch) {
    EXPECT_EQ(DriverPath("/opt/vexa/", "serdrv32.so"), "/opt/vexa/serdrv32.so");
    EXPECT_EQ(DriverPath("/opt/vexa", "serdrv32.so"), "/opt/vexa/serdrv32.so");
    // An empty directory becomes "./" because dlopen searches the library path for a name without
    // a slash and could load a different file.
    EXPECT_EQ(DriverPath("", "serdrv32.so"), "./serdrv32.so");
}

} // namespace
} // namespace vexa
