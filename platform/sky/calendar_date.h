#pragma once
// A date and time on the real (proleptic Gregorian) calendar, years 1..9999, as the sky clock keeps
// it, with the invariant text form "MM/dd/yyyy HH:mm:ss" that save keys ("JoinDate") and the clock
// label use. The text never depends on the device's locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/field_codec.h"

namespace pl {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..days in the month
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarDate&) const = default;

    static void Describe(RecordBuilder<CalendarDate>& r) {
        r.Field("year", &CalendarDate::year);
        r.Field("month", &CalendarDate::month);
        r.Field("day", &CalendarDate::day);
        r.Field("hour", &CalendarDate::hour);
        r.Field("minute", &CalendarDate::minute);
        r.Field("second", &CalendarDate::second);
    }
};

namespace calendar {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
bool IsValid(const CalendarDate& d);

// Days since 0001-01-01 (day 0) and back.
std::int64_t DayNumber(int year, int month, int day);
CalendarDate FromDayNumber(std::int64_t dayNumber);  // time of day 00:00:00

// "MM/dd/yyyy HH:mm:ss": two-digit month, day, hours, minutes and seconds, four-digit year, 24 h.
std::string FormatText(const CalendarDate& d);
// Exactly that form and a real date; anything else is none.
std::optional<CalendarDate> ParseText(std::string_view text);

}  // namespace calendar
}  // namespace pl
