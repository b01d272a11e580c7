/*
 * Computes the label and bar position that a progress window shows. A step sets the mode and
 * prepares template, counter and bar; later callbacks advance them as that mode demands and report
 * whether a redraw is due. The front end then takes a copy through State. The same counter holds a
 * number of callbacks in the counting modes and a clock value in the timed one.
 */
#include "progress/ProgressModel.hpp"

#include "vexa/common/Convert.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"

#include <chrono>

namespace vexa {

namespace {

// value modulo maximum, never negative; a bar without room stays at 0.
int32_t Wrap(int64_t value, int32_t maximum) {
    // Also keeps the division below from dividing by zero. With a maximum of 100, 130 gives 30 and
    // -30 gives 70.
    if (maximum <= 0) return 0;
    const int64_t rest = value % maximum;
    return static_cast<int32_t>(rest < 0 ? rest + maximum : rest);
}

} // namespace

uint64_t MonotonicMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

ProgressModel::ProgressModel(ProgressClock clock) : clock_(std::move(clock)) {}

void ProgressModel::ShowStep(std::string_view text, ProgressMode mode) {
    mode_ = mode;
    template_.clear();
    boundFirst_.reset();
    std::string shown(text);
    switch (mode) {
    case pmReset:
        position_ = 0;
        maximum_ = 100;
        break;
    case pmStep:
        // Widened before adding so the sum cannot overflow; at a maximum of 100, 99 goes to 0.
        position_ = Wrap(int64_t{position_} + 1, maximum_);
        break;
    case pmCount:
    case pmCountTenths:
    case pmDriverCount:
        template_ = shown;
        counter_ = 0;
        position_ = 0;
        break;
    case pmSetMax:
        position_ = 0;
        // If this raises, the new mode and the bar at 0 already stand, while the old maximum and
        // label remain.
        maximum_ = StrToInt(text);
        // Keeps the number from becoming the label.
        shown.clear();
        break;
    default: // pmText, pmTimed (its counter carries on), and unused numbers
        position_ = 0;
        break;
    }
    if (!shown.empty()) text_ = std::move(shown);
}

void ProgressModel::ShowDriverCountStep(std::string_view templateText, int64_t first) {
    ShowStep(templateText, pmDriverCount);
    // Must follow ShowStep, which resets the fixed number.
    boundFirst_ = first;
    ShowTemplate(0);
}

bool ProgressModel::OnCallback(int32_t counter) {
    switch (mode_) {
    case pmTimed: {
        const uint64_t now = clock_();
        // From counter 0 a clock of 5000 steps at once and stores 6000; a call at exactly 6000
        // still does nothing, one at 6001 steps.
        if (static_cast<int64_t>(now) <= counter_) return false;
        // At a maximum of 100, 90 goes to a full 100, and the next step, 110, wraps to 10.
        const int64_t stepped = int64_t{position_} + kTimedStep;
        // Past the maximum the bar starts again from its beginning.
        position_ = stepped > maximum_ ? Wrap(stepped, maximum_) : static_cast<int32_t>(stepped);
        counter_ = static_cast<int64_t>(now + kTimedInterval);
        return true;
    }
    case pmCount:
        ++counter_;
        SetCountedPosition(counter_);
        ShowTemplate(counter_);
        return true;
    case pmCountTenths:
        ++counter_;
        // Ten callbacks move the bar by one while the text shows them all: after 25 the bar is at
        // 2 and the text has 25.
        SetCountedPosition(counter_ / 10);
        ShowTemplate(counter_);
        return true;
    case pmDriverCount:
        SetCountedPosition(counter);
        ShowTemplate(counter);
        return true;
    default:
        return false;
    }
}

bool ProgressModel::OnIdle() {
    // The 0 is a filler, as the timed mode does not read the caller's counter.
    return mode_ == pmTimed && OnCallback(0);
}

void ProgressModel::SetCountedPosition(int64_t value) {
    position_ = Wrap(value, maximum_);
}

void ProgressModel::ShowTemplate(int64_t value) {
    if (template_.empty()) return;
    try {
        text_ = boundFirst_
                    ? Format(template_, {static_cast<long long>(*boundFirst_), static_cast<long long>(value)})
                    : Format(template_, {static_cast<long long>(value)});
    } catch (const EConvertError&) {
        // A template that does not take its integers is shown as it is: a
        // callback runs inside a driver call and must not fail.
        text_ = template_;
    }
}

ProgressState ProgressModel::State() const {
    return ProgressState{mode_, text_, position_, maximum_};
}

} // namespace vexa
