// The help is put together from the registered commands: each one has its
// row in the whole help and a help of its own, in German and in English,
// and a command's help names the options it uses and no others.
#include "CommandRegistry.hpp"
#include "EnglishCatalogue.hpp"
#include "GermanText.hpp"
#include "HelpText.hpp"
#include "OptionTable.hpp"
#include "vexa/common/Text.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>

namespace vexa::cli {
namespace {

using namespace vexa::testsupport;

// The column the descriptions start in, as the help has always laid them out.
constexpr std::size_t kColumn = 26;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string FirstWord(const std::string& text) {
    return text.substr(0, text.find_first_of(" \n"));
}

// Each line of the command's description stands in the description column,
// in the order of the text, starting in the row of the command's name or in
// the line below it.
void ExpectRowOf(const std::string& usage, const CliCommand& command) {
    const std::vector<std::string> lines = Lines(usage);
    const std::vector<std::string> description = Lines(command.Description());
    const std::string name = "  " + std::string(command.Name());
    std::optional<std::size_t> row;
    for (std::size_t i = 0; i < lines.size() && !row; ++i)
        if (lines[i] == name || lines[i].starts_with(name + " ")) row = i;
    ASSERT_TRUE(row) << command.Name() << " has no row in\n" << usage;
    std::size_t at = *row;
    if (lines[at].find(description.front()) == std::string::npos) ++at; // the name filled its column
    for (const std::string& part : description) {
        ASSERT_LT(at, lines.size());
        const std::size_t found = lines[at].find(part);
        ASSERT_NE(found, std::string::npos) << "'" << part << "' not in line '" << lines[at] << "'";
        EXPECT_EQ(Utf8CharacterCount(lines[at].substr(0, found)), kColumn) << lines[at];
        ++at;
    }
}

class CommandHelpTest : public ::testing::TestWithParam<bool> {
protected:
    CommandHelpTest() {
        if (GetParam()) english_.emplace();
    }
    std::optional<EnglishCatalogue> english_;
};

TEST_P(CommandHelpTest, EveryCommandHasItsRowAndItsOwnHelp) {
    const std::string usage = UsageText();
    for (const CliCommand* command : RegisteredCommands()) {
        SCOPED_TRACE(std::string(command->Name()));
        ExpectRowOf(usage, *command);
        const std::string help = CommandHelpText(*command);
        const std::string call = std::string(command->Name()) +
                                 (command->ArgumentSyntax().empty() ? "" : " " + command->ArgumentSyntax());
        EXPECT_TRUE(help.starts_with(FirstWord(usage) + " vexacli ")) << help;
        EXPECT_NE(help.find(call + "\n\n"), std::string::npos) << help;
        EXPECT_NE(help.find("--help"), std::string::npos) << help;
        if (GetParam()) {
            EXPECT_TRUE(GermanWordsIn(help).empty()) << LinesWithGerman(help);
        }
    }
    if (GetParam()) {
        EXPECT_TRUE(GermanWordsIn(usage).empty()) << LinesWithGerman(usage);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CommandHelpTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "English" : "German";
                         });

struct OptionsCase {
    const char* Command;
    std::set<std::string> Shown;
    std::set<std::string> Left;
};

std::set<std::string> OptionsIn(const std::string& help) {
    std::set<std::string> options;
    for (const std::string& line : Lines(help)) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || start < 2 || line[start] != '-') continue;
        options.insert(FirstWord(line.substr(line.find("--"))));
    }
    return options;
}

// The options listed are those the command uses, and --language and --help.
TEST(CommandOptionsHelpTest, ListsTheOptionsTheCommandUses) {
    const OptionsCase cases[] = {
        {"ports", {"--language", "--help"}, {"--port", "--yes", "--trace", "--output", "--show-code"}},
        {"info", {"--port", "--yes", "--show-code", "--trace", "--language", "--help"}, {"--output"}},
        {"support", {"--port", "--trace", "--output", "--language", "--help"}, {"--yes", "--show-code"}},
    };
    for (const OptionsCase& c : cases) {
        const std::set<std::string> listed = OptionsIn(CommandHelpText(*FindCommand(c.Command)));
        for (const std::string& option : c.Shown)
            EXPECT_TRUE(listed.contains(option)) << c.Command << " " << option;
        for (const std::string& option : c.Left)
            EXPECT_FALSE(listed.contains(option)) << c.Command << " " << option;
    }
    // The whole help lists every option of the table.
    std::set<std::string> registered;
    for (const CliOption& option : RegisteredOptions())
        registered.emplace(option.Long);
    EXPECT_EQ(OptionsIn(UsageText()), registered);
}

TEST(CommandRegistryTest, NamesAreUniqueAndFound) {
    std::set<std::string_view> names;
    for (const CliCommand* command : RegisteredCommands()) {
        EXPECT_TRUE(names.insert(command->Name()).second) << command->Name();
        EXPECT_EQ(FindCommand(command->Name()), command);
    }
    EXPECT_EQ(FindCommand("auslesen"), nullptr);
    EXPECT_EQ(FindCommand(""), nullptr);
}

} // namespace
} // namespace vexa::cli
