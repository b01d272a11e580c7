#include "host/CurrentHost.hpp"

namespace vexa {

namespace {
// Only the thread that runs the operation and its driver callbacks uses it.
OperationHost* currentHost = nullptr;
} // namespace

OperationHost* CurrentHost() {
    return currentHost;
}

HostScope::HostScope(OperationHost& host) : previous_(currentHost) {
    currentHost = &host;
}

HostScope::~HostScope() {
    currentHost = previous_;
}

} // namespace vexa
