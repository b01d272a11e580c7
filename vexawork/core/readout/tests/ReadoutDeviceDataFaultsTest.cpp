// Answers of the Vexa that lack a value the readout needs, or carry an
// unexpected one, end the run with a message that names the value and the
// logger, and keep the logger in the Vexa with none of its files written.
// Each case is a real readout against vexasim: a shipped test scenario
// with a line taken out, or a status answer where data belong.
#include "ReadoutFixture.hpp"
#include "TestFiles.hpp"

#include <ostream>

namespace vexa::testing {
namespace {

struct DeviceDataFault {
    const char* name;
    const char* scenario;
    const char* removedLine; // taken out of the scenario; empty: none
    std::vector<std::string> options;
    const char* error; // the box's text between "Fehler: '" and the place
    const char* place;
};

void PrintTo(const DeviceDataFault& fault, std::ostream* os) {
    *os << fault.name;
}

const DeviceDataFault kFaults[] = {
    {"StatusAnswerInPlaceOfTheKyto10Block",
     "kyto10.json",
     "",
     {"--status", "1:A=0"},
     "'E0' ist kein gültiger Integerwert (Wert DEVICE-CUR in den Gerätedaten eines Kyto-10: das Vexa hat die "
     "Statusantwort E0 statt der Daten gesandt)",
     " beim Lesen der Gerätedaten"},
    {"ArchiveInformationWithoutALine",
     "kyto20.json",
     "",
     {"--status", "1:end=0"},
     "'' ist kein gültiger Integerwert (Wert A32 fehlt: das Vexa hat die Archivinformation von Gerät 4712 "
     "ohne eine Zeile gesandt)",
     " beim Speichern von Archiv 3 von Gerät 4712; das Gerät bleibt im Vexa"},
    {"ArchiveTypeMissing",
     "kyto20.json",
     "\"1:A32.0(1)\",",
     {},
     "'' ist kein gültiger Integerwert (Wert A32 fehlt in der Archivinformation von Gerät 4712)",
     " beim Speichern von Archiv 1 von Gerät 4712; das Gerät bleibt im Vexa"},
    {"ArchiveNumberMissing",
     "kyto20.json",
     "\"1:A01.0(1)\",",
     {},
     "Keine Archivnummer für Archiv gesetzt (Wert A01 fehlt in der Archivinformation von Gerät 4712)",
     " beim Speichern von Archiv 1 von Gerät 4712; das Gerät bleibt im Vexa"},
    {"DeviceTypeMissing",
     "kyto20.json",
     "\"1:181.0(KYTO20)\",",
     {},
     "Gerätetyp nicht definiert (Wert 1:181 fehlt in den Gerätedaten von Gerät 4712)",
     " beim Speichern von Archiv 1 von Gerät 4712; das Gerät bleibt im Vexa"},
};

class ReadoutDeviceDataFaults : public ReadoutTest, public ::testing::WithParamInterface<DeviceDataFault> {
protected:
    // The scenario with the line taken out, in the test's directory.
    std::string Scenario(const DeviceDataFault& fault) const {
        std::string text = ReadBytes(DataFile(fault.scenario));
        const std::string removed = fault.removedLine;
        if (removed.empty()) return DataFile(fault.scenario);
        const std::size_t at = text.find(removed);
        EXPECT_NE(at, std::string::npos) << removed;
        if (at != std::string::npos) text.erase(at, removed.size());
        const std::string path = root_.Path() + "/scenario.json";
        vexa::testsupport::WriteTextFile(path, text);
        return path;
    }
};

TEST_P(ReadoutDeviceDataFaults, NameTheValueAndKeepTheLogger) {
    const DeviceDataFault& fault = GetParam();
    StartVexa(Scenario(fault), fault.options);
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Failed);
    EXPECT_EQ(outcome.DeviceCount, 0);
    EXPECT_EQ(outcome.ErrorText, fault.error);
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_EQ(host_.Boxes()[0].Text, std::string("Fehler: '") + fault.error + "'" + fault.place);
    EXPECT_EQ(DeletedLoggers(FinalJournal()), 0);
    EXPECT_EQ(DirectoryEntries(ArcDir()), Lines{});
    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Readout, ReadoutDeviceDataFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<DeviceDataFault>& param) {
                             return param.param.name;
                         });

} // namespace
} // namespace vexa::testing
