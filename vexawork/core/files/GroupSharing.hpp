// Files in directories that several staff accounts share. The package makes
// its data directories group-owned with the set-group-ID bit (root:dialout
// 2775), so that every member of the group may read out; a file the program
// creates there gets read and write for that group whatever the user's
// umask, so that a colleague's readout can append to the same day's run log
// and replace or remove what another account wrote. In a directory without
// the set-group-ID bit the umask decides, as for any other program.
#pragma once

namespace vexa {

// Whether the directory (an open descriptor of it) has the set-group-ID bit.
bool IsGroupSharedDirectory(int directoryFd);

// For a file just created in a group-shared directory: adds read and write
// for the group to its mode. Nothing elsewhere. Returns 0, or the errno of
// a failed fchmod.
int ShareWithDirectoryGroup(int fileFd, int directoryFd);

} // namespace vexa
