#include "AbortSignals.hpp"

#include "binding/CancelSignalName.hpp"
#include "binding/UserAbort.hpp"

#include <csignal>

namespace vexa::cli {
namespace {

volatile std::sig_atomic_t abortSignal = 0;

extern "C" void OnAbortSignal(int signalNumber) {
    if (abortSignal == 0) abortSignal = signalNumber;
    // A lock-free atomic store: allowed in a signal handler.
    vexa::SetUserAbort(true);
}

void Install(int signalNumber, int flags) {
    struct sigaction action {};
    action.sa_handler = OnAbortSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a prompt waiting for input returns at once.
    action.sa_flags = flags;
    sigaction(signalNumber, &action, nullptr);
}

void Ignore(int signalNumber) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(signalNumber, &ignore, nullptr);
}

} // namespace

void InstallAbortSignals() {
    // SA_RESETHAND: a second Ctrl-C ends a program that no longer reacts.
    Install(SIGINT, SA_RESETHAND);
    Install(SIGTERM, SA_RESETHAND);
    Install(SIGHUP, 0);
    Ignore(SIGPIPE);
    Ignore(SIGXFSZ);
}

bool AbortSignalReceived() {
    return abortSignal != 0;
}

const char* AbortSignalName() {
    return CancelSignalName(abortSignal);
}

} // namespace vexa::cli
