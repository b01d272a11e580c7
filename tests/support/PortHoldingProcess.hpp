// Another program holding a port: a child process that opens the device (as
// a terminal program or `cat` does, optionally also locking it) under a
// name of its own and keeps it open until the object goes away.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::testsupport {

class PortHoldingProcess {
public:
    struct Options {
        bool Lock = false;        // flock it as the serial driver does
        std::vector<int> KeepFds; // inherited descriptors it keeps (a pty master)
    };

    // Returns once the child holds the device open. name: its program name
    // (/proc/<pid>/comm, at most 15 characters).
    PortHoldingProcess(const std::string& devicePath, const std::string& name, Options options);
    PortHoldingProcess(const std::string& devicePath, const std::string& name)
        : PortHoldingProcess(devicePath, name, Options{}) {}
    ~PortHoldingProcess();
    PortHoldingProcess(const PortHoldingProcess&) = delete;
    PortHoldingProcess& operator=(const PortHoldingProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // "name (Prozess pid)", as the port messages name a holder.
    std::string HolderText() const;

private:
    // Lets the child end and waits for it.
    void Release();

    std::string name_;
    pid_t pid_ = -1;
    int release_ = -1; // closing it lets the child end
};

} // namespace vexa::testsupport
