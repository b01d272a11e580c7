// A logger whose device list does not fit the program's buffer: the driver's
// result for it has one meaning, and the message says what it means for the
// readout: this logger can never be read out and keeps the ones behind it
// in the Vexa.
#include "ReadoutFixture.hpp"

#include <fstream>

namespace vexa::testing {
namespace {

const std::string kTooLongText =
    "Fehler im Datentelegramm (die Daten sind länger, als das Programm annehmen kann: 4096 Zeichen je "
    "Gerät; ein Gerät mit längeren Daten kann nie ausgelesen werden und hält die Geräte dahinter im Vexa "
    "zurück) beim Lesen der Gerätedaten von Gerät 4712; das Gerät bleibt im Vexa";

// Logger 4712 with 40 data sets of about 117 bytes each (more than 4096 in
// all), then logger 4713 with a short list.
std::string LongListScenario() {
    std::string dataSets = "\"1:180.0(4712)\"";
    for (int i = 0; i < 40; ++i)
        dataSets += ", \"1:C" + std::to_string(10 + i) + ".0(" + std::string(100, 'x') + ")\"";
    return R"j({"vexa": {"VEXASERIALNO": "000000012345", "VEXAREADER": "TOUR 7      ",
      "VEXAZUTCODE": "00001234", "VEXADATE": "241299", "VEXATIME": "235959", "VEXASWVERSION": "1.23",
      "VEXARIGHTS": 1, "VEXAIOSIGN": "1F", "NUMBER6": "000042", "clock": "fixed"},
      "delete_delay_ms": 0, "loggers": [
      {"class": "KYTO20", "data_sets": [)j" +
           dataSets + R"j(], "end_status": 5},
      {"class": "KYTO20", "data_sets": ["1:180.0(4713)", "1:181.0(KYTO20)"], "end_status": 5}]})j";
}

class ReadoutLongList : public ReadoutTest {};

TEST_F(ReadoutLongList, EndsWithTheReasonAndKeepsEveryLoggerOnEveryTry) {
    const std::string scenario = root_.Path() + "/long-list.json";
    std::ofstream(scenario) << LongListScenario();
    StartVexa(scenario);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const ReadoutOutcome outcome = RunReadout({Answer::Yes});
        EXPECT_EQ(outcome.End, ReadoutEnd::Failed);
        EXPECT_EQ(outcome.DeviceCount, 0);
        ASSERT_EQ(host_.Boxes().size(), static_cast<std::size_t>(run));
        EXPECT_EQ(host_.Boxes().back().Text, kTooLongText);
        EXPECT_EQ(host_.Boxes().back().Kind, MessageKind::Error);
        ASSERT_FALSE(host_.Messages().empty());
        EXPECT_EQ(host_.Messages().back(), (ScriptedHost::Message{MSG_LOG_ONLY, kTooLongText}))
            << "the run log says why";
        const Lines journal = vexa_->WaitForJournalCount("END", static_cast<std::size_t>(run));
        EXPECT_EQ(DeletedLoggers(journal), 0) << ::testing::PrintToString(journal);
        EXPECT_EQ(DirectoryEntries(ArcDir()), Lines{});
        EXPECT_EQ(DirectoryEntries(TempDir()), Lines{});
    }
}

} // namespace
} // namespace vexa::testing
