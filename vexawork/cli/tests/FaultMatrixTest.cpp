// The fault matrix of the readout, through the real program: the built
// vexacli readout --yes against vexasim, one row per phase and ending. Each
// row checks the exit code and the message, that the Vexa deleted only
// loggers whose files were on disk, that those files are byte for byte the
// ones of an undisturbed readout, that no file of a logger that stays is
// left, and that a second run against a healthy Vexa reads what is left
// without duplicates (beyond the window of a deletion the Vexa did not
// confirm).
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "vexa/common/SystemError.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <regex>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

// Three loggers: a Kyto-10, a Kyto-20 with two archives, a Kyto-10.
const std::vector<std::string> kDevices = {"4711", "4712", "4713"};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Kyto10Json(const std::string& device, const std::string& timeReadout) {
    return R"j({"class": "KYTO10", "values": [1, 2, 255, 256, 65535], "values_per_telegram": 2, "data": {
      "DEVSWVERSION": "0210", "DATE-READOUT": "150324", "ADJ_COUNTER-CUR": "00123456",
      "TOT_COUNTER-CUR": "00234567", "STATEREGISTER": "00", "CPVALUE-CUR": "02", "INTERVAL-CUR": "60",
      "CUSTOMER-CUR": "000000004711", "COUNTER-CUR": "000000987654", "READER": "M<ller",
      "MECH_COUNTER-LAST": "00120000", "ADJ_COUNTER-BOM": "00110000", "MECH_COUNTER-CUR": "000000123456",
      "TIME_MECH_COUNTER": "080000", "CUSTOMER-OLD": "000000004711", "COUNTER-OLD": "000000987000",
      "DEVICE-OLD": "000012345678", "CPVALUE-OLD": "02", "INTERVAL-OLD": "60", "ADJ_COUNTER-OLD": "00100000",
      "ENTRYCODE": "00001234", "DAYMAX-VAL-CURMTH": "001234", "DAYMAX-DATE-CURMTH": "240312",
      "DAYMAX-TIME-CURMTH": "060000", "INTMAX-VAL-CURMTH": "0123", "INTMAX-DATE-CURMTH": "240311",
      "INTMAX-TIME-CURMTH": "070000", "DAYMAX-VAL-LASTMTH": "001500", "DAYMAX-DATE-LASTMTH": "240215",
      "DAYMAX-TIME-LASTMTH": "060000", "DAYCONSUMP-LAST": "000987", "INTMAX-VAL-LASTMTH": "0150",
      "INTMAX-DATE-LASTMTH": "240214", "INTMAX-TIME-LASTMTH": "080000", "INTCONSUMP-LAST": "0042",
      "SWITCH_TO_HT": "0600", "SWITCH_TO_NT": "2200", "COUNTCPVAL-CUR": "00000100",
      "CALCFACTOR-CUR": "123456780002", "VALUE_ID": "01", "ALARM-LIMIT": "00005000", "CHANNEL": "01",
      "CONFIGURATION": "000000000001", "DAYBEGIN": "0600", "DIMENSION-CUR": "m3", "DEVICE-CUR": )j" +
           Quoted("00000000" + device) + ", \"TIME-READOUT\": " + Quoted(timeReadout) + "}}";
}

std::string Kyto20ArchiveJson(int number, const std::string& stamp) {
    const std::string n = std::to_string(number);
    return "{\"info\": [" + Quoted(n + ":A01.0(" + n + ")") + ", " + Quoted(n + ":A32.0(3)") + ", " +
           Quoted(n + ":A02.0(2)") + "], " +
           R"j("columns": "(Nr)(Zeit)(Stand)(Status)", "units": "()()(m3)()",
      "formats": "(0)(19)(2)(0)", "types": "(4)(10)(4)(3)", "records": [[1, )j" +
           Quoted(stamp) + ", 12345, 7], [2, " + Quoted(stamp) + ", 12346, 0]]}";
}

std::string Kyto20Json() {
    return R"j({"class": "KYTO20", "data_sets": ["1:180.0(4712)", "1:181.0(KYTO20)", "1:182.0(2.14)"],
      "end_status": 5, "archives": [)j" +
           Kyto20ArchiveJson(1, "2024-03-15 12:30:45") + ", " + Kyto20ArchiveJson(2, "2024-03-16 08:00:00") +
           "]}";
}

// The Vexa holding the loggers from `first` on; `badTime` spoils the
// readout time of the last logger (a storing error).
std::string ScenarioJson(std::size_t first, bool badTime = false) {
    const std::vector<std::string> loggers = {Kyto10Json("4711", "093012"), Kyto20Json(),
                                              Kyto10Json("4713", badTime ? "" : "101500")};
    std::string text = R"j({"vexa": {"VEXASERIALNO": "000000012345", "VEXAREADER": "TOUR 7      ",
      "VEXAZUTCODE": "00001234", "VEXADATE": "241299", "VEXATIME": "235959", "VEXASWVERSION": "1.23",
      "VEXARIGHTS": 1, "VEXAIOSIGN": "1F", "NUMBER6": "000042", "clock": "fixed"},
      "delete_delay_ms": 0, "loggers": [)j";
    for (std::size_t i = first; i < loggers.size(); ++i)
        text += (i > first ? ", " : "") + loggers[i];
    return text + "]}";
}

// The contents of each logger's files; a temp file without the moment it
// was made (its first field).
using DeviceFiles = std::map<std::string, std::vector<std::string>>;

std::string Comparable(const std::string& content) {
    static const std::regex created("^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4},[0-9]{2}:[0-9]{2}:[0-9]{2},");
    return std::regex_replace(content, created, "", std::regex_constants::format_first_only);
}

// The files of a readout directory pair, by the device that the program's
// "gespeichert in" messages name for them.
class Output {
public:
    // The directories of the settings, made by WritePaths.
    explicit Output(const SettingsTree& config) : arc_(config.ArcPath()), temp_(config.TempPath()) {}
    std::string Arc() const { return arc_; }
    std::string Temp() const { return temp_; }

    void Learn(const std::string& out) {
        static const std::regex stored("Ausgelesenes Gerät: ([0-9]+)[^\\n]* gespeichert in '([^']+)'");
        for (std::sregex_iterator it(out.begin(), out.end(), stored), end; it != end; ++it)
            owners_[(*it)[2]] = (*it)[1];
    }
    // Every entry on disk (hidden parts included); files without a known
    // owner land under "?".
    DeviceFiles Files() const {
        DeviceFiles files;
        for (const std::string& dir : {Arc(), Temp()}) {
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                const std::string path = entry.path().string();
                const auto owner = owners_.find(path);
                files[owner == owners_.end() ? "?" : owner->second].push_back(Comparable(ReadFile(path)));
            }
        }
        for (auto& [device, contents] : files)
            std::sort(contents.begin(), contents.end());
        return files;
    }

private:
    std::string arc_;
    std::string temp_;
    std::map<std::string, std::string> owners_;
};

struct FaultRow {
    const char* Name;
    std::vector<std::string> SimOptions;
    int ExitCode;
    std::string Message; // in the closing box; {EIO} stands for the system's text
    std::size_t Deleted; // loggers the Vexa deleted, front to back
    bool Window = false; // the next logger's files stay: its deletion was asked for but not confirmed
    const char* SignalAt = nullptr; // Ctrl-C when the journal shows this line
    bool BadStoring = false;
    std::size_t Kyto20Archives = 2; // archive files of 4712 once it is deleted
    bool DeviceDataFile = false;    // 4712's device data kept beside the run log
    const char* RunLog = nullptr;   // a text the run log holds
};

void PrintTo(const FaultRow& row, std::ostream* os) {
    *os << row.Name;
}

std::string Expand(std::string text) {
    const std::string token = "{EIO}";
    if (const auto pos = text.find(token); pos != std::string::npos)
        text.replace(pos, token.size(), SystemErrorText(EIO));
    return text;
}

const std::string kLost = "Verbindung zum Vexa unterbrochen: {EIO}";
const std::string kStays = "; das Gerät bleibt im Vexa";

std::string Status(int digit, const std::string& where) {
    return "Das Vexa meldet Status E" + std::to_string(digit) + where;
}

std::vector<FaultRow> Rows() {
    std::vector<FaultRow> rows = {
        // Hang-up (a pulled USB adapter) in every phase.
        {"HangUpDeviceData", {"--hang-up", "3:A"}, 1, kLost + " beim Lesen der Gerätedaten", 2},
        {"HangUpArchiveInfo",
         {"--hang-up", "2:L2"},
         1,
         kLost + " beim Lesen der Archivinformationen von Gerät 4712" + kStays,
         1},
        {"HangUpKyto10Records",
         {"--hang-up", "1:B@2"},
         1,
         kLost + " beim Lesen von Archiv 1 von Gerät 4711" + kStays,
         0},
        {"HangUpKyto20Records",
         {"--hang-up", "2:M1@2"},
         1,
         kLost + " beim Lesen von Archiv 1 von Gerät 4712" + kStays,
         1},
        {"HangUpBetweenLoggers", {"--hang-up", "1:between"}, 1, kLost + " beim Lesen der Gerätedaten", 1},
        {"HangUpBeforeDeletion",
         {"--hang-up", "2:delete"},
         1,
         kLost + " beim Löschen von Gerät 4712. Seine Dateien sind gespeichert: ",
         1,
         true},
        {"HangUpAfterDeletion",
         {"--hang-up", "2:deleted"},
         1,
         kLost + " beim Löschen von Gerät 4712. Seine Dateien sind gespeichert: ",
         2},
        // Silence and the checksum storm.
        {"SilenceInsteadOfRecords",
         {"--no-echo", "M"},
         1,
         "Timeout beim Lesen von Archiv 1 von Gerät 4712" + kStays,
         1},
        // D, A, I, then the second record of the Kyto-10 and its three repeats.
        {"ChecksumStorm",
         {"--bad-checksum", "5x4"},
         1,
         "Fehler in Prüfsumme beim Lesen von Archiv 1 von Gerät 4711" + kStays,
         0},
        // Status answers at the end of other answers.
        {"E3InsteadOfDeviceBlock", {"--status", "3:A=3"}, 1, Status(3, " beim Lesen der Gerätedaten"), 2},
        // E0 stands in for the block's data: the message says so.
        {"E0InsteadOfDeviceBlock",
         {"--status", "3:A=0"},
         1,
         "Fehler: ''E0' ist kein gültiger Integerwert (Wert DEVICE-CUR in den Gerätedaten eines Kyto-10: das "
         "Vexa hat die Statusantwort E0 statt der Daten gesandt)' beim Lesen der Gerätedaten",
         2},
        {"E2EndingDeviceList",
         {"--status", "2:K=2"},
         1,
         Status(2, " beim Lesen der Gerätedaten von Gerät 4712") + kStays,
         1},
        {"E1EndingArchiveInfo",
         {"--status", "2:L1=1"},
         1,
         Status(1, " beim Lesen der Archivinformationen von Gerät 4712") + kStays,
         1},
        {"E1EndingKyto10Records",
         {"--status", "1:B=1"},
         1,
         Status(1, " beim Lesen von Archiv 1 von Gerät 4711") + kStays,
         0},
        {"E5EndingKyto10Records", {"--status", "1:B=5"}, 0, "3 Gerät(e) ausgelesen", 3},
        {"E4EndingKyto10Records", {"--status", "3:B=4"}, 0, "3 Gerät(e) ausgelesen", 3},
        // Ctrl-C while the first logger is deleted, and during a transfer.
        {"CancelDuringDeletion",
         {"--delete-delay", "1500"},
         2,
         "Abbruch durch den Anwender; 1 Gerät(e) ausgelesen",
         1,
         false,
         "LETTER C"},
        {"CancelDuringRecords",
         {"--throttle", "--baud", "1200"},
         2,
         "Abbruch durch den Anwender; 1 Gerät(e) ausgelesen",
         1,
         false,
         "LETTER M"},
        // Ctrl-C while the Vexa is silent: the idle function ends the wait
        // at once, and the run ends as cancelled, not with a time-out.
        {"CancelWhileSilentAtDeviceBlock",
         {"--silence-at", "1:A"},
         2,
         "Abbruch durch den Anwender; 0 Gerät(e) ausgelesen",
         0,
         false,
         "SILENT"},
        {"CancelWhileSilentInDeviceList",
         {"--silence-at", "2:K@2"},
         2,
         "Abbruch durch den Anwender; 1 Gerät(e) ausgelesen",
         1,
         false,
         "SILENT"},
        {"CancelWhileSilentInArchiveInfo",
         {"--silence-at", "2:L2@2"},
         2,
         "Abbruch durch den Anwender; 1 Gerät(e) ausgelesen",
         1,
         false,
         "SILENT"},
        {"CancelWhileSilentInKyto20Records",
         {"--silence-at", "2:M1@2"},
         2,
         "Abbruch durch den Anwender; 1 Gerät(e) ausgelesen",
         1,
         false,
         "SILENT"},
        {"CancelWhileSilentInKyto10Records",
         {"--silence-at", "3:B@2"},
         2,
         "Abbruch durch den Anwender; 2 Gerät(e) ausgelesen",
         2,
         false,
         "SILENT"},
        // The wait for the Vexa's deletion is not cut short: a Vexa that
        // never answers ends it as an unconfirmed deletion, and the logger's
        // files stay on disk.
        {"CancelWhileTheDeletionIsUnanswered",
         {"--silence-at", "2:delete"},
         1,
         "Fehlende Telegrammbestätigung beim Löschen von Gerät 4712. Seine Dateien sind gespeichert: ",
         1,
         true,
         "LETTER N"},
        {"StoringError",
         {},
         1,
         "Fehler: ''' ist kein gültiger Integerwert (Feld TIME-READOUT)' beim Speichern von Gerät 4713" +
             kStays,
         2,
         false,
         nullptr,
         true},
        // The Vexa keeps the logger and sends no "+".
        {"DeletionNotConfirmed",
         {"--unconfirmed-delete", "2"},
         1,
         "Fehlende Telegrammbestätigung beim Löschen von Gerät 4712. Seine Dateien sind gespeichert: ",
         1,
         true},
    };
    // Silence and hang-ups inside the Kyto-20 list "K": only a list that
    // never began means that no logger is left.
    rows.push_back({"SilenceInsideDeviceList",
                    {"--silence-at", "2:K@2"},
                    1,
                    "Timeout beim Lesen der Gerätedaten von Gerät 4712" + kStays,
                    1});
    FaultRow silentK{"NoAnswerToDeviceList", {"--silence-at", "2:K"}, 0, "1 Gerät(e) ausgelesen", 1};
    silentK.RunLog = "Das Vexa hat die Anfrage nach Kyto-20-Gerätedaten (\"K\") nicht beantwortet";
    rows.push_back(silentK);
    rows.push_back({"HangUpAtDeviceList", {"--hang-up", "2:K"}, 1, kLost + " beim Lesen der Gerätedaten", 1});
    rows.push_back({"HangUpInsideDeviceList",
                    {"--hang-up", "2:K@2"},
                    1,
                    kLost + " beim Lesen der Gerätedaten von Gerät 4712" + kStays,
                    1});
    rows.push_back({"E1EndingDeviceList",
                    {"--status", "2:K=1"},
                    1,
                    Status(1, " beim Lesen der Gerätedaten von Gerät 4712") + kStays,
                    1});
    // An E1 to "I" after the "A" block: a record that has begun, no empty Vexa.
    rows.push_back({"E1ToIAfterTheABlock",
                    {"--status", "1:I=1"},
                    1,
                    Status(1, " beim Lesen der Gerätedaten von Gerät 4711") + kStays,
                    0});
    // E5 ends the Kyto-20 where it stands: after its first archive, or
    // before any (its device data then kept beside the run log).
    FaultRow e5Records{"E5EndingFirstArchive", {"--status", "2:M1=5"}, 0, "3 Gerät(e) ausgelesen", 3};
    e5Records.Kyto20Archives = 1;
    rows.push_back(e5Records);
    FaultRow e5Info{"E5EndingFirstArchiveInformation", {"--status", "2:L1=5"}, 0, "3 Gerät(e) ausgelesen", 3};
    e5Info.Kyto20Archives = 0;
    e5Info.DeviceDataFile = true;
    rows.push_back(e5Info);
    // Every status digit ending the Kyto-20's last archive: E4 stores it all
    // the same, E5 finishes the logger, the others end the run.
    for (int digit = 1; digit <= 9; ++digit) {
        const bool goesOn = digit == 4 || digit == 5;
        rows.push_back({nullptr,
                        {"--status", "2:M2=" + std::to_string(digit)},
                        goesOn ? 0 : 1,
                        goesOn ? "3 Gerät(e) ausgelesen"
                               : Status(digit, " beim Lesen von Archiv 2 von Gerät 4712") + kStays,
                        goesOn ? 3u : 1u});
    }
    return rows;
}

std::string RowName(const FaultRow& row, std::size_t index) {
    if (row.Name != nullptr) return row.Name;
    return "E" + row.SimOptions[1].substr(row.SimOptions[1].size() - 1) + "EndingLastArchive" +
           std::to_string(index);
}

class FaultMatrix : public ::testing::TestWithParam<FaultRow> {
protected:
    // The files of an undisturbed readout, once for all rows.
    static void SetUpTestSuite() {
        SettingsTree config;
        config.WritePaths();
        Output output(config);
        SimulatorProcess sim(ScenarioText{ScenarioJson(0)});
        const ProcessResult result = RunProgram("vexacli", {"readout", "--yes", "--port", sim.LinkPath()},
                                                config.ProgramEnvironment());
        ASSERT_EQ(result.ExitCode, 0) << result.Out << result.Err;
        output.Learn(result.Out);
        golden_ = new DeviceFiles(output.Files());
    }
    static void TearDownTestSuite() {
        delete golden_;
        golden_ = nullptr;
    }

    // Runs the readout; a row with SignalAt sends Ctrl-C on that journal line.
    ProcessResult Readout(const SimulatorProcess& sim, const SettingsTree& config, const char* signalAt) {
        ChildProcess cli("vexacli", {"readout", "--yes", "--port", sim.LinkPath()},
                         config.ProgramEnvironment());
        if (signalAt != nullptr) {
            sim.WaitForJournal(signalAt);
            EXPECT_TRUE(cli.SendSignal(SIGINT));
        }
        return cli.Finish();
    }

    // The undisturbed readout's files of the loggers from..to; the Kyto-20
    // 4712 with its first kyto20Archives archives only.
    DeviceFiles Golden(std::size_t from, std::size_t to, std::size_t kyto20Archives = 2) const {
        DeviceFiles files;
        for (std::size_t i = from; i < to; ++i) {
            std::vector<std::string> contents = golden_->at(kDevices[i]);
            std::erase_if(contents, [&](const std::string& content) {
                for (std::size_t archive = kyto20Archives + 1; archive <= 2; ++archive)
                    if (content.find("\tEreignisarchiv " + std::to_string(archive) + "\t") !=
                        std::string::npos)
                        return true;
                return false;
            });
            if (!contents.empty()) files[kDevices[i]] = contents;
        }
        return files;
    }

    static DeviceFiles* golden_;
};

// Every run log of the run's day(s), one after the other.
std::string RunLogText(const SettingsTree& config) {
    std::string text;
    for (const std::string& name : FilesIn(config.LogPath()))
        if (name.size() > 4 && name.substr(name.size() - 4) == ".LOG")
            text += ReadFile(config.LogPath() + "/" + name);
    return text;
}

// A Kyto-20 whose end came before its archives: its device data beside the
// run log, named in the messages; otherwise no such file.
void ExpectDeviceDataFile(const SettingsTree& config, const std::string& out, bool expected) {
    std::vector<std::string> kept;
    for (const std::string& name : FilesIn(config.LogPath()))
        if (name.rfind("Geraetedaten_", 0) == 0) kept.push_back(config.LogPath() + "/" + name);
    if (!expected) {
        EXPECT_EQ(kept, std::vector<std::string>{});
        return;
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(out.find("Ausgelesenes Gerät: 4712, Gerätedaten ohne Archiv gespeichert in '" + kept[0] + "'"),
              std::string::npos)
        << out;
    const std::string content = ReadFile(kept[0]);
    EXPECT_NE(content.find("DEVCLASS=KYTO20\r\n1:180.0(4712)\r\n1:181.0(KYTO20)\r\n"), std::string::npos)
        << content;
    EXPECT_NE(content.find("1:A01.0(1)"), std::string::npos) << content;
}

DeviceFiles* FaultMatrix::golden_ = nullptr;

TEST_P(FaultMatrix, DeletesOnlyWhatIsStoredAndSaysWhy) {
    const FaultRow& row = GetParam();
    ASSERT_NE(golden_, nullptr);
    ASSERT_EQ(golden_->size(), kDevices.size());
    SettingsTree config;
    config.WritePaths();
    Output output(config);

    std::size_t deleted = 0;
    {
        SimulatorProcess sim(ScenarioText{ScenarioJson(0, row.BadStoring)}, row.SimOptions);
        const ProcessResult result = Readout(sim, config, row.SignalAt);
        output.Learn(result.Out);
        EXPECT_EQ(result.ExitCode, row.ExitCode) << result.Out << result.Err;
        const std::string message = "Auslesen Vexa: " + Expand(row.Message);
        EXPECT_NE((result.Out + result.Err).find(message), std::string::npos) << message << "\n"
                                                                              << result.Out << result.Err;

        const std::vector<std::string> journal = sim.Journal();
        deleted = CountLines(journal, "DELETE ");
        EXPECT_EQ(deleted, row.Deleted) << ::testing::PrintToString(journal);
        // Exactly the deleted loggers' files, byte for byte; a logger that
        // stays has none (except in the unconfirmed window).
        const std::size_t withFiles = std::min(deleted + (row.Window ? 1 : 0), kDevices.size());
        EXPECT_EQ(output.Files(), Golden(0, withFiles, row.Kyto20Archives));
        ExpectDeviceDataFile(config, result.Out, row.DeviceDataFile);
        if (row.RunLog != nullptr) {
            const std::string log = RunLogText(config);
            EXPECT_NE(log.find(row.RunLog), std::string::npos) << log;
        }
    }

    // A healthy Vexa with what is left.
    SimulatorProcess healthy(ScenarioText{ScenarioJson(deleted)});
    const ProcessResult second = Readout(healthy, config, nullptr);
    output.Learn(second.Out);
    EXPECT_EQ(second.ExitCode, 0) << second.Out << second.Err;
    EXPECT_NE(second.Out.find(std::to_string(kDevices.size() - deleted) + " Gerät(e) ausgelesen"),
              std::string::npos)
        << second.Out;
    DeviceFiles expected = Golden(0, kDevices.size(), deleted > 1 ? row.Kyto20Archives : 2);
    if (row.Window) {
        // Read twice: the files of the first run stay beside the new ones.
        std::vector<std::string>& twice = expected[kDevices[deleted]];
        const std::vector<std::string> once = twice;
        twice.insert(twice.end(), once.begin(), once.end());
        std::sort(twice.begin(), twice.end());
    }
    EXPECT_EQ(output.Files(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultMatrix, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<FaultRow>& param) {
                             return RowName(param.param, param.index);
                         });

} // namespace
} // namespace vexa::cli::testing
