// "vexacli check" and the readout judge ARCHIV.DEF by the same check: what
// the one refuses, the other refuses with the same words, and the readout
// does so before it speaks to the Vexa.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

// Each row drives one run of the parameterized test below. The row's Name becomes part of the
// gtest name, so it must be unique and made of letters and digits.
struct SpoiltDefinition {
    const char* Name;
    // Matched as a plain substring, not as a whole line, so longer lines that contain it change as
    // well.
    const char* Find;    // a text of the shipped ARCHIV.DEF, replaced at every place
    const char* Replace; // by this
    const char* Message; // what both report after "Fehler in <file>, "
};

// Each message names the section and the value as it stands after the replacement. In
// HeaderSectionMissing the brackets in Find keep the line HEAD=HEADKYTO20 as it is, so the
// reference stays while the section it names is gone.
const SpoiltDefinition kDefinitions[] = {
    {"ColumnCountNotANumber", "COLS=4", "COLS=x7", "Abschnitt [ARCHIVTYPE3]: COLS=x7 ist keine ganze Zahl"},
    {"HeaderCountPastTheLookups", "CNT=4", "CNT=1000000",
     "Abschnitt [HEADKYTO20]: CNT=1000000 liegt nicht im Bereich 0 bis 9999"},
    {"ArchiveCountNotANumber", "ARCHIVS=3", "ARCHIVS=abc",
     "Abschnitt [KYTO20]: ARCHIVS=abc ist keine ganze Zahl"},
    {"TypeEmpty", "TYPE=2", "TYPE=",
     "Abschnitt [ARCHIVTYPE2]: TYPE= fehlt oder ist leer; ohne TYPE ungleich 0 gilt der Archivtyp als nicht "
     "definiert"},
    {"TypeZero", "TYPE=3", "TYPE=0",
     "Abschnitt [ARCHIVTYPE3]: TYPE=0 ist 0; so gilt der Archivtyp als nicht definiert"},
    {"HeaderSectionMissing", "[HEADKYTO20]", "[HEADKYTO2]",
     "Abschnitt [ARCHIVTYPE1]: HEAD=HEADKYTO20 nennt den Abschnitt [HEADKYTO20], den es nicht gibt"},
    {"DescriptionAsksForANumber", "DESC=Tagesarchiv %s", "DESC=Tagesarchiv %d",
     "Abschnitt [ARCHIVTYPE2]: DESC=Tagesarchiv %d passt nicht zur Archivnummer"},
    {"HeaderLineAsksForAText", "DATA3=1:183.0,Kunde", "DATA3=%s:183.0,Kunde",
     "Abschnitt [HEADKYTO20]: DATA3=%s:183.0,Kunde passt nicht zu Kanal, Archivnummer und zweitem Index"},
    {"NoArchiveTypeForTheDevice", "USEDBY=KYTO20", "USEDBY=KYTO10",
     "Abschnitt [KYTO20]: ARCHIVS=3 aber kein Abschnitt [ARCHIVTYPEn] ist für diesen Gerätetyp definiert; "
     "Abhilfe: einen Abschnitt [ARCHIVTYPEn] mit TYPE= und USEDBY=KYTO20"},
};

class ArchivDefAgreement : public ::testing::TestWithParam<SpoiltDefinition> {
protected:
    // A program directory of its own, so that its ARCHIV.DEF can be spoilt.
    void SetUp() override {
        // The drivers go beside the copied program. ARCHIV.DEF is left out of the list because its
        // changed text is written separately below.
        for (const char* file : {"vexacli", "serdrv32.so", "protdrv32.so", "libtmpext.so"})
            std::filesystem::copy_file(BinDir() + "/" + file, programDir_.Path() + "/" + file);
        std::string definition = ReadFile(BinDir() + "/ARCHIV.DEF");
        const std::string find = GetParam().Find;
        std::size_t replaced = 0;
        // The search goes on one character behind the last match. A Replace that held Find again
        // after its first character would therefore be found over and over, and the loop would not
        // end.
        for (std::size_t at = definition.find(find); at != std::string::npos;
             at = definition.find(find, at + 1), ++replaced)
            definition.replace(at, find.size(), GetParam().Replace);
        // If the shipped file no longer holds the text, the row would test an unspoilt file. The
        // fatal failure here also keeps the test body from running.
        ASSERT_GT(replaced, 0u) << find << " is not in the shipped definitions";
        WriteTextFile(DefinitionFile(), definition);
        config_.WritePaths();
    }

    std::string Program() const { return programDir_.Path() + "/vexacli"; }
    std::string DefinitionFile() const { return programDir_.Path() + "/ARCHIV.DEF"; }

    TempDir programDir_;
    SettingsTree config_;
};

TEST_P(ArchivDefAgreement, CheckAndReadoutRefuseWithTheSameMessageBeforeTheVexaIsTouched) {
    // The path comes from the copied program directory, so a match also proves that the program
    // read the spoilt file and not the shipped one.
    const std::string message = "Fehler in " + DefinitionFile() + ", " + GetParam().Message;
    SimulatorProcess sim(ScenarioPath("demo.json"));

    const ProcessResult check =
        RunProgram(Program(), {"check", "--port", sim.LinkPath()}, config_.ProgramEnvironment());
    EXPECT_EQ(check.ExitCode, 1);
    // The path appears twice in this line: once as the name of the checked item, once inside the
    // shared message.
    EXPECT_NE(check.Out.find("FEHLER  Archivdefinitionen " + DefinitionFile() + ": " + message),
              std::string::npos)
        << check.Out;

    // With --yes the connection question is answered, so exit code 1 comes from the definitions
    // and not from a refused question, which would give 2.
    const ProcessResult readout =
        RunProgram(Program(), {"readout", "--yes", "--port", sim.LinkPath()}, config_.ProgramEnvironment());
    EXPECT_EQ(readout.ExitCode, 1);
    EXPECT_NE(readout.Err.find(message), std::string::npos) << readout.Err;
    // The simulator has been running since before the check, so an empty journal covers both runs.
    EXPECT_TRUE(sim.Journal().empty()) << "the Vexa was spoken to";
    EXPECT_TRUE(FilesIn(config_.ArcPath()).empty());
    EXPECT_TRUE(FilesIn(config_.TempPath()).empty());
}

INSTANTIATE_TEST_SUITE_P(Definitions, ArchivDefAgreement, ::testing::ValuesIn(kDefinitions),
                         [](const ::testing::TestParamInfo<SpoiltDefinition>& row) {
                             return row.param.Name;
                         });

// The counterpart to the spoilt rows: it runs the installed program with its unchanged ARCHIV.DEF.
// Without it, a check that refused every file could go unnoticed.
TEST(ArchivDefAgreementTest, TheShippedDefinitionsPassBoth) {
    SimulatorProcess sim(ScenarioPath("empty.json"));
    SettingsTree config;
    config.WritePaths();
    const ProcessResult check =
        RunProgram("vexacli", {"check", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    EXPECT_NE(check.Out.find("OK      Archivdefinitionen " + BinDir() +
                             "/ARCHIV.DEF: Gerätetypen KYTO20 (3 "
                             "Archive); Archivtypen ARCHIVTYPE1, ARCHIVTYPE2, ARCHIVTYPE3"),
              std::string::npos)
        << check.Out;
    const ProcessResult readout =
        RunProgram("vexacli", {"readout", "--yes", "--port", sim.LinkPath()}, config.ProgramEnvironment());
    // The scenario holds no devices to read out, and such a run still counts as a success.
    EXPECT_EQ(readout.ExitCode, 0) << readout.Err;
}

} // namespace
} // namespace vexa::cli::testing
