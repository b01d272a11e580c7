// The message list Memo1 as the core's MessageList: one line per message.
#pragma once

#include "runlog/MessageSink.hpp"

#include <QStringList>

class QPlainTextEdit;

namespace vexa {

class MemoLines final : public MessageList {
public:
    explicit MemoLines(QPlainTextEdit* memo) : memo_(memo) {}

    // One new line at the end, shown at once; an empty text adds an empty line.
    void AddLine(std::string_view text) override;

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void Clear();

private:
    QPlainTextEdit* memo_;
    // An empty document and one holding a single empty line look alike.
    bool empty_ = true;
};

} // namespace vexa
