/*
 * Converts between calendar dates, day numbers and a fixed 19-character text. DayNumber and
 * FromDayNumber are inverses that share one scheme: years run from March, and 400 of them make an
 * era of 146097 days. FormatText forces its input into shape, while ParseText is strict and ends
 * with IsValid, so a date it returns is a real one.
 */
#include "platform/sky/calendar_date.h"

#include <array>

namespace pl::calendar {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // The table holds 28 for February; a leap year such as 2000 gives 29, while 1900 stays at 28.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

bool IsValid(const CalendarDate& d) {
    return d.year >= kMinYear && d.year <= kMaxYear && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month) && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 &&
           d.minute <= 59 && d.second >= 0 && d.second <= 59;
}

// Civil-day arithmetic on 400-year eras, with the year starting in March so that the leap day
// falls at the end of it.
std::int64_t DayNumber(int year, int month, int day) {
    // January and February belong to the March year that began before them.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so a negative y is shifted first to round down: y = -1 gives
    // era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;  // March = 0
    // (153 * mp + 2) / 5 is the number of days before the month, counted from 1 March: 0 for
    // March, 31 for April, 61 for May.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr std::int64_t kDaysTo0001 = 306;  // 0000-03-01 .. 0001-01-01
    // For 0001-01-01, y is 0, mp 10 and doe 306, so the result is day 0.
    return era * 146097 + doe - kDaysTo0001;
}

CalendarDate FromDayNumber(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the last day of an era, doe 146096 gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would come to 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula above: doy 30 gives mp 0 (31 March), doy 31 gives mp 1 (1 April).
    const std::int64_t mp = (5 * doy + 2) / 153;
    CalendarDate d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

namespace {

// Fills from the last digit back, padding with zeros. Needs a value of 0 or more and a width of at
// most 4, which the clamps and widths in FormatText ensure.
void PutDigits(std::string& out, int value, int width) {
    char buf[4];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buf, static_cast<size_t>(width));
}

bool ReadDigits(std::string_view text, size_t at, int width, int& out) {
    out = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[at + static_cast<size_t>(i)];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::string FormatText(const CalendarDate& d) {
    // Out-of-range parts are clamped so the text always has its fixed shape.
    auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
    std::string out;
    out.reserve(19);
    PutDigits(out, clamp(d.month, 1, 12), 2);
    out += '/';
    // Clamping keeps the shape, not the validity: 31 February comes out as 02/31, which ParseText
    // refuses.
    PutDigits(out, clamp(d.day, 1, 31), 2);
    out += '/';
    PutDigits(out, clamp(d.year, kMinYear, kMaxYear), 4);
    out += ' ';
    PutDigits(out, clamp(d.hour, 0, 23), 2);
    out += ':';
    PutDigits(out, clamp(d.minute, 0, 59), 2);
    out += ':';
    PutDigits(out, clamp(d.second, 0, 59), 2);
    return out;
}

std::optional<CalendarDate> ParseText(std::string_view text) {
    // Must come first: the indexing below and in ReadDigits has no bounds check of its own.
    if (text.size() != 19) return std::nullopt;
    if (text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    CalendarDate d;
    if (!ReadDigits(text, 0, 2, d.month) || !ReadDigits(text, 3, 2, d.day) ||
        !ReadDigits(text, 6, 4, d.year) || !ReadDigits(text, 11, 2, d.hour) ||
        !ReadDigits(text, 14, 2, d.minute) || !ReadDigits(text, 17, 2, d.second))
        return std::nullopt;
    if (!IsValid(d)) return std::nullopt;
    return d;
}

}  // namespace pl::calendar
