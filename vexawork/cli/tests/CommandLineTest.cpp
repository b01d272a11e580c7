/*
 * Feeds word lists, without a program name, to ParseCommandLine and compares the CliOptions that
 * come back or the text of the EUsage it raises. The first part is table driven: a row struct, one
 * test body and the rows, whose Name becomes part of the test's name. The later tests walk
 * RegisteredCommands and RegisteredOptions instead, so a new command or option is covered as soon
 * as it is registered. RequestedLanguage, which looks for the language in the unparsed words, is
 * held to the same answer as the full parse. Messages are expected in German unless an
 * EnglishCatalogue is alive.
 */
#include "CommandLine.hpp"

#include "CommandRegistry.hpp"
#include "EnglishCatalogue.hpp"
#include "OptionTable.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace vexa::cli {
namespace {

// One command line that must parse, with the result expected of it. Name has to be unique among
// the rows and made of letters, digits and underscores, as it ends up in a test name.
struct ParseCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Command; // nullptr: none named
    bool Help;
    // nullopt means that --port was not given. An empty name is no second way to say so: "--port="
    // is refused, see the port_empty row of UsageTest.
    std::optional<std::string> Port;
    bool AssumeYes;
    std::vector<std::string> Arguments;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesCommandOptionsAndArguments) {
    const ParseCase& c = GetParam();
    const CliOptions options = ParseCommandLine(c.Args);
    // Commands are compared by address, since FindCommand hands out the registered object itself.
    // A row without a command expects nullptr and does not go through the lookup.
    EXPECT_EQ(options.Command, c.Command ? FindCommand(c.Command) : nullptr);
    EXPECT_EQ(options.Help, c.Help);
    EXPECT_EQ(options.Port, c.Port);
    EXPECT_EQ(options.AssumeYes, c.AssumeYes);
    EXPECT_EQ(options.Arguments, c.Arguments);
}

// Options may stand on either side of the command, with the value in the next word or after "=". A
// pair such as "VEXAREADER=" reaches the arguments whole, empty value included. "--" is dropped
// itself and lets "-odd.PDC" through as an argument. Help lifts two checks: "readout extra" alone
// is refused for its argument and an empty line for its missing command, yet help_wins and
// help_alone parse, and the "extra" is not kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(
        ParseCase{"readout", {"readout"}, "readout", false, std::nullopt, false, {}},
        ParseCase{"options_before",
                  {"--yes", "--port", "/tmp/v0", "readout"},
                  "readout",
                  false,
                  "/tmp/v0",
                  true,
                  {}},
        ParseCase{"options_after", {"info", "-y", "--port=ttyS1"}, "info", false, "ttyS1", true, {}},
        ParseCase{"set_pairs",
                  {"set", "VEXAREADER=TOUR 7", "VEXAIOSIGN=12"},
                  "set",
                  false,
                  std::nullopt,
                  false,
                  {"VEXAREADER=TOUR 7", "VEXAIOSIGN=12"}},
        ParseCase{
            "set_empty_value", {"set", "VEXAREADER="}, "set", false, std::nullopt, false, {"VEXAREADER="}},
        ParseCase{"download",
                  {"download", "Version 2.15"},
                  "download",
                  false,
                  std::nullopt,
                  false,
                  {"Version 2.15"}},
        ParseCase{"dash_dash_ends_options",
                  {"download", "--", "-odd.PDC"},
                  "download",
                  false,
                  std::nullopt,
                  false,
                  {"-odd.PDC"}},
        ParseCase{"ports", {"ports"}, "ports", false, std::nullopt, false, {}},
        ParseCase{"help_wins", {"readout", "extra", "--help"}, "readout", true, std::nullopt, false, {}},
        ParseCase{"help_alone", {"-h"}, nullptr, true, std::nullopt, false, {}}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.Name); });

// A command line that must be refused. MessagePart is a fragment of the message, so the wording
// around it may change without touching the row.
struct UsageCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* MessagePart;
};

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, RaisesWithReason) {
    const UsageCase& c = GetParam();
    // The exception is caught by hand because its text is checked as well as its type. An
    // exception of another type is not caught here and fails the test.
    try {
        ParseCommandLine(c.Args);
        FAIL() << "no usage error";
    } catch (const EUsage& e) {
        EXPECT_NE(std::string(e.what()).find(c.MessagePart), std::string::npos) << e.what();
    }
}

// Rows that differ little pin down which check comes first. A second -p without a name gets the
// message about the "Schnittstellen", not "mehrfach", while a second --trace without a name is
// reported as "mehrfach". Names match whole, so "--porta" is not --port, and "=" attaches a value
// to a long name but not to "-p". A language id must be a number to its last character: "1033x" is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageTest,
    ::testing::Values(UsageCase{"nothing", {}, "Kein Befehl"},
                      UsageCase{"unknown_command", {"auslesen"}, "Unbekannter Befehl 'auslesen'"},
                      UsageCase{"unknown_option", {"readout", "--force"}, "Unbekannte Option '--force'"},
                      UsageCase{"switch_with_value", {"info", "--show-code=1"}, "Option '--show-code=1'"},
                      UsageCase{"short_with_equals", {"info", "-p=ttyS1"}, "Option '-p=ttyS1'"},
                      UsageCase{"longer_name", {"info", "--porta"}, "Option '--porta'"},
                      UsageCase{"port_without_name", {"readout", "--port"}, "--port"},
                      UsageCase{"port_empty", {"readout", "--port="}, "--port"},
                      UsageCase{"port_twice", {"-p", "a", "readout", "-p", "b"}, "mehrfach"},
                      UsageCase{"port_again_no_name", {"-p", "a", "readout", "-p"}, "Schnittstellen"},
                      UsageCase{"trace_without_name", {"readout", "--trace"}, "--trace braucht"},
                      UsageCase{"trace_again_no_name", {"readout", "--trace=a", "--trace"}, "mehrfach"},
                      UsageCase{"output_empty", {"support", "--output="}, "--output braucht"},
                      UsageCase{"readout_with_argument", {"readout", "now"}, "keine Argumente"},
                      UsageCase{"set_without_pairs", {"set"}, "mindestens ein"},
                      UsageCase{"set_without_equals", {"set", "VEXAREADER"}, "'VEXAREADER'"},
                      UsageCase{"set_without_key", {"set", "=5"}, "'=5'"},
                      UsageCase{"download_two", {"download", "a", "b"}, "genau eine"},
                      UsageCase{"language_unknown_abbreviation", {"--language=XYZ", "ports"}, "'XYZ'"},
                      UsageCase{"language_unknown_id", {"--language", "1234", "ports"}, "'1234'"},
                      UsageCase{"language_id_with_junk", {"--language=1033x", "ports"}, "'1033x'"},
                      UsageCase{"language_without_value", {"ports", "--language"}, "--language"},
                      UsageCase{"language_empty", {"--language=", "ports"}, "--language"},
                      UsageCase{"language_twice", {"--language=EN", "ports", "--language=DE"}, "mehrfach"}),
    [](const ::testing::TestParamInfo<UsageCase>& param) { return std::string(param.param.Name); });

// Arguments each command can run with, so that only the option is at issue.
std::vector<std::string> RunnableArguments(std::string_view command) {
    // A command that cannot run without arguments needs an entry here. Otherwise the parser may
    // complain about the arguments, and FileOptionTest would see that message in place of the one
    // about the option.
    static const std::map<std::string_view, std::vector<std::string>> kArguments{{"set", {"VEXAREADER=7"}},
                                                                                 {"download", {"V 2.15"}}};
    const auto found = kArguments.find(command);
    return found == kArguments.end() ? std::vector<std::string>{} : found->second;
}

struct FileOptionCase {
    const char* Option;
    CliOptionSet Flag;
    const char* Refusal; // the start of the message for a command that does not use it
};

// --trace and --output are taken by the commands that say they use them and
// refused, naming the command, by every other.
TEST(FileOptionTest, FollowsWhatEachCommandUses) {
    // The text for --trace stops before the list of commands, which
    // RefusalNamesTheCommandsThatUseIt checks in full. The one for --output already holds its
    // single command.
    const FileOptionCase cases[] = {{"--trace", kTraceOption, "Die Option --trace gilt nur für "},
                                    {"--output", kOutputOption, "Die Option --output gilt nur für support"}};
    for (const FileOptionCase& c : cases) {
        for (const CliCommand* command : RegisteredCommands()) {
            std::vector<std::string> args{std::string(command->Name())};
            for (const std::string& argument : RunnableArguments(command->Name()))
                args.push_back(argument);
            // The option goes last, with a value, so that it is complete in itself. For set the
            // words become "set", "VEXAREADER=7", "--trace", "/tmp/file".
            args.insert(args.end(), {c.Option, "/tmp/file"});
            SCOPED_TRACE(::testing::PrintToString(args));
            // UsedOptions is a set of bits; a shared bit means the command takes the option, and
            // the line must then parse.
            if (command->UsedOptions() & c.Flag) {
                EXPECT_EQ(ParseCommandLine(args).Command, command);
                continue;
            }
            try {
                ParseCommandLine(args);
                // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
                // skip the remaining commands.
                ADD_FAILURE() << "no usage error";
            } catch (const EUsage& e) {
                const std::string message = e.what();
                EXPECT_TRUE(message.starts_with(c.Refusal)) << message;
                // The first word is the command's name, so the message has to end with the quoted
                // command that refused the option.
                EXPECT_TRUE(message.ends_with("'" + args.front() + "'")) << message;
            }
        }
    }
}

struct LanguageCase {
    const char* Name;
    std::vector<std::string> Args;
    std::optional<int32_t> Language;  // what the whole command line sets
    std::optional<int32_t> Requested; // what is seen before it is read
};

class LanguageOptionTest : public ::testing::TestWithParam<LanguageCase> {};

// The option names a locale by id or by the abbreviation of its module file,
// in any case; the early look sees the same language and nothing else.
TEST_P(LanguageOptionTest, NamesALocaleByIdOrAbbreviation) {
    const LanguageCase& c = GetParam();
    // Both calls get the same raw words, so a row fails if the early look and the full parse part
    // ways.
    EXPECT_EQ(RequestedLanguage(c.Args), c.Requested);
    EXPECT_EQ(ParseCommandLine(c.Args).Language, c.Language);
}

// The three-letter forms tell regions apart, DEU giving 1031 and DES 2055, while the two-letter DE
// gives 1031. In the last two rows "--language=ENU" is no option: once it is the value of --port,
// once an argument after "--", and neither reader may pick it up.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOptionTest,
    ::testing::Values(
        LanguageCase{"none", {"ports"}, std::nullopt, std::nullopt},
        LanguageCase{"id", {"--language=1033", "ports"}, 1033, 1033},
        LanguageCase{"id_as_next_word", {"ports", "--language", "1031"}, 1031, 1031},
        LanguageCase{"abbreviation", {"--language=ENU", "ports"}, 1033, 1033},
        LanguageCase{"lower_case", {"--language=deu", "ports"}, 1031, 1031},
        LanguageCase{"two_letters", {"--language=en", "ports"}, 1033, 1033},
        LanguageCase{"two_letters_german", {"--language", "DE", "ports"}, 1031, 1031},
        LanguageCase{"regional_abbreviation", {"--language=DES", "ports"}, 2055, 2055},
        LanguageCase{
            "port_named_like_the_option", {"--port", "--language=ENU", "ports"}, std::nullopt, std::nullopt},
        LanguageCase{"after_dash_dash", {"download", "--", "--language=ENU"}, std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<LanguageCase>& param) { return std::string(param.param.Name); });

// The refusal names the commands that use the option, as it always has.
TEST(FileOptionTest, RefusalNamesTheCommandsThatUseIt) {
    struct RefusalCase {
        std::vector<std::string> Args;
        const char* German;
        const char* English;
    };
    // One row has five commands, joined by commas and a last "und" or "and", the other a single
    // command with no joining at all.
    const RefusalCase cases[] = {
        {{"ports", "--trace", "t"},
         "Die Option --trace gilt nur für readout, info, set, download und support, nicht für 'ports'",
         "The option --trace applies only to readout, info, set, download and support, not to 'ports'"},
        {{"check", "--output=o"},
         "Die Option --output gilt nur für support, nicht für 'check'",
         "The option --output applies only to support, not to 'check'"},
    };
    for (const bool english : {false, true}) {
        // The catalogue is made anew inside the loop, so it lasts for one pass and covers both the
        // parsing and the comparison of the message.
        std::optional<testsupport::EnglishCatalogue> catalogue;
        if (english) catalogue.emplace();
        for (const RefusalCase& c : cases) {
            try {
                ParseCommandLine(c.Args);
                ADD_FAILURE() << "no usage error for " << ::testing::PrintToString(c.Args);
            } catch (const EUsage& e) {
                EXPECT_STREQ(e.what(), english ? c.English : c.German);
            }
        }
    }
}

// The early look for --language steps over the value of every other option
// that takes one, given as the next word, and reads past it when the value
// is in the same word.
TEST(LanguagePreScanTest, StepsOverTheValuesOfTheOtherOptions) {
    for (const CliOption& option : RegisteredOptions()) {
        // Switches have no value to step over, and --language is the option being looked for. It
        // is recognised by address, which works because LanguageOption refers to the entry in the
        // table.
        if (!option.TakesValue() || &option == &LanguageOption()) continue;
        std::vector<std::string_view> names{option.Long};
        if (!option.Short.empty()) names.push_back(option.Short);
        for (const std::string_view name : names) {
            // For --port the words are "--port", "--language=ENU", "ports". The second is the
            // port's name, so no language is seen.
            const std::vector<std::string> args{std::string(name), "--language=ENU", "ports"};
            EXPECT_EQ(RequestedLanguage(args), std::nullopt) << ::testing::PrintToString(args);
        }
        // "--port=x" is complete in one word, so the next one is read as an option and gives 1033.
        // The short names are left out because they take no value after "=".
        const std::vector<std::string> attached{std::string(option.Long) + "=x", "--language=ENU", "ports"};
        EXPECT_EQ(RequestedLanguage(attached), 1033) << ::testing::PrintToString(attached);
    }
}

// Each name calls one option, and every option a command says it uses is
// in the table.
TEST(OptionTableTest, NamesAreUniqueAndCoverWhatCommandsUse) {
    // Long and short names share one set, so a clash between any two of them shows up.
    std::set<std::string_view> names;
    CliOptionSet known = 0;
    for (const CliOption& option : RegisteredOptions()) {
        SCOPED_TRACE(std::string(option.Long));
        EXPECT_TRUE(option.Long.starts_with("--"));
        EXPECT_TRUE(names.insert(option.Long).second);
        if (!option.Short.empty()) {
            EXPECT_EQ(option.Short.size(), 2U);
            EXPECT_TRUE(names.insert(option.Short).second);
        }
        EXPECT_EQ(MatchOption(option.Long).Option, &option);
        // An option that is refused where unused must carry at least one bit, or no command could
        // count as using it.
        EXPECT_FALSE(option.RefusedWhereUnused && option.UsedBy == 0);
        known |= option.UsedBy;
    }
    // This needs the finished union from the loop above. Masking with its complement leaves the
    // bits no option carries: with known 011, a command using 101 leaves 100 and fails.
    for (const CliCommand* command : RegisteredCommands())
        EXPECT_EQ(command->UsedOptions() & ~known, 0U) << command->Name();
}

} // namespace
} // namespace vexa::cli
