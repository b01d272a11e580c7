/*
 * Hands a message to the list, the log or both, skipping null targets.
 */
#include "runlog/MessageRouter.hpp"

namespace vexa {

void MessageRouter::AddMessage(int code, std::string_view text) {
    if (code != MSG_LOG_ONLY && list_ != nullptr) list_->AddLine(text);
    if (code > MSG_MEMO_ONLY && log_ != nullptr) log_->WriteLine(code, text);
}

} // namespace vexa
