// What a person does about a configured directory that is missing or that
// this process may not use: the commands, with every path quoted for the
// shell, and the group that would grant the access.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The group that grants the serial ports on Debian; the package gives the
// data directories to it as well, so that one membership is enough.
inline constexpr std::string_view kReaderGroup = "dialout";

// The login name of this process's user, for the remedies.
std::string CurrentUserName();

// "mkdir -p '<dir>' && chgrp dialout '<dir>' && chmod 2775 '<dir>'": makes
// the directory (create) or an existing one shared by the readers' group,
// as the package's own directories are.
std::string SharedDirectoryCommand(std::string_view path, bool create);

// "Abhilfe: …" for a directory that exists but does not grant this process
// what it needs (write: create files; otherwise list and read): the
// membership in the directory's group where that group has the right,
// else the commands that give the directory to the readers' group.
std::string DirectoryAccessRemedy(const std::string& path, bool write);

} // namespace vexa
