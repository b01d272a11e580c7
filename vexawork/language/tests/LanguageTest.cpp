// The catalogue check refuses what would break a template at run time or
// leave a German text in the English module; the installed catalogue is
// what the core's Tr() answers with.
#include "ChildProcess.hpp"
#include "GermanText.hpp"
#include "LanguageModules.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using testsupport::RunProgram;

TEST(CatalogueCheck, NamesEveryFaultyTranslation) {
    const testsupport::ProcessResult result =
        RunProgram(VEXA_CATALOGUE_CHECK, {"--complete", VEXA_LANGUAGE_TEST_DATA "/faults_en.ts"});
    EXPECT_EQ(result.ExitCode, 1);
    // Swapped arguments by index and a vanished entry are fine; the rest is not.
    EXPECT_EQ(result.Err.find("Lesen Archiv"), std::string::npos) << result.Err;
    EXPECT_EQ(result.Err.find("Gerät %s von %d"), std::string::npos) << result.Err;
    EXPECT_EQ(result.Err.find("Alt"), std::string::npos) << result.Err;
    for (const char* expected : {
             "Readout: \"%d Gerät(e) ausgelesen\": die Formatangaben der Übersetzung (0:s) passen nicht zum "
             "Ausgangstext (0:i)",
             "Readout: \"Fehler: '%s'\": die Formatangaben der Übersetzung (0:s, 1:i) passen nicht zum "
             "Ausgangstext (0:s)",
             "Readout: \"Abbruch\r%s\": nicht übersetzt",
             "Readout: \"Warnung %s\": ungültige Formatangabe in der Übersetzung",
         })
        EXPECT_NE(result.Err.find(expected), std::string::npos) << expected << "\n" << result.Err;
}

TEST(CatalogueCheck, GermanMayFallBackToTheSource) {
    const testsupport::ProcessResult partial =
        RunProgram(VEXA_CATALOGUE_CHECK, {VEXA_LANGUAGE_TEST_DATA "/faults_en.ts"});
    EXPECT_EQ(partial.Err.find("nicht übersetzt"), std::string::npos) << partial.Err;
    // The shipped catalogues pass as the build checks them.
    const testsupport::ProcessResult shipped =
        RunProgram(VEXA_CATALOGUE_CHECK, {VEXA_CATALOGUE_DIR "/vexawork_de.ts", "--complete",
                                          VEXA_CATALOGUE_DIR "/vexawork_en.ts"});
    EXPECT_EQ(shipped.ExitCode, 0) << shipped.Err;
}

TEST(TextCatalogue, TheInstalledModuleAnswersTheCore) {
    const std::string program = testsupport::BinDir() + "/vexawork";
    std::unique_ptr<LanguageModuleInfo> english = LoadLanguageModule(QString::fromStdString(program), 1033);
    ASSERT_NE(english, nullptr);
    InstallTextCatalogue(english.get());
    EXPECT_EQ(Tr("QtDialogs", "&Nein"), "&No");
    EXPECT_EQ(Tr("QtDialogs", "kein Eintrag im Katalog"), "kein Eintrag im Katalog");
    InstallTextCatalogue(nullptr);
    EXPECT_EQ(Tr("QtDialogs", "&Nein"), "&Nein");
}

// The English runs trust this finder to name what is left German.
TEST(GermanText, FindsGermanWordsAndLettersButNotEnglish) {
    using testsupport::GermanWordsIn;
    EXPECT_EQ(GermanWordsIn("Lesen Archiv 2, Datenblock 130"),
              (std::vector<std::string>{"Lesen", "Archiv", "Datenblock"}));
    EXPECT_EQ(GermanWordsIn("3 Gerät(e) ausgelesen"), (std::vector<std::string>{"Gerät", "ausgelesen"}));
    EXPECT_EQ(GermanWordsIn("Fehler bei Zählerstand"),
              (std::vector<std::string>{"Fehler", "bei", "Zählerstand"}));
    EXPECT_TRUE(GermanWordsIn("Reading archive 2, data block 130; 3 device(s) read out. "
                              "Error: 'Timeout' (port /dev/ttyUSB0), the devices died")
                    .empty());
    EXPECT_EQ(testsupport::LinesWithGerman("fine\nnicht gut\n"), "  nicht gut   <- nicht \n");
}

} // namespace
} // namespace vexa
