/*
 * Gives each readout test its own directory tree, a scripted host and a simulated Vexa, and offers
 * queries on what the run left behind. SetUp fills params_, StartVexa adds the port, and
 * RunReadout passes the whole to ReadOutVexa, so they must be called in that order. Afterwards the
 * queries read the texts recorded by host_ or the simulator's journal.
 */
#include "ReadoutFixture.hpp"

#include "binding/UserAbort.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vexa::testing {

namespace fs = std::filesystem;

std::string DataFile(const std::string& name) {
    std::string path = VEXA_READOUT_TEST_DATA;
    path += '/';
    path += name;
    return path;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Lines DirectoryEntries(const std::string& directory) {
    Lines names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // directory_iterator yields entries in no specified order, so sorting is what makes the result
    // comparable with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

void ReadoutTest::SetUp() {
    for (const char* file : {"serdrv32.so", "protdrv32.so", "vexasim"}) {
        // FAIL returns from SetUp at once, and GoogleTest then skips the test body, so a missing
        // binary is reported by name.
        if (!fs::exists(testsupport::BinDir() + "/" + file))
            FAIL() << file << " not built in VEXA_BIN_DIR='" << testsupport::BinDir() << "'";
    }
    // The drivers read the same settings from the environment (LC_ALL).
    RegionalSettings::OverrideCurrentForTesting(RegionalSettings::FromLocale("de_DE.UTF-8"));
    for (const std::string& dir : {ProgramDir(), ArcDir(), TempDir(), DumpDir(), LogDir()})
        fs::create_directory(dir);
    // The program loads its drivers from its own directory and nowhere else.
    for (const char* driver : {"serdrv32.so", "protdrv32.so"})
        fs::create_symlink(testsupport::BinDir() + "/" + driver, ProgramDir() + "/" + driver);
    // Copied, not linked like the drivers, so a test can change or delete the definitions without
    // touching the test data.
    fs::copy_file(DataFile("ARCHIV.DEF"), ProgramDir() + "/ARCHIV.DEF");

    params_.ArcPath = ArcDir();
    params_.TempPath = TempDir();
    params_.LogPath = LogDir();
    params_.ProgramDir = ProgramDir() + "/";
    params_.ArchiveInfoDumpDir = DumpDir();
    params_.Host = &host_;
    // The abort flag is not part of the fixture, so it is reset here and in TearDown to keep an
    // abort from reaching another test.
    SetUserAbort(false);
}

void ReadoutTest::TearDown() {
    SetUserAbort(false);
}

void ReadoutTest::StartVexa(const std::string& scenario, const std::vector<std::string>& options) {
    // Must come before LinkPath is read; a second call replaces the earlier simulator.
    vexa_.emplace(scenario, options);
    params_.ComPort = vexa_->LinkPath();
}

ReadoutOutcome ReadoutTest::RunReadout(std::vector<Answer> answers) {
    host_.Script(std::move(answers));
    return ReadOutVexa(params_);
}

Lines ReadoutTest::FinalJournal() const {
    return vexa_->WaitForJournalPrefix("END");
}

int ReadoutTest::DeletedLoggers(const Lines& journal) {
    return static_cast<int>(std::count_if(journal.begin(), journal.end(), [](const std::string& line) {
        // Matches only at position 0: "DELETE 4711" counts, a line with the word further on does
        // not.
        return line.rfind("DELETE ", 0) == 0;
    }));
}

std::vector<std::string> ReadoutTest::MessageTexts() const {
    std::vector<std::string> texts;
    for (const ScriptedHost::Message& m : host_.Messages())
        texts.push_back(m.Text);
    return texts;
}

std::vector<std::string> ReadoutTest::ProgressTexts() const {
    std::vector<std::string> texts;
    for (const ProgressState& state : host_.Progress())
        texts.push_back(state.Text);
    return texts;
}

bool ReadoutTest::HasMessage(int code, const std::string& text) const {
    const std::vector<ScriptedHost::Message>& messages = host_.Messages();
    return std::find(messages.begin(), messages.end(), ScriptedHost::Message{code, text}) != messages.end();
}

// Looks for the German wording, so it finds nothing in a run shown in English.
Lines ReadoutTest::StoredPaths() const {
    Lines paths;
    const std::string marker = " gespeichert in '";
    for (const ScriptedHost::Message& m : host_.Messages()) {
        const auto at = m.Text.find(marker);
        // The npos test comes first and also keeps back() from being called on an empty text.
        if (at == std::string::npos || m.Text.back() != '\'') continue;
        const auto start = at + marker.size();
        // Drops the closing quote. For "X gespeichert in 'ab'" at is 1, start 18 and the size 21,
        // which leaves 2 characters, ab.
        paths.push_back(m.Text.substr(start, m.Text.size() - 1 - start));
    }
    return paths;
}

void ReadoutTest::CreateDebugMarker() const {
    std::ofstream(ProgramDir() + "/DEBUG.RO") << "\n";
}

} // namespace vexa::testing
