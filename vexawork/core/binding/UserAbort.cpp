/*
 * Keeps the cancel state in one process-wide atomic, which the free functions and the
 * OperationHost members share, so a cancel set through one host is seen by the others.
 */
#include "binding/UserAbort.hpp"

#include "host/OperationHost.hpp"

#include <atomic>

namespace vexa {

namespace {
std::atomic<bool> userAbort{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from signal handlers");
} // namespace

bool UserAbort() {
    return userAbort.load();
}

void SetUserAbort(bool value) {
    userAbort.store(value);
}

bool OperationHost::UserAbort() const {
    // Without the namespace the name would find this member again and recurse without end.
    return vexa::UserAbort();
}

void OperationHost::SetUserAbort(bool value) {
    vexa::SetUserAbort(value);
}

} // namespace vexa
