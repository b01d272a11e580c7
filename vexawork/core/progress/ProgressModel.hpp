// The progress window's model: its mode, template, counter, text and bar.
// Both front ends render what it holds; the operations change it with
// ShowStep and the driver callbacks with OnCallback.
#pragma once

#include "host/OperationHost.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// Milliseconds of a monotonic clock. 64 bits, so the once-a-second step
// never stalls when a 32-bit tick count wraps.
using ProgressClock = std::function<uint64_t()>;
uint64_t MonotonicMilliseconds();

class ProgressModel {
public:
    explicit ProgressModel(ProgressClock clock = MonotonicMilliseconds);

    // Applies a step of the operation: sets the mode, empties the template
    // and does what the mode does; a text that is left non-empty by the
    // mode becomes the label's text, an empty one keeps it. In pmSetMax a
    // text that is not an integer raises EConvertError.
    void ShowStep(std::string_view text, ProgressMode mode);

    // pmDriverCount with a template of two integers whose first is fixed
    // for the step: the driver's counter fills the second ("Lesen Archiv
    // %d, Datenblock %d"), so a translation may put them in either order.
    // Until the first callback the text shows the counter 0.
    void ShowDriverCountStep(std::string_view templateText, int64_t first);

    // One driver callback; counter is the caller's block counter (used in
    // pmDriverCount). Returns whether the window needs a redraw.
    bool OnCallback(int32_t counter);

    // One call of the serial driver's idle function, which comes between
    // any two received bytes and in every slice of a silent line: it steps
    // the timed bar as a callback does, but leaves the counting modes
    // alone, which count telegrams and blocks, not bytes. Returns whether
    // the window needs a redraw.
    bool OnIdle();

    ProgressState State() const;
    ProgressMode Mode() const { return mode_; }
    const std::string& Template() const { return template_; }
    int64_t Counter() const { return counter_; }

    // Bar steps of the timed mode.
    static constexpr int32_t kTimedStep = 10;
    static constexpr uint64_t kTimedInterval = 1000;

private:
    void SetCountedPosition(int64_t value);
    void ShowTemplate(int64_t value);

    ProgressClock clock_;
    ProgressMode mode_ = pmReset;
    std::string template_;
    std::optional<int64_t> boundFirst_; // the template's first number, when fixed
    // The callbacks counted in pmCount and pmCountTenths; in pmTimed the
    // clock value from which the bar may step again.
    int64_t counter_ = 0;
    std::string text_;
    int32_t position_ = 0;
    int32_t maximum_ = 100;
};

} // namespace vexa
