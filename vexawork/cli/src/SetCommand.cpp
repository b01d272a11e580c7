#include "Commands.hpp"
#include "NotAvailable.hpp"

namespace vexa::cli {

int RunSet(TCliSession& session) {
    return NotAvailable(session.Console(), "set");
}

} // namespace vexa::cli
