// vexacli speaks the language of its user, as the GUI does: LANGID, else the
// system's locale, --language for one call; a module beside the program
// supplies the texts. A run in English shows a person no German.
#include "ChildProcess.hpp"
#include "GermanText.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

constexpr int kNoLangId = 0;
constexpr const char* kNoPortEnglish = "No serial port set (COM in Mirel/VexaRead.conf)";
constexpr const char* kNoPortGerman = "Keine serielle Schnittstelle eingestellt (COM in Mirel/VexaRead.conf)";

// A program directory like the installed one, but with the German module
// only: the English texts are not installed.
class GermanOnlyInstallation {
public:
    GermanOnlyInstallation() {
        for (const char* file :
             {"vexacli", "serdrv32.so", "protdrv32.so", "libtmpext.so", "ARCHIV.DEF", "vexawork.DEU"})
            std::filesystem::copy_file(BinDir() + "/" + file, dir_.Path() + "/" + file);
    }
    std::string Program() const { return dir_.Path() + "/vexacli"; }

private:
    TempDir dir_;
};

struct LanguageCase {
    const char* Name;
    int StoredLangId;   // LANGID of the user, or kNoLangId
    const char* Locale; // LC_ALL, the system's language
    bool EnglishModule; // false: only vexawork.DEU beside the program
    std::vector<std::string> Options;
    int ExitCode;
    const char* Error; // part of standard error
};

// A readout without a port: the run reads the settings and stops with a
// message of its own before any Vexa is involved.
TEST(CliLanguageTest, TheUsersLanguageElseTheSystemsAndTheOptionForOneCall) {
    const LanguageCase cases[] = {
        {"LangIdEnglish", 1033, "de_DE.UTF-8", true, {}, 78, kNoPortEnglish},
        {"LangIdGerman", 1031, "en_US.UTF-8", true, {}, 78, kNoPortGerman},
        {"SystemEnglish", kNoLangId, "en_US.UTF-8", true, {}, 78, kNoPortEnglish},
        {"SystemGerman", kNoLangId, "de_DE.UTF-8", true, {}, 78, kNoPortGerman},
        // No module for the language: German, without a word, as the GUI.
        {"SystemWithoutModule", kNoLangId, "fr_FR.UTF-8", true, {}, 78, kNoPortGerman},
        {"LangIdWithoutModule", 1033, "de_DE.UTF-8", false, {}, 78, kNoPortGerman},
        {"OptionOverridesLangId", 1033, "en_US.UTF-8", true, {"--language=DEU"}, 78, kNoPortGerman},
        {"OptionAsNextWord", 1031, "de_DE.UTF-8", true, {"--language", "en"}, 78, kNoPortEnglish},
        {"OptionById", kNoLangId, "de_DE.UTF-8", true, {"--language=1033"}, 78, kNoPortEnglish},
        // German needs no module: the program's own texts are German.
        {"GermanOptionWithoutModules", 1033, "de_DE.UTF-8", false, {"--language=de"}, 78, kNoPortGerman},
        // A usage error comes in the language the option asks for.
        {"UsageErrorInTheOptionsLanguage",
         1031,
         "de_DE.UTF-8",
         true,
         {"--language=ENU", "--bogus"},
         64,
         "vexacli: Unknown option '--bogus'\nHelp: vexacli --help\n"},
        {"UnknownLanguage",
         1033,
         "de_DE.UTF-8",
         true,
         {"--language=Klingon"},
         64,
         "vexacli: Unknown language 'Klingon' (known are locale ids"},
        {"UnknownLocaleId",
         1031,
         "de_DE.UTF-8",
         true,
         {"--language", "4711"},
         64,
         "Unbekannte Sprache '4711'"},
        {"KnownLanguageWithoutModule",
         1033,
         "de_DE.UTF-8",
         false,
         {"--language=ENU"},
         78,
         "vexacli: für die Sprache 1033 (ENU) gibt es kein Sprachmodul "},
    };
    const GermanOnlyInstallation germanOnly;
    for (const LanguageCase& c : cases) {
        SettingsTree config;
        config.WritePaths();
        if (c.StoredLangId != kNoLangId) config.WriteLanguage(c.StoredLangId);
        const std::string userFile = config.UserDir() + "/Mirel.conf";
        const bool stored = std::filesystem::exists(userFile);
        const std::string before = stored ? ReadFile(userFile) : std::string();
        Environment env = config.ProgramEnvironment();
        env["LC_ALL"] = c.Locale;
        std::vector<std::string> args{"readout", "--yes"};
        args.insert(args.end(), c.Options.begin(), c.Options.end());

        const ProcessResult result =
            RunProgram(c.EnglishModule ? "vexacli" : germanOnly.Program(), args, env);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Name << "\n" << result.Err;
        EXPECT_TRUE(Contains(result.Err, c.Error)) << c.Name << ": " << result.Err;
        // The language of one call is never stored.
        EXPECT_EQ(std::filesystem::exists(userFile), stored) << c.Name;
        if (stored) {
            EXPECT_EQ(ReadFile(userFile), before) << c.Name;
        }
    }
}

// The check names a language the user chose whose module is missing,
// and the module the texts come from.
TEST(CliLanguageTest, CheckNamesTheModuleInUseAndAChosenLanguageWithoutOne) {
    const GermanOnlyInstallation germanOnly;
    SettingsTree config;
    config.WritePaths();
    config.WriteLanguage(1033);
    const ProcessResult missing = RunProgram(germanOnly.Program(), {"check"}, config.ProgramEnvironment());
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(Contains(missing.Out, "FEHLER  Sprachmodule ")) << missing.Out;
    EXPECT_TRUE(Contains(missing.Out,
                         ": kein Modul für die Sprache LANGID=1033 (ENU), die Texte bleiben deutsch; "
                         "Abhilfe: das Paket vexawork neu installieren"))
        << missing.Out;

    const ProcessResult installed = RunProgram("vexacli", {"check"}, config.ProgramEnvironment());
    EXPECT_TRUE(Contains(installed.Out, "OK      Language modules " + BinDir() +
                                            "/vexawork.*: vexawork.DEU, vexawork.ENU; in use: vexawork.ENU "
                                            "(language 1033)\n"))
        << installed.Out;
}

// What a person reads with the values of the run taken out: the paths of
// the run and the Vexa's own words are no text of the program.
std::string ProgramText(std::string text, const std::vector<std::string>& data) {
    for (const std::string& value : data) {
        for (std::size_t pos = text.find(value); pos != std::string::npos; pos = text.find(value, pos))
            text.replace(pos, value.size(), "<>");
    }
    return text;
}

// The descriptions of the program files, as the person who made them wrote them.
const std::vector<std::string> kProgramDescriptions{"Vexa-20 Programm V 2.15", "Vexa-20 Programm V 2.16"};

void PrepareDownload(SettingsTree& config) {
    WriteTextFile(config.HexPath() + "/VEXA215.PDC", kProgramDescriptions[0] + ",VEXA215.HEX\r\n");
    WriteTextFile(config.HexPath() + "/VEXA215.HEX", ":0400000001020304F2\r\n:00000001FF\r\n");
    // A wrong checksum in the first line.
    WriteTextFile(config.HexPath() + "/VEXA216.PDC", kProgramDescriptions[1] + ",VEXA216.HEX\r\n");
    WriteTextFile(config.HexPath() + "/VEXA216.HEX", ":0400000001020304F3\r\n:00000001FF\r\n");
}

struct EnglishRun {
    const char* Name;
    const char* Scenario;
    std::vector<std::string> SimOptions;
    std::vector<std::string> Args; // "{port}" stands for the simulator's link
    int ExitCode;
    const char* Shown; // part of standard output or error, or empty
};

TEST(CliLanguageTest, AnEnglishRunShowsNoGerman) {
    const EnglishRun runs[] = {
        {"Readout", "demo.json", {}, {"readout", "--yes", "--port", "{port}"}, 0, "20117"},
        {"LostLine", "demo.json", {"--hang-up", "1:B@2"}, {"readout", "--yes", "--port", "{port}"}, 1, ""},
        {"Set",
         "small.json",
         {},
         {"set", "--yes", "--port", "{port}", "VEXAREADER=TOUR 9"},
         0,
         ": 1 value(s) written\n"},
        {"SetRefused",
         "small.json",
         {},
         {"set", "--yes", "--port", "{port}", "VEXADATE=15.03.2124 08:15:00"},
         1,
         "'15.03.2124 08:15:00'"},
        {"Download", "small.json", {}, {"download", "--yes", "--port", "{port}", "VEXA215"}, 0, ""},
        {"DownloadOfABadFile",
         "small.json",
         {},
         {"download", "--yes", "--port", "{port}", "VEXA216"},
         1,
         "VEXA216.HEX"},
        {"DownloadOfAnUnknownProgram",
         "small.json",
         {},
         {"download", "--yes", "--port", "{port}", "V 9.99"},
         1,
         ": no program description 'V 9.99' in "},
        {"Info", "small.json", {}, {"info", "--yes", "--port", "{port}"}, 0, "\nVEXAZUTCODE=********\n"},
        {"InfoWithoutTerminal", "small.json", {}, {"info", "--port", "{port}"}, 2, " -> No (no terminal)\n"},
        {"Ports", "empty.json", {}, {"ports"}, 0, ""},
        {"Check", "empty.json", {}, {"check", "--port", "{port}"}, 0, "OK      Port "},
        {"Help", "empty.json", {}, {"--help"}, 0, "Usage: vexacli [options] COMMAND [ARGUMENTS]\n"},
        {"CommandHelp",
         "empty.json",
         {},
         {"set", "--help"},
         0,
         "Usage: vexacli [options] set KEY=VALUE...\n"},
    };
    for (const EnglishRun& run : runs) {
        SimulatorProcess sim(ScenarioPath(run.Scenario), run.SimOptions);
        SettingsTree config;
        config.WritePaths();
        config.WriteLanguage(1033);
        PrepareDownload(config);
        std::vector<std::string> args = run.Args;
        for (std::string& arg : args)
            if (arg == "{port}") arg = sim.LinkPath();

        const ProcessResult result = RunProgram("vexacli", args, config.ProgramEnvironment(sim.RuntimeDir()));
        EXPECT_EQ(result.ExitCode, run.ExitCode) << run.Name << "\n" << result.Out << result.Err;
        EXPECT_TRUE(Contains(result.Out + result.Err, run.Shown)) << run.Name << "\n"
                                                                  << result.Out << result.Err;
        std::vector<std::string> data = kProgramDescriptions;
        data.insert(data.end(), {sim.RuntimeDir(), config.Root()});
        const std::string shown = ProgramText(result.Out + result.Err, data);
        EXPECT_TRUE(GermanWordsIn(shown).empty()) << run.Name << ":\n" << LinesWithGerman(shown);
    }
}

} // namespace
} // namespace vexa::cli::testing
