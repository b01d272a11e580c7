/*
 * Maps the three signals that cancel a run to string literals, so the caller never frees the
 * result or checks it for null.
 */
#include "binding/CancelSignalName.hpp"

#include <csignal>

namespace vexa {

const char* CancelSignalName(int signalNumber) {
    switch (signalNumber) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "";
    }
}

} // namespace vexa
