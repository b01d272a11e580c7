// AddMessage as the main window does it: the code decides whether a
// message goes to the message list, the run log or both.
//
//   MSG_MEMO_ONLY (-9999) and codes below   message list only
//   MSG_LOG_ONLY (-9998)                    run log only
//   any other code                          both, the code in the log line
#pragma once

#include "runlog/MessageSink.hpp"
#include "runlog/RunLog.hpp"

namespace vexa {

class MessageRouter final : public MessageSink {
public:
    // Either may be null: no message list (console without output), no log.
    MessageRouter(MessageList* list, RunLog* log) : list_(list), log_(log) {}

    void AddMessage(int code, std::string_view text) override;

private:
    MessageList* list_;
    RunLog* log_;
};

} // namespace vexa
