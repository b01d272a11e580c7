// The manual page is written by hand; it must know every registered command
// and no other: each in the synopsis and with an entry under COMMANDS.
#include "CommandRegistry.hpp"
#include "TestFiles.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace vexa::cli {
namespace {

using namespace vexa::testsupport;

// The lines of each section (".SH NAME") of the page.
std::map<std::string, std::vector<std::string>> Sections(const std::string& page) {
    std::map<std::string, std::vector<std::string>> sections;
    std::vector<std::string>* current = nullptr;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(".SH ")) {
            current = &sections[line.substr(4)];
        } else if (current) {
            current->push_back(line);
        }
    }
    return sections;
}

// The first word after a bold or bold-italic macro (".B readout",
// ".BI set \" KEY\" = VALUE ..."), without the macro's quotes.
std::string BoldWord(const std::string& line) {
    for (const std::string_view macro : {".B ", ".BI "})
        if (line.starts_with(macro)) {
            const std::string rest = line.substr(macro.size());
            return rest.substr(0, rest.find_first_of(" \""));
        }
    return {};
}

// The commands with an entry under COMMANDS: the word that opens each .TP.
std::set<std::string> DocumentedCommands(const std::vector<std::string>& lines) {
    std::set<std::string> commands;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == ".TP") commands.insert(BoldWord(lines[i + 1]));
    return commands;
}

// The commands the synopsis calls: "vexacli" followed by options, then the
// command as a bold word of its own (".B readout" or ".B vexacli ports").
std::set<std::string> SynopsisCommands(const std::vector<std::string>& lines) {
    std::set<std::string> commands;
    for (const std::string& line : lines) {
        if (!line.starts_with(".B ")) continue;
        std::istringstream words(line.substr(3));
        for (std::string word; words >> word;)
            if (word != "vexacli" && !word.starts_with("\\-")) commands.insert(word);
    }
    return commands;
}

TEST(ManPageTest, NamesEveryRegisteredCommandAndNoOther) {
    const auto sections = Sections(ReadFile(VEXA_CLI_MAN_PAGE));
    ASSERT_TRUE(sections.contains("SYNOPSIS"));
    ASSERT_TRUE(sections.contains("COMMANDS"));
    std::set<std::string> registered;
    for (const CliCommand* command : RegisteredCommands())
        registered.insert(std::string(command->Name()));
    EXPECT_EQ(DocumentedCommands(sections.at("COMMANDS")), registered);
    EXPECT_EQ(SynopsisCommands(sections.at("SYNOPSIS")), registered);
}

} // namespace
} // namespace vexa::cli
