#include "Download.hpp"

namespace vexasim {

namespace {

// Longer lines than any program line; beyond it the rest is dropped so that a
// host sending garbage cannot grow memory without end.
constexpr size_t kMaxLine = 4096;

} // namespace

bool IsEndRecord(const std::string& line) {
    return line.starts_with(":00000001") || line.starts_with("S7") || line.starts_with("S8") ||
           line.starts_with("S9");
}

DownloadMode::DownloadMode(DownloadSettings settings, Line& line, Journal& journal)
    : settings_(std::move(settings)), line_(line), journal_(journal) {}

void DownloadMode::Take(uint8_t byte) {
    if (byte == '\n') return;
    if (byte != '\r') {
        if (current_.size() < kMaxLine) current_ += static_cast<char>(byte);
        return;
    }
    journal_.Write("DOWNLOAD " + EscapeBytes(current_));
    const auto now = Clock::now();
    const std::chrono::milliseconds okDelay(settings_.OkDelayMs);
    answerDue_ =
        IsEndRecord(current_) ? now + okDelay : now + std::chrono::milliseconds(settings_.IdleMs) + okDelay;
    current_.clear();
}

void DownloadMode::Tick() {
    if (!answerDue_ || Clock::now() < *answerDue_) return;
    answerDue_.reset();
    if (settings_.Answer.empty()) return;
    // Journal first: whoever reads the answer finds the line already written.
    journal_.Write("DOWNLOAD-ANSWER " + EscapeBytes(settings_.Answer));
    line_.Send(std::span(reinterpret_cast<const uint8_t*>(settings_.Answer.data()), settings_.Answer.size()));
}

} // namespace vexasim
