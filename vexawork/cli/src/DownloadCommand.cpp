#include "Commands.hpp"
#include "NotAvailable.hpp"

namespace vexa::cli {

int RunDownload(TCliSession& session) {
    return NotAvailable(session.Console(), "download");
}

} // namespace vexa::cli
