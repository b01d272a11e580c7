/*
 * Implements the clock interface on the system's monotonic time, through one shared object created
 * on first use.
 */
#include "MonotonicClock.hpp"

#include <cerrno>
#include <ctime>

namespace vexa::serial {

namespace {

class SystemClockImpl final : public MonotonicClock {
public:
    int64_t NowMs() override {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }

    void SleepMs(int64_t ms) override {
        if (ms <= 0) return;
        timespec wait{};
        wait.tv_sec = static_cast<time_t>(ms / 1000);
        wait.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
        // An interrupted sleep writes the time left back into wait, so each retry sleeps only the
        // remainder.
        while (::clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, &wait) == EINTR) {
        }
    }
};

} // namespace

MonotonicClock& SystemMonotonicClock() {
    static SystemClockImpl clock;
    return clock;
}

} // namespace vexa::serial
