// The terminal side of vexacli: lines on standard output and standard error
// and the one progress line, which is drawn on standard error when that is
// a terminal and redrawn in place with a carriage return.
#pragma once

#include "runlog/MessageSink.hpp"

#include <string>
#include <string_view>

namespace vexa::cli {

class ConsoleStreams {
public:
    // The standard descriptors; the progress line only when standard error
    // is a terminal.
    ConsoleStreams();
    ConsoleStreams(int outFd, int errFd, bool progressLine);

    void Out(std::string_view line); // one line on standard output
    void Err(std::string_view line); // one line on standard error
    // A question on standard error, the cursor left behind it.
    void Prompt(std::string_view text);

    // Replaces the progress line; nothing when there is none.
    void Progress(std::string_view text);
    // Removes the progress line, so the next output starts on a clean line.
    void ClearProgress();

    bool HasProgressLine() const { return progressLine_; }
    // The width of the terminal on standard error (80 when unknown).
    int Columns() const;

private:
    void Write(int fd, std::string_view text);

    int outFd_;
    int errFd_;
    bool progressLine_;
    std::string shown_; // the progress line on the screen, empty when none
};

// The message list of the main window, on standard output.
class ConsoleMessageList final : public MessageList {
public:
    explicit ConsoleMessageList(ConsoleStreams& console) : console_(console) {}
    void AddLine(std::string_view text) override { console_.Out(text); }

private:
    ConsoleStreams& console_;
};

} // namespace vexa::cli
