#include "CommandLine.hpp"

#include <gtest/gtest.h>

namespace vexa::cli {
namespace {

struct ParseCase {
    const char* Name;
    std::vector<std::string> Args;
    TCommand Command;
    std::optional<std::string> Port;
    bool AssumeYes;
    std::vector<std::string> Arguments;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesCommandOptionsAndArguments) {
    const ParseCase& c = GetParam();
    const TCliOptions options = ParseCommandLine(c.Args);
    EXPECT_EQ(options.Command, c.Command);
    EXPECT_EQ(options.Port, c.Port);
    EXPECT_EQ(options.AssumeYes, c.AssumeYes);
    EXPECT_EQ(options.Arguments, c.Arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(
        ParseCase{"readout", {"readout"}, TCommand::Readout, std::nullopt, false, {}},
        ParseCase{"options_before",
                  {"--yes", "--port", "/tmp/v0", "readout"},
                  TCommand::Readout,
                  "/tmp/v0",
                  true,
                  {}},
        ParseCase{"options_after", {"info", "-y", "--port=ttyS1"}, TCommand::Info, "ttyS1", true, {}},
        ParseCase{"set_pairs",
                  {"set", "VEXAREADER=TOUR 7", "VEXAIOSIGN=12"},
                  TCommand::Set,
                  std::nullopt,
                  false,
                  {"VEXAREADER=TOUR 7", "VEXAIOSIGN=12"}},
        ParseCase{
            "set_empty_value", {"set", "VEXAREADER="}, TCommand::Set, std::nullopt, false, {"VEXAREADER="}},
        ParseCase{"download",
                  {"download", "Version 2.15"},
                  TCommand::Download,
                  std::nullopt,
                  false,
                  {"Version 2.15"}},
        ParseCase{"dash_dash_ends_options",
                  {"download", "--", "-odd.PDC"},
                  TCommand::Download,
                  std::nullopt,
                  false,
                  {"-odd.PDC"}},
        ParseCase{"ports", {"ports"}, TCommand::Ports, std::nullopt, false, {}},
        ParseCase{"help_wins", {"readout", "extra", "--help"}, TCommand::Help, std::nullopt, false, {}},
        ParseCase{"help_alone", {"-h"}, TCommand::Help, std::nullopt, false, {}}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.Name); });

struct UsageCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* MessagePart;
};

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, RaisesWithReason) {
    const UsageCase& c = GetParam();
    try {
        ParseCommandLine(c.Args);
        FAIL() << "no usage error";
    } catch (const EUsage& e) {
        EXPECT_NE(std::string(e.what()).find(c.MessagePart), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageTest,
    ::testing::Values(UsageCase{"nothing", {}, "Kein Befehl"},
                      UsageCase{"unknown_command", {"auslesen"}, "Unbekannter Befehl 'auslesen'"},
                      UsageCase{"unknown_option", {"readout", "--force"}, "Unbekannte Option '--force'"},
                      UsageCase{"port_without_name", {"readout", "--port"}, "--port"},
                      UsageCase{"port_empty", {"readout", "--port="}, "--port"},
                      UsageCase{"port_twice", {"-p", "a", "readout", "-p", "b"}, "mehrfach"},
                      UsageCase{"readout_with_argument", {"readout", "now"}, "keine Argumente"},
                      UsageCase{"set_without_pairs", {"set"}, "mindestens ein"},
                      UsageCase{"set_without_equals", {"set", "VEXAREADER"}, "'VEXAREADER'"},
                      UsageCase{"set_without_key", {"set", "=5"}, "'=5'"},
                      UsageCase{"download_two", {"download", "a", "b"}, "genau eine"}),
    [](const ::testing::TestParamInfo<UsageCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace vexa::cli
