// Runs the built vexacli as a child process with its own settings in
// temporary directories, the way a script or a service would start it.
#pragma once

#include "SimulatorProcess.hpp"

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::cli::testing {

// A settings tree and the directories it names, all below one temporary
// directory: XDG_CONFIG_DIRS (local machine) holds Mirel/Paths.conf,
// XDG_CONFIG_HOME (current user) Mirel/VexaRead.conf.
class CliConfig {
public:
    CliConfig();

    // Writes Mirel/Paths.conf with the four directories (created).
    void WritePaths();
    // Replaces one line of Mirel/Paths.conf ("ARCPATH=/nowhere").
    void WritePathsWith(const std::string& name, const std::string& value);
    // COM under the current user.
    void WriteComPort(const std::string& port);

    std::string ArcPath() const { return dir_.Path() + "/arc"; }
    std::string TempPath() const { return dir_.Path() + "/temp"; }
    std::string LogPath() const { return dir_.Path() + "/log"; }
    std::string HexPath() const { return dir_.Path() + "/hex"; }

    // The environment entries that point vexacli at this tree; the
    // simulator's runtime directory when its port list is to be seen.
    std::map<std::string, std::string> Environment(const std::string& runtimeDir = "") const;

private:
    std::string MachineDir() const { return dir_.Path() + "/xdg"; }
    std::string UserDir() const { return dir_.Path() + "/home"; }

    vexasim::testing::TempDir dir_;
};

struct CliResult {
    int ExitCode = -1; // -1 when it did not exit normally
    std::string Out;
    std::string Err;
};

class CliProcess {
public:
    // Starts $VEXA_BIN_DIR/vexacli with args; environment entries replace
    // the inherited ones. Standard input is /dev/null (no terminal).
    CliProcess(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // Reads both outputs to their end and waits for the exit.
    CliResult Finish();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
};

CliResult RunCli(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment);

// Writes a file, creating its directory.
void WriteTextFile(const std::string& path, const std::string& text);

// The names of the regular files in a directory, sorted.
std::vector<std::string> FilesIn(const std::string& directory);

} // namespace vexa::cli::testing
