/*
 * Lays out a machine and a user settings directory below one temporary root, fills in the
 * configuration files and builds the environment that leads a program to them. Each writer
 * replaces its whole file, so for the same file the last call wins.
 */
#include "SettingsTree.hpp"

#include <filesystem>

namespace vexa::testsupport {

SettingsTree::SettingsTree() {
    std::filesystem::create_directories(MachineDir() + "/Mirel");
    std::filesystem::create_directories(UserDir() + "/Mirel");
}

void SettingsTree::WritePaths() {
    for (const std::string& dir : {ArcPath(), TempPath(), LogPath(), HexPath()})
        std::filesystem::create_directories(dir);
    WriteTextFile(MachineDir() + "/Mirel/Paths.conf", "ARCPATH=" + ArcPath() + "\nTEMPPATH=" + TempPath() +
                                                          "\nLOGPATH=" + LogPath() +
                                                          "\nHEXPATH=" + HexPath() + "\n");
}

// Starts from a fresh Paths.conf each time, so a second call drops the value put in front by the
// first.
void SettingsTree::WritePathsWith(const std::string& name, const std::string& value) {
    WritePaths();
    const std::string path = MachineDir() + "/Mirel/Paths.conf";
    // The first line that names a value counts: the replacement goes first.
    WriteTextFile(path, name + "=" + value + "\n" + ReadFile(path));
}

void SettingsTree::WriteMachineSettings(const std::string& text) {
    WriteTextFile(MachineDir() + "/Mirel/VexaRead.conf", text);
}

void SettingsTree::WriteUserSettings(const std::string& text) {
    WriteTextFile(UserDir() + "/Mirel/VexaRead.conf", text);
}

// Replaces the same file as WriteUserSettings; a test needing COM and other user values must write
// them in one text.
void SettingsTree::WriteComPort(const std::string& port) {
    WriteUserSettings("COM=" + port + "\n");
}

void SettingsTree::WriteLanguage(int langId) {
    // This file lies beside the Mirel directory, not in it, so it survives WriteUserSettings.
    WriteTextFile(UserDir() + "/Mirel.conf", "LANGID=" + std::to_string(langId) + "\n");
}

Environment SettingsTree::ProgramEnvironment(const std::string& runtimeDir) const {
    return {{"XDG_CONFIG_DIRS", MachineDir()},
            {"XDG_CONFIG_HOME", UserDir()},
            {"XDG_RUNTIME_DIR", runtimeDir.empty() ? Root() : runtimeDir},
            {"LC_ALL", "de_DE.UTF-8"}};
}

} // namespace vexa::testsupport
