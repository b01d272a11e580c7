// An English user sees the readout in English: the real English language
// module (vexawork.ENU) is installed as the program does it, the readout runs
// against vexasim, and every text it shows must be English with its values
// and free of German. The same for the errors of the units whose messages
// the readout passes on.
#include "archive/ArchivDef.hpp"
#include "archive/ArchiveFile.hpp"
#include "devicedata/ArchiveInfo.hpp"
#include "devicedata/DeviceIdentity.hpp"
#include "EnglishCatalogue.hpp"
#include "files/OutputFile.hpp"
#include "GermanText.hpp"
#include "hexstream/HexLineStream.hpp"
#include "ReadoutFixture.hpp"
#include "records/HexToText.hpp"
#include "runlog/RunLog.hpp"
#include "stream/MemoryStream.hpp"
#include "tempfile/DeviceTempFile.hpp"
#include "tempfile/TempFileData.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>

namespace vexa::testing {
namespace {

using testsupport::GermanWordsIn;
using testsupport::LinesWithGerman;

constexpr const char* kCaption = "Reading out the Vexa";

// Each value other than None selects one change that Prepare makes to the program directory or the
// file writer before the readout starts. Adding a value needs a matching case there, because the
// switch has no default and would silently do nothing.
enum class RunSetup { None, DebugMarker, NoDefinitions, BadDefinitions, DiskFull };

// Expected texts name the run's directories as {prog}, {arc} and {temp};
// an archive file's generated name is N.AGR.
struct EnglishRun {
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* Name;
    const char* Scenario;
    RunSetup Prepare;
    ReadoutEnd End;
    // Compared twice after Normalised: with the text of the single box and with the last message
    // of the run. A full Messages list therefore has to end with this same text.
    const char* Box;
    std::vector<std::string> Messages; // all of them, or empty when only the box counts
    std::vector<std::string> Progress; // each shown at some point
    // Null means that questions are not checked at all; it does not assert that none was asked.
    const char* DeleteQuestion;        // the second question, or none
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
// Without it a failing run would be shown as a dump of the struct's bytes.
void PrintTo(const EnglishRun& run, std::ostream* os) {
    *os << run.Name;
}

// The rows pair a simulator scenario with one setup. In the two rows with several archives and a
// full message list, every "Reading archive" line comes before the first "stored in" line, so the
// files are written only after all archives have been read. That is why the disk-full run still
// reads archive 3 although storing fails at archive 2.
const EnglishRun kEnglishRuns[] = {
    {"Kyto10",
     "kyto10.json",
     RunSetup::None,
     ReadoutEnd::Completed,
     "1 device(s) read out",
     {"", "Vexa to read out: 12345 V 1.23", "", "Reading data of device: 4711 (Kyto-10)", "Reading archive 1",
      "Device read out: 4711 (read out on: 15.03.2024 09:30:12) stored in '{temp}/TEMP.000'",
      "1 device(s) read out"},
     {"Connecting to the Vexa", "Reading the general device data", "Reading archive 1, data block 2"},
     nullptr},
    {"Kyto20",
     "kyto20.json",
     RunSetup::None,
     ReadoutEnd::Completed,
     "1 device(s) read out",
     {"", "Vexa to read out: 12345 V 1.23", "", "Reading data of device: 4712 (KYTO20)", "Reading archive 1",
      "Reading archive 2", "Reading archive 3",
      "Device read out: 4712, archive 1 (15.03.2024 10:00:00-15.03.2024 12:00:00) stored in '{arc}/N.AGR'",
      "Device read out: 4712, archive 2 stored in '{arc}/N.AGR'",
      "Device read out: 4712, archive 3 (05.01.2024 09:12:00-05.01.2024 22:01:00) stored in '{arc}/N.AGR'",
      "1 device(s) read out"},
     {"Reading the general archive information"},
     nullptr},
    {"DeletionAskedInDebugMode",
     "kyto10.json",
     RunSetup::DebugMarker,
     ReadoutEnd::Completed,
     "1 device(s) read out",
     {},
     {},
     "Should the device be deleted?"},
    {"UnknownArchiveType",
     "unknown-archive.json",
     RunSetup::None,
     ReadoutEnd::Failed,
     "Error: 'Archive type ARCHIVTYPE9 is not defined' while storing archive 3 of device 4712; the device "
     "stays in the Vexa",
     {},
     {},
     nullptr},
    {"InvalidReadoutTime",
     "no-readout-time.json",
     RunSetup::None,
     ReadoutEnd::Failed,
     "Error: ''' is not a valid integer value (field TIME-READOUT)' while storing device 4711; the device "
     "stays in the Vexa",
     {},
     {},
     nullptr},
    {"NoDefinitionFile",
     "kyto10.json",
     RunSetup::NoDefinitions,
     ReadoutEnd::Failed,
     "Error: 'File {prog}/ARCHIV.DEF not found; remedy: store the archive definitions under this name "
     "(section [KYTO20] with ARCHIVS=<count>, one section [ARCHIVTYPEn] per archive)'",
     {"Error: 'File {prog}/ARCHIV.DEF not found; remedy: store the archive definitions under this name "
      "(section [KYTO20] with ARCHIVS=<count>, one section [ARCHIVTYPEn] per archive)'"},
     {},
     nullptr},
    {"MistypedDefinition",
     "kyto10.json",
     RunSetup::BadDefinitions,
     ReadoutEnd::Failed,
     "Error: 'Error in {prog}/ARCHIV.DEF, section [ARCHIVTYPE1]: COLS=101 is not in the range 0 to 100'",
     {},
     {},
     nullptr},
    {"DiskFullTakesTheFilesBack",
     "kyto20.json",
     RunSetup::DiskFull,
     ReadoutEnd::Failed,
     "Error: 'Error writing the file {arc}/N.AGR: No space left on device' while storing device 4712; no "
     "file of the device is kept, the device stays in the Vexa",
     {"", "Vexa to read out: 12345 V 1.23", "", "Reading data of device: 4712 (KYTO20)", "Reading archive 1",
      "Reading archive 2", "Reading archive 3",
      "Device read out: 4712, archive 1 (15.03.2024 10:00:00-15.03.2024 12:00:00) stored in '{arc}/N.AGR'",
      "File '{arc}/N.AGR' of device 4712 removed again, the device stays in the Vexa",
      "Error: 'Error writing the file {arc}/N.AGR: No space left on device' while storing device 4712; no "
      "file of the device is kept, the device stays in the Vexa"},
     {},
     nullptr},
};

class ReadoutInEnglish : public ReadoutTest, public ::testing::WithParamInterface<EnglishRun> {
protected:
    // The fault hook is set through a free function and so outlives the fixture object. It is
    // cleared after every run, also after a failed assertion, or a later test that writes output
    // files would inherit the disk-full fault and its counter.
    void TearDown() override {
        SetOutputFileFaultHookForTesting({});
        ReadoutTest::TearDown();
    }

    // Has to run after SetUp, which creates the directories and copies ARCHIV.DEF, and before
    // RunReadout, which meets the changed state.
    void Prepare(RunSetup setup) {
        switch (setup) {
        case RunSetup::None:
            break;
        case RunSetup::DebugMarker:
            CreateDebugMarker();
            break;
        case RunSetup::NoDefinitions:
            // Deletes the run's own copy; the file in the test data directory stays as it is for
            // the other runs.
            std::filesystem::remove(ProgramDir() + "/ARCHIV.DEF");
            break;
        case RunSetup::BadDefinitions:
            // 101 is one above the upper limit of 100 named in the expected message, so the row
            // tests the edge of the range. The temporary stream closes at the end of the
            // statement, so the file is complete before the readout opens it.
            std::ofstream(ProgramDir() + "/ARCHIV.DEF", std::ios::trunc)
                << "[KYTO20]\r\nARCHIVS=1\r\n[ARCHIVTYPE1]\r\nTYPE=1\r\nCOLS=101\r\n";
            break;
        case RunSetup::DiskFull:
            // The second of the three archive files finds the disk full.
            SetOutputFileFaultHookForTesting([writes = 0](OutputFileStep step, const std::string&) mutable {
                // The && keeps other steps from advancing the counter, so only data writes count.
                // The first one makes writes 1 and returns 0, which means no fault; the second
                // makes it 2 and returns ENOSPC; later ones return 0 again. The lambda is mutable
                // because the counter lives inside it.
                return step == OutputFileStep::WriteData && ++writes == 2 ? ENOSPC : 0;
            });
            break;
        }
    }

    // The run's directories as tokens, and generated archive names as N.
    std::string Normalised(std::string text) const {
        // Directories are replaced in this order, which would matter if one path were the
        // beginning of another: the earlier one would then be replaced inside the later one.
        for (const auto& [dir, token] : {std::pair{ProgramDir(), "{prog}"}, std::pair{ArcDir(), "{arc}"},
                                         std::pair{TempDir(), "{temp}"}}) {
            // The search resumes at the token just inserted. This ends because a token does not
            // contain the directory it stands for; an empty directory string would match
            // everywhere and loop forever.
            for (std::size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at))
                text.replace(at, dir.size(), token);
        }
        // Matches the token and not the real path, so it has to follow the replacement above. For
        // example, '{arc}/123.AGR' becomes '{arc}/N.AGR', while '{temp}/TEMP.000' keeps its name.
        // Static, so the pattern is compiled once for all runs.
        static const std::regex archiveName(R"(\{arc\}/[0-9]+\.AGR)");
        return std::regex_replace(text, archiveName, "{arc}/N.AGR");
    }
};

// Works in two passes over the same output: normalised copies are compared with the table, while
// the raw texts of box, messages and progress are gathered in one string that is searched for
// German at the end. A German text is thus found even in rows that list no messages.
TEST_P(ReadoutInEnglish, ShowsEveryTextInEnglishWithItsValues) {
    const EnglishRun& run = GetParam();
    const testsupport::EnglishCatalogue english;
    Prepare(run.Prepare);
    StartVexa(DataFile(run.Scenario));
    // The first answer goes to the question whether the Vexa is ready, the second is there for the
    // deletion question.
    const ReadoutOutcome outcome = RunReadout({Answer::Yes, Answer::Yes});
    // Does not stop the test, so the texts below are still compared when the run ended
    // differently. The outcome's error text is printed to show why.
    EXPECT_EQ(outcome.End, run.End) << outcome.ErrorText;

    // Must stop the test on a mismatch, because the lines below index the first box.
    ASSERT_EQ(host_.Boxes().size(), 1u);
    EXPECT_EQ(host_.Boxes()[0].Caption, kCaption);
    EXPECT_EQ(Normalised(host_.Boxes()[0].Text), run.Box);
    std::string shown = host_.Boxes()[0].Text + "\n";

    std::vector<std::string> messages;
    for (const ScriptedHost::Message& message : host_.Messages()) {
        messages.push_back(Normalised(message.Text));
        shown += message.Text + "\n";
    }
    // The run log's copy of the box ends every run.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), run.Box);
    // Rows with an empty list are still held to their last message by the check above. A filled
    // list must match in full, including order and the empty lines.
    if (!run.Messages.empty()) {
        EXPECT_EQ(messages, run.Messages);
    }

    std::vector<std::string> progress;
    for (const ProgressState& state : host_.Progress()) {
        progress.push_back(state.Text);
        shown += state.Text + "\n";
    }
    // Each expected text may appear at any position and among others; neither order nor
    // completeness is checked. Progress texts are compared without Normalised, so the table cannot
    // use directory tokens here.
    for (const std::string& expected : run.Progress)
        EXPECT_NE(std::find(progress.begin(), progress.end(), expected), progress.end())
            << expected << " in " << ::testing::PrintToString(progress);
    // A run that showed no progress caption passes; where there is one, it must be the English
    // caption.
    if (!host_.ProgressCaption().empty()) {
        EXPECT_EQ(host_.ProgressCaption(), kCaption);
    }

    // The first question, whether the Vexa is ready, comes with the
    // connection; the readout asks only the deletion question itself.
    if (run.DeleteQuestion != nullptr) {
        // Guards the index below: entry 0 is the ready question, entry 1 the deletion question.
        ASSERT_EQ(host_.Questions().size(), 2u);
        EXPECT_EQ(host_.Questions()[1].Caption, kCaption);
        EXPECT_EQ(host_.Questions()[1].Text, run.DeleteQuestion);
    }

    EXPECT_TRUE(GermanWordsIn(shown).empty()) << LinesWithGerman(shown);
}

INSTANTIATE_TEST_SUITE_P(Runs, ReadoutInEnglish, ::testing::ValuesIn(kEnglishRuns),
                         [](const ::testing::TestParamInfo<EnglishRun>& param) {
                             // Names the tests by row, for example
                             // Runs/ReadoutInEnglish.ShowsEveryTextInEnglishWithItsValues/Kyto10,
                             // instead of by index, so a filter keeps working when rows are
                             // inserted.
                             return std::string(param.param.Name);
                         });

// The message of what an action raises; empty when it raises nothing.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        // Copies the text into the returned string before the exception object is destroyed.
        return e.what();
    }
    // No entry of kUnitErrors expects an empty message, so an action that raises nothing fails the
    // comparison.
    return {};
}

// One failing call and its full English message. The action receives a fresh directory on each
// call and ignores it when the error needs no file.
struct UnitError {
    const char* Name;
    std::function<void(const std::string& dir)> Action;
    const char* Message; // {dir} is the test's directory
};

// Feeds all lines to one decoder, because the check of the sequence numbers spans records. The
// format string is fixed; a row provokes its error through the type string or the lines.
void ConvertRecord(const char* types, std::vector<const char*> lines) {
    THexToText decoder;
    decoder.SetTypeString(types);
    decoder.SetFormatString("(0)(0)");
    std::string record;
    for (const char* line : lines)
        decoder.Convert(line, record);
}

void ReadHexValues(std::string_view bytes) {
    TMemoryStream stream(bytes);
    TData values;
    StreamToIntArray(stream, values);
}

// The data is left empty, so the outcome depends only on the file type and on whether the path is
// already taken.
void WriteTempFile(const std::string& path, int fileType) {
    TTempFileData data;
    data.WriteToFile(path, fileType);
}

// Loads without an error, yet holds two traps for later calls: ARCHIVTYPE1 is limited to KYTO10 by
// USEDBY, and the column source x in ARCHIVTYPE2 is reported only by CheckDefinitions.
const std::string kArchivDef = "[KYTO20]\r\nARCHIVS=2\r\n[ARCHIVTYPE1]\r\nTYPE=1\r\nUSEDBY=KYTO10\r\n"
                               "[ARCHIVTYPE2]\r\nTYPE=2\r\nCOLS=1\r\nCOL1=x,Nr\r\n";

// The temporary stream is closed at the end of its statement, so the definitions are on disk
// before the constructor reads them.
TArchivDef DefinitionsIn(const std::string& dir) {
    std::ofstream(dir + "/ARCHIV.DEF", std::ios::trunc) << kArchivDef;
    return TArchivDef(dir + "/ARCHIV.DEF");
}

const UnitError kUnitErrors[] = {
    {"FormatMismatch", [](const std::string&) { Format("%d", {"x"}); },
     "Format '%d' invalid or not compatible with the argument"},
    {"FormatWithoutArgument", [](const std::string&) { Format("%d of %d", {1}); },
     "No argument for format '%d of %d'"},
    {"NotAnInteger", [](const std::string&) { StrToInt("12a"); }, "'12a' is not a valid integer value"},
    {"NotAFloat", [](const std::string&) { StrToFloat("1.2.3"); },
     "'1.2.3' is not a valid floating point value"},
    {"NotADateAndTime", [](const std::string&) { StrToDateTime("32.13.2024"); },
     "'32.13.2024' is not a valid date and time"},
    {"ImpossibleDate", [](const std::string&) { EncodeDate(2024, 2, 30); },
     "Invalid argument for encoding the date"},
    {"ImpossibleTime", [](const std::string&) { EncodeTime(24, 0, 0, 0); },
     "Invalid argument for encoding the time"},
    {"RecordWithoutDescription", [](const std::string&) { ConvertRecord("", {"X1=0001"}); },
     "Type string and/or format string not set"},
    {"RecordWithoutSequenceNumber", [](const std::string&) { ConvertRecord("(3)", {"Y1=0001"}); },
     "No sequence number given"},
    {"RecordsOutOfOrder",
     [](const std::string&) {
         // The first record sets the starting number: after X7 the decoder expects 8, so X9 is the
         // one refused.
         ConvertRecord("(3)", {"X7=0001", "X9=0002"});
     },
     "Wrong order of the records (expected: 8  actual: 9)"},
    {"UnknownFieldType", [](const std::string&) { ConvertRecord("(3)(32)", {"X1=0001"}); },
     "Unknown field type 32 in field 2"},
    {"HexLinesOutOfOrder", [](const std::string&) { ReadHexValues("x2=0001\r\n"); },
     "Wrong line order. Expected: 1  Read: 2"},
    {"HexLineWrongCharacter", [](const std::string&) { ReadHexValues("x1=0001\r\nx2=\xab"); },
     "Wrong character in the data stream ($AB) in line 2"},
    {"HexLineCutShort", [](const std::string&) { ReadHexValues("x1=00G1\r\n"); },
     "Missing or invalid characters in line 1"},
    {"StreamEnds",
     [](const std::string&) {
         // Asks for 4 bytes from a stream that holds 2.
         char buffer[4];
         TMemoryStream("ab").ReadBuffer(buffer, 4);
     },
     "Stream read error"},
    {"StreamFull",
     [](const std::string&) {
         TMemoryStream stream;
         stream.SetWriteLimitForTesting(1);
         stream.Write("ab");
     },
     "Stream write error"},
    {"TempFileOfUnknownType", [](const std::string& dir) { WriteTempFile(dir + "/TEMP.000", 4); },
     "Invalid file type given"},
    {"TempFileTaken",
     [](const std::string& dir) {
         // The file must exist before the write, since the expected refusal is about the taken
         // name; type 1 is used so that the type itself is not what fails.
         std::ofstream(dir + "/TEMP.001") << "taken";
         WriteTempFile(dir + "/TEMP.001", 1);
     },
     "File {dir}/TEMP.001 already exists"},
    {"TempFileValueUnknown", [](const std::string&) { TTempFileData().FormatValue(99, 0); },
     "Wrong ID for value"},
    {"TempFileFieldNotANumber",
     [](const std::string&) {
         TTempFileData data;
         FillTempFileData(data, {"DEVICE-CUR=12x"}, nullptr, 0);
     },
     "'12x' is not a valid integer value (field DEVICE-CUR)"},
    {"StatusAnswerInPlaceOfDeviceData",
     [](const std::string&) {
         Kyto10DeviceNo({"DEVCLASS=KYTO10", "DEVICE-CUR=E0"});
     },
     "'E0' is not a valid integer value (value DEVICE-CUR in the device data of a Kyto-10: the Vexa sent the "
     "status answer E0 instead of the data)"},
    {"ArchiveTypeMissing", [](const std::string&) { ArchiveTypeNo({"3:A01.0(3)"}, "4712", false); },
     "'' is not a valid integer value (value A32 missing from the archive information of device 4712)"},
    {"DeviceTypeMissing",
     [](const std::string& dir) {
         // The device data carries 1:180 but no 1:181, the value the message reports as missing.
         TArchivDef definitions = DefinitionsIn(dir);
         ArchiveFileBuilder builder(definitions,
                                    {{"1:180.0(4712)", "3:A01.0(3)", "3:A32.0(3)"}, "", "", "4712"});
     },
     "Device type not defined (value 1:181 missing from the device data of device 4712)"},
    {"DefinitionsMissing", [](const std::string& dir) { TArchivDef(dir + "/NONE.DEF"); },
     "File {dir}/NONE.DEF not found; remedy: store the archive definitions under this name (section [KYTO20] "
     "with ARCHIVS=<count>, one section [ARCHIVTYPEn] per archive)"},
    {"DeviceTypeUndefined", [](const std::string& dir) { DefinitionsIn(dir).SetDeviceType("KYTO30"); },
     "Device type KYTO30 not defined; remedy: add a section [KYTO30] with ARCHIVS=<number of archives> to "
     "{dir}/ARCHIV.DEF"},
    {"ArchiveTypeUndefined", [](const std::string& dir) { DefinitionsIn(dir).SetArchiveType("ARCHIVTYPE7"); },
     "Archive type ARCHIVTYPE7 is not defined"},
    {"ArchiveTypeOfAnotherDevice",
     [](const std::string& dir) {
         // The device type is set first, because the archive type is judged against it: KYTO20 is
         // defined, but ARCHIVTYPE1 is used by KYTO10 only.
         TArchivDef definitions = DefinitionsIn(dir);
         definitions.SetDeviceType("KYTO20");
         definitions.SetArchiveType("ARCHIVTYPE1");
     },
     "Archive type ARCHIVTYPE1 is not valid for device type KYTO20"},
    {"ColumnSourceNotANumber", [](const std::string& dir) { DefinitionsIn(dir).CheckDefinitions(); },
     "Error in {dir}/ARCHIV.DEF, section [ARCHIVTYPE2]: COL1=x,Nr 'x' is not a whole number"},
    {"ArchiveWithoutNumber", [](const std::string& dir) { DefinitionsIn(dir).BuildHeader({}, 0); },
     "No archive number set for the archive"},
    {"OutputFileNameInvalid", [](const std::string& dir) { WriteFileAtomically(dir, "a/b", "x"); },
     "Invalid file name 'a/b'"},
    {"OutputDirectoryMissing",
     [](const std::string& dir) { WriteFileAtomically(dir + "/none", "A.AGR", "x"); },
     "File {dir}/none/A.AGR cannot be created: No such file or directory"},
    {"OutputFileTaken",
     [](const std::string& dir) {
         // The first write has to succeed; the second shows that an existing file is refused and
         // not overwritten.
         WriteFileAtomically(dir, "B.AGR", "x");
         WriteFileAtomically(dir, "B.AGR", "y");
     },
     "File {dir}/B.AGR already exists"},
    {"RunLogUnwritable",
     [](const std::string& dir) { throw Exception(RunLogWarning(dir + "/TR.LOG", EACCES)); },
     "Warning: log file '{dir}/TR.LOG' cannot be written (Permission denied); this run is not logged"},
};

TEST(UnitErrorsInEnglish, CarryTheirValuesAndNoGerman) {
    const testsupport::EnglishCatalogue english;
    for (const UnitError& c : kUnitErrors) {
        SCOPED_TRACE(c.Name);
        // A new directory for each case, so that files left by one action, such as ARCHIV.DEF or
        // B.AGR, cannot change the result of the next.
        testsupport::TempDir dir;
        std::string expected = c.Message;
        // Replaces only the first {dir}, whose length is 5, which is enough as no message in the
        // table holds it twice. Unlike Normalised, this expands the expected text and leaves the
        // actual one untouched.
        if (const std::size_t at = expected.find("{dir}"); at != std::string::npos)
            expected.replace(at, 5, dir.Path());
        const std::string message = MessageOf([&] { c.Action(dir.Path()); });
        EXPECT_EQ(message, expected);
        EXPECT_TRUE(GermanWordsIn(message).empty()) << LinesWithGerman(message);
    }
}

} // namespace
} // namespace vexa::testing
