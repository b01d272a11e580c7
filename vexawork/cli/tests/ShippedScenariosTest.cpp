// Every scenario shipped with vexasim is an example a person may try after
// installing: each one is read out whole, by vexacli against the simulator
// that found it by its bare name.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"
#include "TestFiles.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

std::vector<std::string> ShippedScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScenarioPath("")))
        if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ShippedScenarios, EachIsReadOutWholeByVexacli) {
    const std::vector<std::string> names = ShippedScenarioNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Every logger of the scenario has a "class".
        const size_t loggers = Occurrences(ReadFile(ScenarioPath(name)), "\"class\"");
        SimulatorProcess sim(name); // the bare name, as a person gives it
        SettingsTree config;
        config.WritePaths();
        const ProcessResult result = RunProgram("vexacli", {"readout", "--yes", "--port", sim.LinkPath()},
                                                config.ProgramEnvironment());
        EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
        EXPECT_NE((result.Out + result.Err).find(std::to_string(loggers) + " Gerät(e) ausgelesen"),
                  std::string::npos)
            << result.Out << result.Err;
        if (loggers > 0) sim.WaitForJournalCount("DELETE ", loggers);
        size_t deleted = 0;
        for (const std::string& line : sim.Journal())
            deleted += line.starts_with("DELETE ") ? 1 : 0;
        EXPECT_EQ(deleted, loggers);
    }
}

} // namespace
} // namespace vexa::cli::testing
