// The one reporting path of the program: every message goes through
// AddMessage, which routes it to the message list and/or the run log by
// its code.
#pragma once

#include <string_view>

namespace vexa {

// Message list only (never written to the run log).
constexpr int MSG_MEMO_ONLY = -9999;
// Run log only (not shown in the message list).
constexpr int MSG_LOG_ONLY = -9998;
// The two codes a readout writes with their own number into the run log:
// the identity of the Vexa being read, and a logger whose files were stored.
constexpr int kMsgVexaIdentity = 1;
constexpr int kMsgStoredDevice = 3;

// What operations and the driver binding report to. Texts are UTF-8.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void AddMessage(int code, std::string_view text) = 0;
};

// The message list of the main window as the core sees it (Memo1 in the
// GUI, the terminal in the console front end, a vector in tests).
class MessageList {
public:
    virtual ~MessageList() = default;
    // One new line; an empty text adds an empty line.
    virtual void AddLine(std::string_view text) = 0;
};

} // namespace vexa
