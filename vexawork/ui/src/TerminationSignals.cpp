/*
 * Carries a termination signal from the signal handler into Qt's event loop. The handler notes the
 * signal in static variables, sets the cancel flag and writes the signal number to a pipe as one
 * byte; the notifier on the read end then has ReadPipe emit Received. The static variables can be
 * read before the event loop has run.
 */
#include "TerminationSignals.hpp"

#include "binding/CancelSignalName.hpp"
#include "binding/UserAbort.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <QSocketNotifier>
#include <unistd.h>

namespace vexa {
namespace {

int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t firstSignal = 0;
volatile std::sig_atomic_t signalCount = 0;

extern "C" void OnTerminationSignal(int signalNumber) {
    if (firstSignal == 0) firstSignal = signalNumber;
    signalCount = signalCount + 1;
    // A lock-free atomic store and a write(): both allowed in a handler.
    SetUserAbort(true);
    const char byte = static_cast<char>(signalNumber);
    // write() may change errno, and the interrupted code may be about to read its own value.
    const int savedErrno = errno;
    (void)!::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void Handle(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Lets interrupted system calls that support it resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

TerminationSignals* instance = nullptr;

} // namespace

TerminationSignals& TerminationSignals::Install() {
    if (instance == nullptr) instance = new TerminationSignals();
    return *instance;
}

TerminationSignals* TerminationSignals::Installed() {
    return instance;
}

const char* TerminationSignals::ReceivedName() {
    return CancelSignalName(firstSignal);
}

int TerminationSignals::ReceivedCount() {
    return signalCount;
}

TerminationSignals::TerminationSignals() {
    // Non-blocking at both ends: a full pipe cannot hang the handler, and ReadPipe's loop ends
    // once the pipe is empty. The pipe must exist before the handlers that write to it.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // then the default: the signal ends the program
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
    Handle(SIGTERM, OnTerminationSignal);
    Handle(SIGHUP, OnTerminationSignal);
    Handle(SIGXFSZ, SIG_IGN);
}

void TerminationSignals::ReadPipe() {
    char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1)
        emit Received(QString::fromLatin1(CancelSignalName(static_cast<unsigned char>(byte))));
}

} // namespace vexa
