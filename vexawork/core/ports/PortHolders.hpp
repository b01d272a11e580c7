// Who holds a serial port open or locked: the processes the kernel names in
// /proc/locks for the device's lock and those with the device among their
// open files in /proc/<pid>/fd (other users' processes only when running as
// root). Found without opening the port.
//
// Holding it open without the lock (a terminal program, `cat`) counts as
// well: such a program reads along and takes bytes meant for this one. Not
// counted are this process itself and, for a pseudo-terminal, the
// processes holding its master: they are the far end of the line (a
// simulated Vexa), not another user of the port.
#pragma once

#include <string>
#include <vector>

namespace vexa {

struct PortHolder {
    int Pid = 0;
    std::string Program; // /proc/<pid>/comm; empty when it cannot be read
    bool HoldsLock = false;

    friend bool operator==(const PortHolder&, const PortHolder&) = default;
};

// The holders of the device at devicePath (links followed), lock holders
// first, each process once. Empty when the device cannot be looked at.
std::vector<PortHolder> FindPortHolders(const std::string& devicePath);

// "vexacli (Prozess 4242)"; "Prozess 4242" without a program name.
std::string HolderText(const PortHolder& holder);

// The holders that say who has the port, joined by ", ": the lock holders
// when there are any, else those holding it open. Empty without holders.
std::string HoldersText(const std::vector<PortHolder>& holders);

} // namespace vexa
