/*
 * Appends messages to a text widget as one block each and reads them back by splitting its text at
 * line breaks.
 */
#include "MemoLines.hpp"

#include "UiText.hpp"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace vexa {

void MemoLines::AddLine(std::string_view text) {
    QTextCursor cursor(memo_->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, which the first line fills; a break here would
    // leave a blank line on top.
    if (!empty_) cursor.insertBlock();
    cursor.insertText(ToQ(text));
    empty_ = false;
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

QStringList MemoLines::Lines() const {
    if (empty_) return {};
    return memo_->toPlainText().split(u'\n');
}

void MemoLines::SetLines(const QStringList& lines) {
    memo_->setPlainText(lines.join(u'\n'));
    empty_ = lines.isEmpty();
}

void MemoLines::Clear() {
    memo_->clear();
    empty_ = true;
}

} // namespace vexa
