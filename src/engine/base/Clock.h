#pragma once

#include <atomic>
#include <cstdint>

namespace qv {

/// The device's clocks and time zone. Any thread may read them.
class IClock {
public:
    virtual ~IClock() = default;

    /// Since 1970-01-01 UTC. The user can set this clock, so it may jump.
    virtual int64_t EpochMilliseconds() const = 0;
    /// Since the clock was made. It never jumps, and counts in the background too.
    virtual double ElapsedSeconds() const = 0;
    /// Local time minus UTC at that moment.
    virtual int UtcOffsetSeconds(int64_t epochSeconds) const = 0;
};

/// The real clocks.
class SystemClock final : public IClock {
public:
    SystemClock();

    int64_t EpochMilliseconds() const override;
    double ElapsedSeconds() const override;
    int UtcOffsetSeconds(int64_t epochSeconds) const override;

private:
    double m_dStartSeconds;
};

/// A clock that moves only when told, in a time zone of fixed offset.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t epochSeconds = 1'800'000'000, int utcOffsetSeconds = 0)
        : m_nStartSeconds(epochSeconds), m_nUtcOffsetSeconds(utcOffsetSeconds) {}

    void Advance(double seconds) { m_dElapsedSeconds += seconds; }

    int64_t EpochMilliseconds() const override;
    double ElapsedSeconds() const override { return m_dElapsedSeconds; }
    int UtcOffsetSeconds(int64_t) const override { return m_nUtcOffsetSeconds; }

private:
    int64_t m_nStartSeconds;
    int m_nUtcOffsetSeconds;
    std::atomic<double> m_dElapsedSeconds = 0;
};

} // namespace qv
