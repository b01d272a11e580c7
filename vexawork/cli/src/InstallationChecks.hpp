// The items of "vexacli check": each looks at one part of the installation
// as the programs will use it and adds one line, OK with what it found or
// the problem with its remedy. Nothing here changes a file or a setting.
#pragma once

#include "settings/Registry.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::cli {

struct CheckLine {
    bool Ok = true;
    std::string Item; // what was checked, with its file or name
    std::string Text; // what was found, or the problem and its remedy
};

class CheckReport {
public:
    void Ok(std::string item, std::string text) {
        lines_.push_back({true, std::move(item), std::move(text)});
    }
    void Problem(std::string item, std::string text) {
        lines_.push_back({false, std::move(item), std::move(text)});
    }
    const std::vector<CheckLine>& Lines() const { return lines_; }
    bool AllOk() const;

private:
    std::vector<CheckLine> lines_;
};

// What the checks look at: the settings roots, the program's directory
// (ending in "/"), the port named on the command line, if any, and the
// language of this run with its module (empty: the program's own German).
struct CheckContext {
    RegistryRoots Roots;
    std::string ProgramDir;
    std::string PortOverride;
    int32_t LangId = 0;
    std::string LanguageModule;
};

// All items in the order a person fixes them: settings, directories,
// ARCHIV.DEF, drivers, language modules, port, regional settings.
CheckReport CheckInstallation(const CheckContext& context);

} // namespace vexa::cli
