// The pseudo-terminal the host opens as its serial port, with the link to it
// and its entry in the port list.
#pragma once

#include <string>

namespace vexasim {

class PtyLink {
public:
    // Opens the pseudo-terminal, sets the slave raw at 4800 8N1 before any
    // traffic, links `linkPath` to it and registers the link for the port list.
    // Throws std::system_error / std::runtime_error with the cause.
    explicit PtyLink(const std::string& linkPath);
    ~PtyLink(); // removes both links when they are still ours
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    int Master() const { return master_; }
    // Kept open for the whole run: with no slave descriptor left, the master
    // would read EIO each time the host closes the port between connections.
    int Slave() const { return slave_; }
    const std::string& SlavePath() const { return slavePath_; }
    const std::string& LinkPath() const { return linkPath_; }
    const std::string& RegistrationPath() const { return registrationPath_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::string linkPath_;
    std::string registrationPath_;
};

// The directory the port list reads (vexa::PortRegistrationDirectory).
// Created (mode 0700) when missing; refused when it is not a directory of
// this user.
std::string PortRegistryDirectory();

} // namespace vexasim
