// The command line of vexacli: one subcommand, its arguments and the
// options, which may stand before or after the subcommand.
#pragma once

#include "CliCommand.hpp"
#include "vexa/common/Exception.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::cli {

struct CliOptions {
    // The command named on the line; nullptr only with --help alone.
    const CliCommand* Command = nullptr;
    // --help: the help of the command, or the whole help without one.
    bool Help = false;
    // --port NAME: the serial port for this run only (not stored).
    std::optional<std::string> Port;
    // --yes: the connection and download questions are answered with Yes.
    bool AssumeYes = false;
    // --show-code: info prints the access code instead of asterisks.
    bool ShowCode = false;
    // --language ID: the locale id of this run's texts (not stored).
    std::optional<int32_t> Language;
    // --trace FILE: a serial trace of this run (readout, info, set, download).
    std::optional<std::string> TracePath;
    // --output FILE: where support writes its archive.
    std::optional<std::string> OutputPath;
    // set: the KEY=VALUE pairs; download: the description or .PDC file.
    std::vector<std::string> Arguments;
};

// A command line that cannot be run; the message says why.
class EUsage : public Exception {
public:
    using Exception::Exception;
};

// args: the arguments after the program name. Raises EUsage.
CliOptions ParseCommandLine(const std::vector<std::string>& args);

// The language that --language asks for, looked for before the whole
// command line is read so that its complaints come in that language;
// nothing when there is no such option or its value is unknown.
std::optional<int32_t> RequestedLanguage(const std::vector<std::string>& args);

} // namespace vexa::cli
