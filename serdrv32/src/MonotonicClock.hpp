// The millisecond clock the driver measures its time-outs on. A seam, so
// that tests with the fake port can run time-outs and drain waits on a clock
// they advance themselves.
#pragma once

#include <cstdint>

namespace vexa::serial {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Milliseconds on a clock that never jumps (CLOCK_MONOTONIC).
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int64_t ms) = 0;
};

// CLOCK_MONOTONIC; sleeps are resumed after signals.
MonotonicClock& SystemMonotonicClock();

} // namespace vexa::serial
