// What the main window takes from its surroundings: where the program and
// its files are, the settings roots, the port sources, the version
// information and the dialogs. The program uses the running process's;
// tests and the snapshot tool put in their own.
#pragma once

#include "HelpFile.hpp"
#include "ports/SerialPorts.hpp"
#include "settings/Registry.hpp"

#include <QString>
#include <string>

namespace vexa {

class TFileVersionInfo;
class UserDialogs;

struct ShellContext {
    // Full path of the program file; the language modules sit beside it
    // under its name with the language's abbreviation appended.
    QString ProgramFile;
    // The program's directory, ending in "/": driver libraries, help file.
    std::string ProgramDir;
    RegistryRoots Roots;
    SerialPortSources Ports;
    // None: the running program's own (ProgramVersionInfo()).
    const TFileVersionInfo* VersionInfo = nullptr;
    // None: message boxes on the screen.
    UserDialogs* Dialogs = nullptr;
    // None: the desktop's browser.
    HelpViewer::UrlOpener OpenUrl;

    // The running program's. Raises vexa::Exception when the program's own
    // path cannot be found.
    static ShellContext ForRunningProgram();
};

} // namespace vexa
