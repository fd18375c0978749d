#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

/// A calendar date and a time of day, in no particular zone, to the millisecond. It spans the years 1 to 9999; a
/// step beyond them raises `std::out_of_range`.
class DateTime {
public:
    static constexpr int64_t kSecondsPerDay = 86'400;

    /// 0001-01-01 00:00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Since 0001-01-01 00:00:00.
    int64_t TotalMilliseconds() const { return m_nMilliseconds; }
    int64_t TotalSeconds() const { return m_nMilliseconds / 1000; }
    /// The difference of two of these is the number of midnights between the two.
    int TotalDays() const { return static_cast<int>(TotalSeconds() / kSecondsPerDay); }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return (TotalDays() + 1) % 7; }
    int Hour() const { return static_cast<int>(TotalSeconds() / 3600 % 24); }
    int Minute() const { return static_cast<int>(TotalSeconds() / 60 % 60); }
    int Second() const { return static_cast<int>(TotalSeconds() % 60); }

    DateTime AddMilliseconds(int64_t count) const { return Add(count, 1); }
    DateTime AddSeconds(int64_t count) const { return Add(count, 1000); }
    DateTime AddDays(int64_t count) const { return Add(count, kSecondsPerDay * 1000); }

    /// Each run of y, M, d, H, m or s in the pattern stands for that part, in at least as many digits. The default is
    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    friend auto operator<=>(DateTime, DateTime) = default;

private:
    DateTime Add(int64_t count, int64_t unitMilliseconds) const;

    int64_t m_nMilliseconds = 0;
};

} // namespace qv
