#include "AbortSignals.hpp"

#include "binding/UserAbort.hpp"

#include <csignal>

namespace vexa::cli {
namespace {

volatile std::sig_atomic_t abortSignal = 0;

extern "C" void OnAbortSignal(int) {
    abortSignal = 1;
    // A lock-free atomic store: allowed in a signal handler.
    vexa::SetUserAbort(true);
}

void Install(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = OnAbortSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a prompt waiting for input returns at once.
    // SA_RESETHAND: a second Ctrl-C ends a program that no longer reacts.
    action.sa_flags = SA_RESETHAND;
    sigaction(signalNumber, &action, nullptr);
}

} // namespace

void InstallAbortSignals() {
    Install(SIGINT);
    Install(SIGTERM);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool AbortSignalReceived() {
    return abortSignal != 0;
}

} // namespace vexa::cli
