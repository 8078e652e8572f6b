#pragma once

#include <ctime>

namespace corvane {

/// A date and a time of day, held unchecked. The default has the day of the month 0, which is no date.
class Time {
public:
    Time() = default;
    explicit Time(const std::tm& value) : value(value) {}

    /// Takes the date as it is written: the full year, and January as month 1.
    Time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        constexpr int kFirstYear = 1900;
        value.tm_year = year - kFirstYear;
        value.tm_mon = month - 1;
        value.tm_mday = day;
        value.tm_hour = hour;
        value.tm_min = minute;
        value.tm_sec = second;
    }

    const std::tm& Value() const { return value; }

private:
    std::tm value{};
};

}  // namespace corvane
