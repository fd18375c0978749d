#include "core/time/DateTime.h"

#include "core/text/Format.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace qv {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::milliseconds kSpan = chrono::sys_days(chrono::year(10'000) / 1 / 1) - kFirstDay;

chrono::year_month_day DateOf(DateTime time) {
    return kFirstDay + chrono::days(time.TotalDays());
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        throw std::out_of_range(Format("{0}-{1}-{2} is no date", year, month, day));
    *this = AddDays((chrono::sys_days(date) - kFirstDay).count()).AddSeconds(hour * 3600LL + minute * 60LL + second);
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).day()));
}

DateTime DateTime::Add(int64_t count, int64_t unitMilliseconds) const {
    if (count < -m_nMilliseconds / unitMilliseconds || count > (kSpan.count() - 1 - m_nMilliseconds) / unitMilliseconds)
        throw std::out_of_range("the date lies outside the years 1 to 9999");
    DateTime sum = *this;
    sum.m_nMilliseconds += count * unitMilliseconds;
    return sum;
}

std::string DateTime::ToString(std::string_view pattern) const {
    constexpr std::string_view kLetters = "yMdHms";
    const int parts[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    if (pattern.empty())
        pattern = "yyyy-MM-dd HH:mm:ss";

    std::string text;
    while (!pattern.empty()) {
        const size_t run = std::min(pattern.size(), pattern.find_first_not_of(pattern[0]));
        if (const size_t part = kLetters.find(pattern[0]); part != std::string_view::npos)
            text += ToText(parts[part], std::string(run, '0'));
        else
            text += pattern.substr(0, run);
        pattern.remove_prefix(run);
    }
    return text;
}

} // namespace qv
