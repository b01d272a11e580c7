// The Vexa's download mode: program lines, each ended by CR, go into its
// flash; after the last one it answers (normally "OK").
#pragma once

#include "Journal.hpp"
#include "Line.hpp"
#include "Scenario.hpp"

#include <optional>
#include <string>

namespace vexasim {

class DownloadMode {
public:
    DownloadMode(DownloadSettings settings, Line& line, Journal& journal);

    void Take(uint8_t byte);
    // When the answer is due, if one is pending.
    std::optional<Clock::time_point> AnswerDue() const { return answerDue_; }
    // Sends the answer once it is due.
    void Tick();

private:
    DownloadSettings settings_;
    Line& line_;
    Journal& journal_;
    std::string current_;
    std::optional<Clock::time_point> answerDue_;
};

// Intel HEX end-of-file record or a Motorola S7/S8/S9 termination record.
bool IsEndRecord(const std::string& line);

} // namespace vexasim
