// A program download against the simulated Vexa: a program directory with
// the built driver libraries, a program-file directory, vexasim on a
// pseudo-terminal with its journal, and a ScriptedHost that answers the
// download question.
#pragma once

#include "download/VexaDownload.hpp"
#include "host/ScriptedHost.hpp"
#include "SimulatorProcess.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vexa::testing {

using Lines = std::vector<std::string>;

// A tick count that moves only when the download sleeps, starting just
// before the 32-bit wrap: a wait of minutes runs at once.
struct FakeClock {
    uint32_t Now = 0xFFFFF000u;
    DownloadTiming Timing() {
        DownloadTiming timing;
        timing.Clock = [this] { return Now; };
        timing.Sleep = [this](uint32_t ms) { Now += ms; };
        return timing;
    }
};

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts vexasim in a Vexa whose download answers `answer` right after
    // an end record (empty: it never answers).
    void StartVexa(const std::string& answer);
    // A description file "<name>.PDC" whose first line is "<description>,<fileName>"
    // and, unless bytes is none, the program file with these bytes.
    void WriteProgram(const std::string& name, const std::string& description, const std::string& fileName,
                      const std::optional<std::string>& bytes);
    // Runs the download; the choice takes the entry with this description
    // (none selected when there is none), the question gets `answers`.
    DownloadOutcome Run(const std::string& description, std::vector<Answer> answers = {Answer::Ok});

    // The journal once everything sent before has arrived: a line "SYNC"
    // sent at 9600 baud after the run is its last entry and left out.
    Lines DownloadJournal() const;
    // Whether a driver library is still loaded in this process.
    bool DriversLoaded() const;
    // The one box shown, as "kind|caption|text", with "|help N" for a help button.
    std::string OnlyBox() const;

    std::string ProgramDir() const { return root_.Path() + "/prog"; }
    std::string HexDir() const { return root_.Path() + "/hex"; }

    vexa::testsupport::TempDir root_;
    std::optional<vexa::testsupport::SimulatorProcess> vexa_;
    ScriptedHost host_;
    DownloadParams params_;
    // What the choice dialog was given.
    std::vector<ProgramFileEntry> offered_;
    bool chooserCalled_ = false;
};

} // namespace vexa::testing
