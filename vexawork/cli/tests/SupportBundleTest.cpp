// vexacli support through the real program: the archive's members, its
// mode, the access code masked in every member, and the masked trace
// still replaying (with the masked code) against a fresh run.
#include "ChildProcess.hpp"
#include "SettingsTree.hpp"
#include "SimulatorProcess.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace vexa::cli::testing {
namespace {

using namespace vexa::testsupport;

// small.json's access code.
const std::string kClearCode = "00001234";

// Reads the archive through to its end and returns each member's content under its path; if a path
// occurs twice, the later content wins. Any header status other than ARCHIVE_OK ends the loop, so
// an archive that did not open gives an empty map besides the failed expectation.
std::map<std::string, std::string> ZipMembers(const std::string& path) {
    std::map<std::string, std::string> members;
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    EXPECT_EQ(archive_read_open_filename(a, path.c_str(), 16384), ARCHIVE_OK) << archive_error_string(a);
    archive_entry* entry = nullptr;
    while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        std::string content;
        char buffer[8192];
        // archive_read_data gives the bytes read, 0 at the end of the member and a negative value
        // on an error, so the count has to stay signed for the loop to stop on both.
        for (la_ssize_t n; (n = archive_read_data(a, buffer, sizeof buffer)) > 0;)
            content.append(buffer, static_cast<size_t>(n));
        EXPECT_EQ(archive_entry_perm(entry), 0600) << archive_entry_pathname(entry);
        // The entry belongs to the reader and is reused for the next header, so path and content
        // are copied into the map before going on.
        members[archive_entry_pathname(entry)] = content;
    }
    archive_read_free(a);
    return members;
}

// Plants the clear code in three places, the user settings, the recorded trace and the run log,
// then bundles them and looks for it in every member. The trace taken out of the bundle finally
// drives a replay, which shows that masking left it usable.
TEST(SupportBundle, HoldsWhatSupportNeedsWithTheAccessCodeMaskedEverywhere) {
    SettingsTree config;
    config.WritePaths();
    // The code stands in the settings and in a run-log line as well.
    config.WriteUserSettings("VEXAZUTCODE=" + kClearCode + "\nTEMPFORMAT=0\n");
    TempDir dir;
    const std::string tracePath = dir.File("trace.txt");
    {
        SimulatorProcess sim(ScenarioPath("small.json"));
        const ProcessResult info = RunProgram(
            "vexacli", {"info", "--yes", "--show-code", "--port", sim.LinkPath(), "--trace", tracePath},
            config.ProgramEnvironment());
        ASSERT_EQ(info.ExitCode, 0) << info.Out << info.Err;
        // Without the clear code in this output, the run would not have shown it at all, and
        // finding none in the bundle later would prove little.
        ASSERT_NE(info.Out.find("VEXAZUTCODE=" + kClearCode), std::string::npos) << info.Out;
    }
    const std::vector<std::string> logs = FilesIn(config.LogPath());
    // Has to stop the test on failure, since front() below needs at least one log.
    ASSERT_EQ(logs.size(), 1u);
    // WriteTextFile is given the whole text: the old content is read while the arguments are
    // evaluated, before the file is written again with the extra line.
    WriteTextFile(config.LogPath() + "/" + logs.front(),
                  ReadFile(config.LogPath() + "/" + logs.front()) + "Zutrittscode " + kClearCode + "\n");

    const std::string bundle = dir.File("bundle.zip");
    const ProcessResult support = RunProgram("vexacli", {"support", "--trace", tracePath, "--output", bundle},
                                             config.ProgramEnvironment());
    ASSERT_EQ(support.ExitCode, 0) << support.Out << support.Err;
    struct stat st {};
    ASSERT_EQ(::stat(bundle.c_str(), &st), 0);
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so these must be
    // clear too.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const std::map<std::string, std::string> members = ZipMembers(bundle);
    for (const std::string& name :
         std::vector<std::string>{"manifest.txt", "check.txt", "ARCHIV.DEF", "versions.txt", "regional.txt",
                                  "settings/machine/Mirel/Paths.conf", "settings/user/Mirel/VexaRead.conf",
                                  "logs/" + logs.front(), "traces/1-trace.txt"})
        EXPECT_EQ(members.count(name), 1u) << name << " missing; " << support.Out;
    for (const auto& [name, content] : members)
        EXPECT_EQ(content.find(kClearCode), std::string::npos) << "the clear code in " << name;
    EXPECT_NE(members.at("settings/user/Mirel/VexaRead.conf").find("VEXAZUTCODE=********"),
              std::string::npos);
    // This line has no VEXAZUTCODE= before the code, so masking by the setting's name alone would
    // fail here. The mask is eight characters, as long as the code.
    EXPECT_NE(members.at("logs/" + logs.front()).find("Zutrittscode ********"), std::string::npos);
    const std::string& trace = members.at("traces/1-trace.txt");
    EXPECT_NE(trace.find(":Masked:access code"), std::string::npos);
    EXPECT_NE(members.at("versions.txt").find("serdrv32.so"), std::string::npos);
    EXPECT_NE(members.at("versions.txt").find("protdrv32.so"), std::string::npos);
    EXPECT_NE(members.at("regional.txt").find("LC_ALL=de_DE.UTF-8"), std::string::npos);
    EXPECT_NE(members.at("check.txt").find("OK"), std::string::npos);

    // The masked trace replays: the Vexa's answer carries the mask, intact.
    const std::string maskedPath = dir.File("masked.txt");
    WriteTextFile(maskedPath, trace);
    SimulatorProcess replay(ReplayTrace{maskedPath});
    // A new tree without the user settings written above, so the masked code expected at the end
    // cannot come from them.
    SettingsTree fresh;
    fresh.WritePaths();
    const ProcessResult info = RunProgram(
        "vexacli", {"info", "--yes", "--show-code", "--port", replay.LinkPath()}, fresh.ProgramEnvironment());
    // Wait for the end of the replay before stopping the simulator, so that the journal counted
    // below covers the whole run.
    const std::vector<std::string> journal = replay.WaitForJournalPrefix("REPLAY-END");
    const ProcessResult sim = replay.Stop();
    EXPECT_EQ(sim.ExitCode, 0) << sim.Err;
    EXPECT_EQ(CountLines(journal, "REPLAY-MASKED"), 1u);
    EXPECT_NE(sim.Err.find("masked"), std::string::npos) << sim.Err;
    EXPECT_EQ(info.ExitCode, 0) << info.Out << info.Err;
    EXPECT_NE(info.Out.find("VEXAZUTCODE=********"), std::string::npos) << info.Out;
}

// The file exists before the run. Exit code 1 alone could have another cause, so the message must
// also name the path, and the old content must still be there.
TEST(SupportBundle, NeverReplacesAnExistingFile) {
    SettingsTree config;
    config.WritePaths();
    TempDir dir;
    const std::string bundle = dir.File("bundle.zip");
    WriteTextFile(bundle, "kept");
    const ProcessResult support =
        RunProgram("vexacli", {"support", "--output", bundle}, config.ProgramEnvironment());
    EXPECT_EQ(support.ExitCode, 1);
    EXPECT_NE(support.Err.find(bundle), std::string::npos) << support.Err;
    EXPECT_EQ(ReadFile(bundle), "kept");
}

} // namespace
} // namespace vexa::cli::testing
