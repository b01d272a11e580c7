// Where a scenario given on the command line is found. A path is taken as
// it stands; a bare name ("demo.json", or "demo") is looked for in the
// current directory first, then in the folder of the shipped scenarios,
// which lies beside the program's own directory: <prefix>/share/vexawork/
// scenarios for the installed <prefix>/lib/vexawork/vexasim, and
// <build>/share/vexawork/scenarios for <build>/bin/vexasim.
#pragma once

#include <string>
#include <vector>

namespace vexasim {

// The folders of shipped scenarios that exist, nearest first.
std::vector<std::string> ShippedScenarioFolders();

// The file to load for `given`. Throws std::runtime_error, naming the
// folders looked in, when a bare name is found nowhere.
std::string LocateScenario(const std::string& given, const std::vector<std::string>& folders);

} // namespace vexasim
