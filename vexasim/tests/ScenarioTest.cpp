// Scenario reading, record encoding, telegram layout and the command line.
#include "Scenario.hpp"

#include "RecordEncoding.hpp"
#include "ScenarioLocation.hpp"
#include "SimulatorProcess.hpp"
#include "Telegram.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vexasim {
namespace {

using namespace vexa::testsupport;

// The frame is one length byte, the data, '%' (0x25), the checksum as two bytes with the high one
// first, then CR LF. The checksum is the plain sum of the data bytes: for "abc" 97 + 98 + 99 = 294
// = 0x0126. The length byte and the separator are not summed.
TEST(Telegram, CarriesLengthDataSeparatorChecksumAndLineEnd) {
    const std::vector<uint8_t> abc{'a', 'b', 'c'};
    EXPECT_EQ(BuildTelegram(abc), (Bytes{0x03, 0x61, 0x62, 0x63, 0x25, 0x01, 0x26, 0x0D, 0x0A}));
    // A telegram without data keeps the whole frame, with length 0 and sum 0.
    EXPECT_EQ(BuildTelegram({}), (Bytes{0x00, 0x25, 0x00, 0x00, 0x0D, 0x0A}));
    // This is the largest sum a one-byte length allows: 255 * 255 = 65025 = 0xFE01. It still fits
    // 16 bits, so the checksum does not wrap.
    EXPECT_EQ(TelegramChecksum(std::vector<uint8_t>(255, 0xFF)), 0xFE01);
    // Index 6 is the low checksum byte, after the length, three data bytes, '%' and the high byte.
    // The second argument raises the sum by one, from 0x26 to 0x27.
    EXPECT_EQ(BuildTelegram(abc, true)[6], 0x27);
}

// One value of a record field and the bytes it must become. Name ends up in the test's name, so it
// must be unique in the suite and hold only letters, digits or underscores.
struct FieldCase {
    const char* Name;
    int32_t Type;
    nlohmann::json Value;
    Bytes Expected;
};

class FieldEncoding : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldEncoding, GivesTheBytesTheRecordDecoderReadsBack) {
    Bytes out;
    EncodeField(GetParam().Type, GetParam().Value, out);
    EXPECT_EQ(out, GetParam().Expected);
}

// Numbers go out high byte first in two's complement: 12345 is 00 00 30 39. Type 9 is a four-byte
// whole part, rounded down, plus two bytes of ten-thousandths: 12345.5 ends in 5000 = 0x1388, and
// -1.25 is stored as -2 + 0.75, hence FF FF FF FE and 7500 = 0x1D4C. The time stamp packs two
// decimal digits into each byte and ends in a zero byte. The three characters of "AB[" gain one
// trailing space, and the "hex:" prefix gives raw bytes.
INSTANTIATE_TEST_SUITE_P(
    Types, FieldEncoding,
    ::testing::Values(
        FieldCase{"Unsigned4", 4, 12345, {0x00, 0x00, 0x30, 0x39}}, FieldCase{"Signed1", 5, -1, {0xFF}},
        FieldCase{"Signed2", 6, -32768, {0x80, 0x00}},
        FieldCase{"Fixed", 9, 12345.5, {0x00, 0x00, 0x30, 0x39, 0x13, 0x88}},
        FieldCase{"FixedNegative", 9, -1.25, {0xFF, 0xFF, 0xFF, 0xFE, 0x1D, 0x4C}},
        FieldCase{"TimeStamp", 10, "2024-03-15 12:30:45", {0x20, 0x24, 0x03, 0x15, 0x12, 0x30, 0x45, 0x00}},
        FieldCase{"Text", 14, "AB[", {'A', 'B', '[', ' '}}, FieldCase{"Hex", 3, "hex:7477", {0x74, 0x77}},
        FieldCase{"NoBytes", 0, nullptr, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// A scenario that must be refused. Json is the whole text handed to the parser, so a case needs
// only the part that is wrong.
struct BadScenario {
    const char* Name;
    const char* Json;
    const char* Message; // part of the error
};

class ScenarioErrors : public ::testing::TestWithParam<BadScenario> {};

// Each message must lead the scenario's writer to the faulty spot, so the test looks for the path
// or key in the text and not just for an exception.
TEST_P(ScenarioErrors, NameThePlaceOfTheFault) {
    try {
        ParseScenario(GetParam().Json, "test.json");
        // FAIL records the failure and returns from the test. An exception of a type other than
        // std::runtime_error is not caught below, and the framework then reports it as a failure.
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Message), std::string::npos) << e.what();
    }
}

// Paths in the messages count array items from 0, but fields of a record from 1: in [[1, 256]] the
// value 256 is "records[0] field 2", as it does not fit type 2. "(4)(3)" holds two types against
// the single format "(0)", and "123456789" is nine characters for a field of 8. EightBitText is an
// ordinary literal because a raw string would leave the \x escapes as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioErrors,
    ::testing::Values(
        BadScenario{"NotJson", "{", "not valid JSON"},
        BadScenario{"UnknownKey", R"J({"vexas": {}})J", "unknown key \"vexas\""},
        BadScenario{"EightBitText", "{\"vexa\": {\"VEXAREADER\": \"M\xC3\xBCller\"}}", "vexa.VEXAREADER"},
        BadScenario{"FieldTooLong", R"J({"vexa": {"VEXAZUTCODE": "123456789"}})J",
                    "longer than the field's 8"},
        BadScenario{"UnknownField", R"J({"loggers": [{"class": "KYTO10", "data": {"NOPE": "1"}}]})J",
                    "loggers[0].data: \"NOPE\""},
        BadScenario{"UnknownClass", R"J({"loggers": [{"class": "KYTO30"}]})J", "loggers[0]: \"class\""},
        BadScenario{"ValueTooLarge", R"J({"loggers": [{"class": "KYTO10", "values": [70000]}]})J",
                    "loggers[0].values[0]"},
        BadScenario{"TypesFormatsDiffer",
                    R"J({"loggers": [{"class": "KYTO20", "archives": [{"columns": "", "units": "",
                        "formats": "(0)", "types": "(4)(3)"}]}]})J",
                    "same number of items"},
        BadScenario{"TypeOutOfRange",
                    R"J({"loggers": [{"class": "KYTO20", "archives": [{"columns": "", "units": "",
                        "formats": "(0)", "types": "(40)"}]}]})J",
                    "field type 40"},
        BadScenario{"RecordValueDoesNotFit",
                    R"J({"loggers": [{"class": "KYTO20", "archives": [{"columns": "", "units": "",
                        "formats": "(0)(0)", "types": "(4)(2)", "records": [[1, 256]]}]}]})J",
                    "records[0] field 2 (type 2)"},
        BadScenario{"BadTrigger", R"J({"faults": {"bad_checksum": "0x2"}})J", "faults.bad_checksum"},
        BadScenario{"BadHangUpPoint", R"J({"faults": {"hang_up": "1:Q"}})J", "faults.hang_up"},
        BadScenario{"BlockStatusOfNoBlock",
                    R"J({"loggers": [{"class": "KYTO10", "block_status": {"B": 3}}]})J",
                    "block_status: unknown key \"B\""},
        BadScenario{"InfoStatusAboveNine",
                    R"J({"loggers": [{"class": "KYTO20", "archives": [{"columns": "", "units": "",
                        "formats": "(0)", "types": "(4)", "info_status": 10}]}]})J",
                    "archives[0].info_status"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Statuses come from two places: the scenario sets them per logger or archive, and overrides are
// applied to the parsed result afterwards. The order matters, because an override replaces what
// parsing stored.
TEST(Scenario, StatusAnswersStandInTheLoggersAndTheCommandLineWins) {
    Scenario scenario = ParseScenario(R"J({"loggers": [
        {"class": "KYTO10", "block_status": {"I": 4}, "end_status": 5},
        {"class": "KYTO20", "data_sets_status": 2, "end_status": 6, "archives": [
            {"columns": "", "units": "", "formats": "(0)", "types": "(4)", "info_status": 3, "end_status": 4}]}]})J",
                                      "test.json");
    // Overrides count loggers from 1, so "1:I=7" changes Loggers[0] from 4 to 7 and "2:L=1"
    // changes the archive's info status in Loggers[1] from 3 to 1. The other statuses must keep
    // their scenario values.
    ApplyStatusOverrides(
        scenario, {ParseStatusOverride("1:I=7", "--status"), ParseStatusOverride("2:L=1", "--status")});
    // std::get throws if the logger holds the other kind, so these two lines also check that
    // "class" picked the right one.
    const auto& kyto10 = std::get<Kyto10Logger>(scenario.Loggers[0].Kind);
    const auto& kyto20 = std::get<Kyto20Logger>(scenario.Loggers[1].Kind);
    EXPECT_EQ(kyto10.BlockStatus.at('I'), 7);
    // A letter the scenario does not mention has no entry at all. It must not turn up as a stored
    // zero.
    EXPECT_EQ(kyto10.BlockStatus.count('A'), 0u);
    EXPECT_EQ(kyto10.EndStatus, 5);
    EXPECT_EQ(kyto20.DataSetsStatus, 2);
    EXPECT_EQ(kyto20.EndStatus, 6);
    EXPECT_EQ(kyto20.Archives[0].InfoStatus, 1);
    EXPECT_EQ(kyto20.Archives[0].EndStatus, 4);
}

// The names come from the folder itself, so a scenario added there is tested without a change
// here. The order of directory entries is unspecified, so callers must not rely on it.
std::vector<std::string> ShippedScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScenarioPath("")))
        if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    return names;
}

// The help text is fetched once and searched for each file, which ties the list in the help to
// what the folder holds.
TEST(Scenario, ShippedScenariosAreAcceptedAndNamedInTheHelp) {
    const ProcessResult help = RunProgram("vexasim", {"--help"});
    for (const std::string& name : ShippedScenarioNames()) {
        EXPECT_NO_THROW(LoadScenarioFile(ScenarioPath(name))) << name;
        // The two spaces before and the one after make the whole name match, so "demo.json" is not
        // found inside a longer file name.
        EXPECT_NE(help.Out.find("  " + name + " "), std::string::npos) << name;
    }
}

TEST(Scenario, ABareNameIsFoundInTheFolderOfShippedScenarios) {
    // demo.json lies in both folders and small.json only in the far one. The first shows which
    // folder wins, the second that the search goes on past a folder without the file.
    TempDir near;
    TempDir far;
    { std::ofstream(near.File("demo.json")) << "{}"; }
    { std::ofstream(far.File("demo.json")) << "{}"; }
    { std::ofstream(far.File("small.json")) << "{}"; }
    // The order of this list is the order of the search.
    const std::vector<std::string> folders{near.Path(), far.Path()};
    struct Case {
        std::string Given;
        std::string Found;
    };
    // A name with a directory part skips the search: "./small.json" comes back unchanged although
    // neither folder is consulted for it.
    const Case cases[] = {
        {"demo.json", near.File("demo.json")}, // the nearest folder first
        {"small", far.File("small.json")},     // ".json" may be left out
        {"./small.json", "./small.json"},      // a path is taken as it stands
        {far.File("demo.json"), far.File("demo.json")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocateScenario(c.Given, folders), c.Found) << c.Given;
    try {
        LocateScenario("nowhere.json", folders);
        ADD_FAILURE() << "a name found nowhere";
    } catch (const std::runtime_error& e) {
        // The error must name the last folder of the list, so the user can see where the search
        // looked.
        EXPECT_NE(std::string(e.what()).find(far.Path()), std::string::npos) << e.what();
    }
}

TEST(CommandLine, FindsAShippedScenarioByItsBareName) {
    // It runs in a directory of its own: "small" can only come from the
    // folder beside the built program, as it comes from the one beside the
    // installed program.
    SimulatorProcess sim("small"); // throws without the READY line
    // symlink_status looks at the link itself and does not follow it, so the check asks only
    // whether the simulator made the link.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(sim.LinkPath())));
    const ProcessResult missing = RunProgram("vexasim", {"--scenario", "nowhere", "--link", "/tmp/x"});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_NE(missing.Err.find("share/vexawork/scenarios"), std::string::npos) << missing.Err;
}

// Guards the content of the demo: two of its four loggers must be Kyto-20, which leaves two of the
// other kind, and its archives must hold enough records for a longer readout.
TEST(Scenario, DemoHoldsTwoLoggersOfEachKind) {
    const Scenario demo = LoadScenarioFile(ScenarioPath("demo.json"));
    int kyto20 = 0;
    size_t records = 0;
    for (const Logger& logger : demo.Loggers) {
        kyto20 += logger.IsKyto20() ? 1 : 0;
        // get_if gives null for a logger of the other kind, so only Kyto-20 archives add to the
        // count.
        if (const auto* k20 = std::get_if<Kyto20Logger>(&logger.Kind))
            for (const Kyto20Archive& archive : k20->Archives)
                records += archive.Records.size();
    }
    EXPECT_EQ(demo.Loggers.size(), 4u);
    EXPECT_EQ(kyto20, 2);
    // A lower bound, so records can be added to the demo without touching this test.
    EXPECT_GE(records, 200u);
}

// The list is kept by hand: a new option, journal word or scenario key is checked only once it is
// added here. The quoted entries look for the JSON keys with their quotation marks, so the bare
// word in running text is not enough.
TEST(CommandLine, HelpDocumentsTheScenarioAndEveryFault) {
    const ProcessResult run = RunProgram("vexasim", {"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option : {"--scenario",
                               "--link",
                               "--journal",
                               "--throttle",
                               "--baud",
                               "--bad-checksum",
                               "--silence-after",
                               "--wrong-echo",
                               "--no-echo",
                               "--no-ack",
                               "--unconfirmed-delete",
                               "--delete-delay",
                               "--download-delay",
                               "--hang-up",
                               "--replug-after",
                               "--status",
                               "--silence-at",
                               "--storm-at",
                               "HANGUP",
                               "REPLUGGED",
                               "\"loggers\"",
                               "\"archives\"",
                               "\"block_status\"",
                               "\"data_sets_status\"",
                               "\"info_status\""})
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
}

// The two failures have different exit statuses: 2 for a command line that is wrong in itself, 1
// for a correct one whose scenario cannot be loaded. The error text names the culprit in both
// cases.
TEST(CommandLine, RefusesWhatItCannotServe) {
    const ProcessResult unknown =
        RunProgram("vexasim", {"--scenario", "x.json", "--link", "/tmp/x", "--bogus"});
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_NE(unknown.Err.find("--bogus"), std::string::npos);
    const ProcessResult missing =
        RunProgram("vexasim", {"--scenario", "/nonexistent/x.json", "--link", "/tmp/x"});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_NE(missing.Err.find("/nonexistent/x.json"), std::string::npos);
}

// An ordinary file at the link's path must make the start fail, with the file's content left as it
// was. Checking the exit status alone would miss a file overwritten before the program gave up.
TEST(CommandLine, NeverReplacesAFileThatIsNotALink) {
    TempDir dir;
    const std::string occupied = dir.Path() + "/port";
    { std::ofstream(occupied) << "keep"; }
    const ProcessResult run =
        RunProgram("vexasim", {"--scenario", ScenarioPath("small.json"), "--link", occupied});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(ReadFile(occupied), "keep");
}

} // namespace
} // namespace vexasim
