// The answers a person may type at a question, in German (the program's own
// texts) and with the real English module installed.
#include "CliLanguage.hpp"
#include "ConsoleHost.hpp"
#include "LanguageModules.hpp"
#include "TestFiles.hpp"

#include <gtest/gtest.h>

namespace vexa::cli {
namespace {

// An empty optional means the typed text is no answer in that language, which is different from a
// no.
struct AnswerCase {
    const char* Typed;
    std::optional<bool> German;
    std::optional<bool> English;
};

TEST(ConsoleAnswerTest, EachLanguageTakesItsOwnWordsForYesAndNo) {
    // Case, outer blanks and a trailing carriage return don't matter, so " YES\r" counts as yes,
    // but the whole text must match: "jn" and "yes please" give no answer. German also takes the
    // English words; English refuses "j", "Ja" and "nein".
    const AnswerCase cases[] = {
        {"j", true, std::nullopt},
        {"Ja", true, std::nullopt},
        {"y", true, true},
        {" YES\r", true, true},
        {"n", false, false},
        {"nein", false, std::nullopt},
        {"No", false, false},
        {"", std::nullopt, std::nullopt},
        {"jn", std::nullopt, std::nullopt},
        {"yes please", std::nullopt, std::nullopt},
    };
    // YesNoAnswer gets no language argument, so this loop has to run before the English catalogue
    // is installed.
    for (const AnswerCase& c : cases)
        EXPECT_EQ(YesNoAnswer(c.Typed), c.German) << "German: '" << c.Typed << "'";

    const std::unique_ptr<LanguageModuleInfo> english =
        LoadLanguageModule(QString::fromStdString(LanguageModuleBase(testsupport::BinDir() + "/")), 1033);
    ASSERT_NE(english, nullptr);
    InstallTextCatalogue(english.get());
    for (const AnswerCase& c : cases)
        EXPECT_EQ(YesNoAnswer(c.Typed), c.English) << "English: '" << c.Typed << "'";
    // Uninstalls the catalogue before english is destroyed at the end of the test, and keeps
    // English from reaching later tests in the same process.
    InstallTextCatalogue(nullptr);
}

} // namespace
} // namespace vexa::cli
