// What a logger delivered is either stored or the logger stays, and what a
// definition leaves out is said: a Kyto-20 that ends before its first
// archive, a place for its device data that cannot take it, and an archive
// type without columns. The real drivers against vexasim.
#include "ReadoutFixture.hpp"

#include <filesystem>
#include <fstream>
#include <regex>

namespace vexa::testing {
namespace {

using vexa::testsupport::JournalHas;
using vexa::testsupport::ScenarioText;

// One Kyto-20 that answers its first "L" with E5: no archive at all.
const char* const kKyto20WithoutArchives = R"j({
  "vexa": {"VEXASERIALNO": "000000012345", "VEXAREADER": "TOUR 7      ", "VEXAZUTCODE": "00001234",
           "VEXADATE": "241299", "VEXATIME": "235959", "VEXASWVERSION": "1.23", "VEXARIGHTS": 1,
           "VEXAIOSIGN": "1F", "NUMBER6": "000042", "clock": "fixed"},
  "loggers": [{"class": "KYTO20", "data_sets": ["1:180.0(4712)", "1:181.0(KYTO20)", "1:183.0(M@ller)"],
               "archives": [], "end_status": 5}]})j";

class ReadoutStoresAll : public ReadoutTest {
protected:
    void StartVexaWith(const std::string& json, const std::vector<std::string>& options = {}) {
        vexa_.emplace(ScenarioText{json}, options);
        params_.ComPort = vexa_->LinkPath();
    }
    int Deleted() const { return DeletedLoggers(FinalJournal()); }
};

TEST_F(ReadoutStoresAll, AKyto20WithoutArchivesKeepsItsDeviceDataBesideTheRunLog) {
    StartVexaWith(kKyto20WithoutArchives);
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Completed) << outcome.Message;
    EXPECT_EQ(outcome.DeviceCount, 1);
    EXPECT_EQ(Deleted(), 1);

    // Nothing where the downstream software reads; one text file in the
    // log directory, named in the message list and the run log.
    EXPECT_EQ(DirectoryEntries(ArcDir()), Lines{});
    EXPECT_EQ(DirectoryEntries(TempDir()), Lines{});
    const Lines kept = DirectoryEntries(LogDir());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(std::regex_match(kept[0], std::regex("Geraetedaten_4712_[0-9]{8}_[0-9]{6}\\.TXT")))
        << kept[0];
    const std::string path = LogDir() + "/" + kept[0];
    EXPECT_TRUE(
        HasMessage(3, "Ausgelesenes Gerät: 4712, Gerätedaten ohne Archiv gespeichert in '" + path + "'"))
        << ::testing::PrintToString(host_.Messages());
    // As the Vexa sent it, in the code page of the program's files.
    EXPECT_EQ(ReadBytes(path),
              "DEVCLASS=KYTO20\r\n1:180.0(4712)\r\n1:181.0(KYTO20)\r\n1:183.0(M\xF6ller)\r\n");
}

TEST_F(ReadoutStoresAll, DeviceDataThatCannotBeKeptKeepTheLoggerInTheVexa) {
    params_.LogPath = LogDir() + "/missing";
    StartVexaWith(kKyto20WithoutArchives);
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Failed);
    EXPECT_EQ(outcome.DeviceCount, 0);
    const Lines journal = FinalJournal();
    EXPECT_EQ(DeletedLoggers(journal), 0);
    EXPECT_FALSE(JournalHas(journal, "LETTER N"));
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_NE(host_.Boxes()[0].Text.find(
                  "' beim Speichern von Gerät 4712; keine Datei des Geräts bleibt, das Gerät bleibt im Vexa"),
              std::string::npos)
        << host_.Boxes()[0].Text;
    EXPECT_EQ(DirectoryEntries(LogDir()), Lines{});
}

TEST_F(ReadoutStoresAll, AnArchiveTypeWithoutColumnsSaysThatItsRecordsWereNotWritten) {
    // The event archive (type 3, two records) gets no columns.
    std::string definitions = ReadBytes(DataFile("ARCHIV.DEF"));
    const std::string eventColumns = "DESC=Ereignisse %s\nHEAD=HEADKYTO\nCOLS=4";
    const auto at = definitions.find(eventColumns);
    ASSERT_NE(at, std::string::npos);
    definitions.replace(at, eventColumns.size(), "DESC=Ereignisse %s\nHEAD=HEADKYTO\nCOLS=0");
    std::ofstream(ProgramDir() + "/ARCHIV.DEF", std::ios::binary | std::ios::trunc) << definitions;

    StartVexa(DataFile("kyto20.json"));
    const ReadoutOutcome outcome = RunReadout({Answer::Yes});
    EXPECT_EQ(outcome.End, ReadoutEnd::Completed) << outcome.Message;
    EXPECT_EQ(Deleted(), 1);
    const std::string dropped =
        "Archiv 3 von Gerät 4712: 2 Datensätze nicht in die Archivdatei geschrieben, weil "
        "der Abschnitt [ARCHIVTYPE3] in ARCHIV.DEF keine Spalten hat (COLS=0)";
    EXPECT_TRUE(HasMessage(3, dropped)) << ::testing::PrintToString(host_.Messages());
    // Said once, for that archive only.
    const Lines texts = MessageTexts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) {
                                return t.find("nicht in die Archivdatei") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(DirectoryEntries(ArcDir()).size(), 3u);
}

} // namespace
} // namespace vexa::testing
