// The settings of one vexacli or vexawork run and the directories they name,
// all below one temporary directory: XDG_CONFIG_DIRS (local machine) holds
// Mirel/Paths.conf and the machine's Mirel/VexaRead.conf, XDG_CONFIG_HOME
// (current user) the user's Mirel/VexaRead.conf.
#pragma once

#include "ChildProcess.hpp"
#include "TestFiles.hpp"

#include <string>

namespace vexa::testsupport {

class SettingsTree {
public:
    // Both settings directories, still without files.
    SettingsTree();

    // Writes Mirel/Paths.conf with the four directories (created).
    void WritePaths();
    // Mirel/Paths.conf with one value put in front ("ARCPATH=/nowhere").
    void WritePathsWith(const std::string& name, const std::string& value);
    // Mirel/VexaRead.conf of the local machine ("TEMPFORMAT=0\n...").
    void WriteMachineSettings(const std::string& text);
    // Mirel/VexaRead.conf of the current user.
    void WriteUserSettings(const std::string& text);
    // COM under the current user.
    void WriteComPort(const std::string& port);
    // LANGID under the current user (Mirel.conf): 1033 English, 1031 German.
    void WriteLanguage(int langId);

    const std::string& Root() const { return dir_.Path(); }
    std::string ArcPath() const { return Root() + "/arc"; }
    std::string TempPath() const { return Root() + "/temp"; }
    std::string LogPath() const { return Root() + "/log"; }
    std::string HexPath() const { return Root() + "/hex"; }
    std::string MachineDir() const { return Root() + "/machine"; }
    std::string UserDir() const { return Root() + "/user"; }

    // The environment entries that point a program at this tree, German
    // regional settings; the simulator's runtime directory when its port
    // list is to be seen.
    Environment ProgramEnvironment(const std::string& runtimeDir = "") const;

private:
    TempDir dir_;
};

} // namespace vexa::testsupport
