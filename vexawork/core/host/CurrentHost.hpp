// The host that the driver callbacks forward to. The callbacks are plain C
// functions without a context argument, so the running operation installs
// its host here for its whole run.
#pragma once

#include "host/OperationHost.hpp"

namespace vexa {

// The installed host, or none.
OperationHost* CurrentHost();

// Installs a host for the lifetime of the scope and puts back the one
// before it afterwards.
class HostScope {
public:
    explicit HostScope(OperationHost& host);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    OperationHost* previous_;
};

} // namespace vexa
