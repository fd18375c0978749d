/*
 * Reads wall time from the system clock, and elapsed time as the boot clock's distance from a
 * reading stored at construction.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace qv {
namespace {

// The standard steady clock stands still while the device sleeps; this one does not.
double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

SystemClock::SystemClock() : m_dStartSeconds(BootSeconds()) {}

int64_t SystemClock::EpochMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::ElapsedSeconds() const {
    return BootSeconds() - m_dStartSeconds;
}

int SystemClock::UtcOffsetSeconds(int64_t epochSeconds) const {
    const std::time_t time = epochSeconds;
    std::tm local{};
    // `tm_gmtoff` includes daylight saving, so the answer varies with the moment asked about; a
    // failed conversion counts as UTC.
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

int64_t ManualClock::EpochMilliseconds() const {
    // Only the advanced part is rounded: 0.0016 s adds 2 ms.
    return m_nStartSeconds * 1000 + std::llround(m_dElapsedSeconds * 1000);
}

} // namespace qv
