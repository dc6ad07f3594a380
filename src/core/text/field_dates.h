// Date, time and week-code texts of data fields, from a local date and time and the label's formats.
#pragma once

#include <string>
#include <string_view>

#include "text/data_fields.h"

namespace etiqora {

// Days counted from 30 December 1899 (day 0, a Saturday), and back.
long dayNumber(int year, int month, int day);
LocalDateTime dateOfDayNumber(long days);

// The date in a date format of up to three groups of letter, qualifier and separator ("DD-MN-Y4").
std::string formatFieldDate(const LocalDateTime& date, std::string_view dateFormat);
// The time in a time format of up to three groups of letter and separator ("H:M:S").
std::string formatFieldTime(const LocalDateTime& time, std::string_view timeFormat);
// The week code "WWd0": week number floor(D / 7) - floor(J / 7) + 5 (D the date's day number, J that of
// 1 January of its year), ISO day of the week (Monday 1 ... Sunday 7), then "0".
std::string formatWeekCode(const LocalDateTime& date);

} // namespace etiqora
