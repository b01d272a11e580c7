// A pseudo-terminal pair for driving a serial port over a real terminal
// device: the program opens the slave by its path, the test plays the far
// end on the master (or leaves it silent).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::testsupport {

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    int MasterFd() const { return master_; }

    // Sends bytes from the far end (blocking until the pty took them all).
    void Send(const std::vector<uint8_t>& bytes) const;
    void Send(const std::string& text) const;
    // Reads what the driver sent, waiting up to timeoutMs for `count` bytes.
    std::vector<uint8_t> Receive(size_t count, int timeoutMs = 5000) const;

    // A second descriptor on the slave, opened before the driver opens it:
    // lets a test look at the slave's termios while the driver holds it.
    int ObserverFd();

    // Hangs up the far end.
    void CloseMaster();

private:
    int master_ = -1;
    int observer_ = -1;
    std::string slavePath_;
};

} // namespace vexa::testsupport
