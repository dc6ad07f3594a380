// Date, time and week-code texts of data fields.
#include "text/field_dates.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace etiqora {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long daysFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

constexpr long DayNumberOf1970 = 25569; // 1970-01-01 counted from 1899-12-30

long floorDiv(long a, long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::string twoDigits(int v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char at(std::string_view s, std::size_t k) {
    return k < s.size() ? s[k] : '\0';
}

} // namespace

LocalDateTime systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

long dayNumber(int year, int month, int day) {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DayNumberOf1970;
}

LocalDateTime dateOfDayNumber(long days) {
    // H. Hinnant's civil_from_days.
    long z = days - DayNumberOf1970 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long y = static_cast<long>(yoe) + era * 400 + (m <= 2);
    LocalDateTime out;
    out.year = static_cast<int>(y);
    out.month = static_cast<int>(m);
    out.day = static_cast<int>(d);
    return out;
}

std::string formatFieldDate(const LocalDateTime& date, std::string_view dateFormat) {
    static constexpr std::array<const char*, 12> months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    std::string out;
    for (std::size_t group = 0, k = 0; group < 3; ++group, k += 3) {
        const char letter = upper(at(dateFormat, k));
        if (letter == '\0') {
            break;
        }
        const char qualifier = at(dateFormat, k + 1);
        switch (letter) {
        case 'D':
            out += twoDigits(date.day);
            break;
        case 'M':
            if (qualifier == 'N') {
                out += twoDigits(date.month);
            } else if (date.month >= 1 && date.month <= 12) {
                out += months[static_cast<std::size_t>(date.month - 1)];
            }
            break;
        case 'Y':
            if (qualifier == '2') {
                out += twoDigits(((date.year % 100) + 100) % 100);
            } else {
                char buffer[16];
                std::snprintf(buffer, sizeof buffer, "%04d", date.year);
                out += buffer;
            }
            break;
        default:
            break;
        }
        const char separator = qualifier == '\0' ? '\0' : at(dateFormat, k + 2);
        if (separator == '\0') {
            break;
        }
        out += separator;
    }
    return out;
}

std::string formatFieldTime(const LocalDateTime& time, std::string_view timeFormat) {
    std::string out;
    for (std::size_t group = 0, k = 0; group < 3; ++group, k += 2) {
        const char letter = upper(at(timeFormat, k));
        if (letter == '\0') {
            break;
        }
        if (letter == 'H') {
            out += twoDigits(time.hour);
        } else if (letter == 'M') {
            out += twoDigits(time.minute);
        } else if (letter == 'S') {
            out += twoDigits(time.second);
        }
        const char separator = at(timeFormat, k + 1);
        if (separator == '\0') {
            break;
        }
        out += separator;
    }
    return out;
}

std::string formatWeekCode(const LocalDateTime& date) {
    const long d = dayNumber(date.year, date.month, date.day);
    const long j = dayNumber(date.year, 1, 1);
    const long week = floorDiv(d, 7) - floorDiv(j, 7) + 5;
    // Day 0 was a Saturday, ISO day 6.
    const long weekday = ((d % 7) + 7 + 5) % 7 + 1;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld%01ld0", week, weekday);
    return buffer;
}

} // namespace etiqora
