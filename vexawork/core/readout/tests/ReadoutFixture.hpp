// A readout against the simulated Vexa: a program directory with the built
// driver libraries and the test ARCHIV.DEF, archive, temp and dump
// directories, vexasim on a pseudo-terminal with its journal, and a
// ScriptedHost that answers the questions.
#pragma once

#include "host/ScriptedHost.hpp"
#include "readout/VexaReadOut.hpp"
#include "SimulatorProcess.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {
inline void PrintTo(const ScriptedHost::Message& message, std::ostream* os) {
    *os << "{" << message.Code << ", \"" << message.Text << "\"}";
}
} // namespace vexa

namespace vexa::testing {

using Lines = std::vector<std::string>;

// The readout tests' data directory.
std::string DataFile(const std::string& name);
std::string ReadBytes(const std::string& path);
// Every entry of a directory, hidden ones included, sorted.
Lines DirectoryEntries(const std::string& directory);

// A ScriptedHost that can also act when a message arrives: the moment
// where a cancel is seen only by the readout's own loop test.
class MessageHookHost : public ScriptedHost {
public:
    void OnMessage(std::function<void(std::string_view)> action) { onMessage_ = std::move(action); }
    void AddMessage(int code, std::string_view text) override {
        ScriptedHost::AddMessage(code, text);
        if (onMessage_) onMessage_(text);
    }

private:
    std::function<void(std::string_view)> onMessage_;
};

class ReadoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts vexasim with a scenario (a path) and extra options.
    void StartVexa(const std::string& scenario, const std::vector<std::string>& options = {});
    // Runs ReadOutVexa with these answers to the questions.
    ReadoutOutcome RunReadout(std::vector<Answer> answers);
    // The journal once the connection has ended (the end mark is the last
    // thing any readout sends).
    Lines FinalJournal() const;
    // Loggers the Vexa confirmed as deleted.
    static int DeletedLoggers(const Lines& journal);

    std::vector<std::string> MessageTexts() const;
    std::vector<std::string> ProgressTexts() const;
    bool HasMessage(int code, const std::string& text) const;
    // The full paths that the "gespeichert in '...'" messages name, in order.
    Lines StoredPaths() const;
    void CreateDebugMarker() const;

    std::string ProgramDir() const { return root_.Path() + "/prog"; }
    std::string ArcDir() const { return root_.Path() + "/arc"; }
    std::string TempDir() const { return root_.Path() + "/temp"; }
    std::string DumpDir() const { return root_.Path() + "/dump"; }
    std::string LogDir() const { return root_.Path() + "/log"; }

    vexa::testsupport::TempDir root_;
    std::optional<vexa::testsupport::SimulatorProcess> vexa_;
    MessageHookHost host_;
    ReadoutParams params_;
};

} // namespace vexa::testing
