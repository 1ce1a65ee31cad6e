/*
 * Does the arithmetic, calendar, zone and text work of DateTime and TimeSpan. Both count ticks: a
 * DateTime from the first day of year 1, held within years 1 to 9999, and a TimeSpan over the
 * whole 64 bits, stopping at the ends instead of wrapping. Calendar fields are worked out from the
 * ticks through std::chrono, and zone changes ask Clock for the offset. Parsing goes through
 * DateReader, which gathers errors until Finish.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Text.h"

namespace engine {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t LastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;
// The two top bits hold the kind in the binary form. They are free because LastTick, about 3.2e18,
// is below 2 to the 62nd, about 4.6e18.
constexpr int64_t UtcBit = int64_t{1} << 62;
constexpr int64_t LocalBit = INT64_MIN;
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

chrono::year_month_day CalendarDay(int64_t ticks) { return FirstDay + chrono::days(TimeSpan(ticks).Days()); }

/// One run of a letter in a picture.
std::string FieldText(DateTime value, char letter, size_t count) {
    // The count is a least width: 7 becomes "7" for one letter and "07" for two, and longer
    // numbers are not cut.
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, count); };
    switch (letter) {
        case 'y': return padded(count <= 2 ? value.Year() % 100 : value.Year());
        case 'M': return count >= 3 ? std::string(MonthNames[value.Month() - 1]) : padded(value.Month());
        case 'd': return count >= 3 ? std::string(DayNames[value.DayOfWeek()]) : padded(value.Day());
        case 'H': return padded(value.Hour());
        case 'm': return padded(value.Minute());
        case 's': return padded(value.Second());
        // Cuts and does not round: half a second is "5000000", of which "fff" takes "500".
        case 'f': return fmt::format("{:07}", value.Ticks() % TimeSpan::TicksPerSecond).substr(0, count);
        // Separators such as ':' and ' ' come through here unchanged.
        default: return std::string(count, letter);
    }
}

/// Takes the pieces of a date from the front of a text, and remembers whether any was wrong.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    // Takes the word whole or leaves the text as it was, so alternatives can be tried in turn.
    bool Accept(std::string_view word) {
        if (!_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    // A failure sticks while reading goes on, so callers need to check only the result of Finish.
    void Expect(std::string_view word) { _failed |= !Accept(word); }

    int Number(int low, int high) {
        const std::string_view digits = Digits();
        // Without digits the value becomes -1, below every low limit used here. The clamped result
        // stays usable even after a failure.
        const int value = TryParseInt(digits).value_or(-1);
        _failed |= value < low || value > high;
        return std::clamp(value, low, high);
    }

    // Gives the index of the name found. A failure gives 0, which is still a valid index.
    template <size_t Count>
    int Name(const std::array<std::string_view, Count>& names) {
        for (size_t i = 0; i < Count; ++i) {
            if (Accept(names[i])) return static_cast<int>(i);
        }
        _failed = true;
        return 0;
    }

    TimeSpan TimeOfDay() {
        const int hour = Number(0, 23);
        Expect(":");
        const int minute = Number(0, 59);
        TimeSpan time(hour, minute, Accept(":") ? Number(0, 59) : 0);
        // The fraction is padded to whole ticks: ".25" becomes 2500000, a quarter of a second.
        // Digits after the seventh are read but dropped.
        if (Accept(".")) time += TimeSpan(*TryParseInt(PadRight(Digits().substr(0, 7), 7, '0')));
        return time;
    }

    // Nothing means that no zone was written, which differs from an offset of zero. The offset
    // needs its colon: "+02:00" is two hours, while "+0200" reads as hour 200 and fails.
    std::optional<TimeSpan> Zone() {
        if (Accept("Z") || Accept(" GMT")) return TimeSpan::Zero();
        if (Accept("+")) return TimeOfDay();
        if (Accept("-")) return -TimeOfDay();
        return std::nullopt;
    }

    std::optional<DateTime> Finish(int year, int month, int day, TimeSpan time) const {
        // Text left over is an error too, and the calendar check turns down days such as 30
        // February, which the limits on single numbers let through.
        if (_failed || !_rest.empty() || !(chrono::year(year) / month / day).ok()) return std::nullopt;
        return DateTime(year, month, day) + time;
    }

private:
    std::string_view Digits() {
        const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view _rest;
    bool _failed = false;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * TicksPerSecond;
    // Rounding a value beyond 64 bits has no defined result, so it is caught first. NaN fails this
    // comparison and becomes 0 below.
    if (std::abs(ticks) >= 0x1p63) return TimeSpan(ticks > 0 ? INT64_MAX : INT64_MIN);
    return TimeSpan(std::isnan(ticks) ? 0 : std::llround(ticks));
}

// The lowest value has no positive counterpart in 64 bits, so it gives the highest.
TimeSpan TimeSpan::operator-() const { return TimeSpan(_ticks == INT64_MIN ? INT64_MAX : -_ticks); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum can overflow only when both signs agree, so the sign of one tells which end was
    // passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) sum = _ticks > 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(sum);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(std::clamp<int64_t>(ticks, 0, LastTick)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // The year is limited to what chrono can hold, with one spare at each end: year 0 falls before
    // tick 0 and year 10000 after LastTick, and the tick limits pull both back.
    const chrono::sys_days date = chrono::year(std::clamp(year, 0, 10000)) / month / day;
    *this = DateTime((date - FirstDay).count() * TimeSpan::TicksPerDay, kind) + TimeSpan(hour, minute, second);
}

DateTime DateTime::FromBinary(int64_t binary) {
    const int64_t ticks = binary & ~(LocalBit | UtcBit);
    // The stored ticks are UTC, so the local time follows the zone in force when it is read, not
    // when it was written.
    if (binary & LocalBit) return DateTime(ticks).ToLocalTime();
    return DateTime(ticks, binary & UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) return ToUniversalTime()._ticks | LocalBit;
    return _kind == DateTimeKind::Utc ? _ticks | UtcBit : _ticks;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(_ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }

// An unspecified time counts as UTC here, but as local in ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks, DateTimeKind::Local) + Clock::ZoneOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the answer, which a first guess finds to within a change of summer time.
    const DateTime guess = *this - Clock::ZoneOffset(*this);
    // Say summer time moves the offset from 1 to 2 hours at 01:00 UTC. For 01:30 local that day,
    // the first lookup gives 2 hours and a guess of 23:30, where the offset is 1, so the answer is
    // 00:30 UTC.
    return DateTime(_ticks, DateTimeKind::Utc) - Clock::ZoneOffset(guess);
}

std::string ToText(DateTime value, std::string_view format) {
    if (format.empty()) format = "MM/dd/yyyy HH:mm:ss";
    if (format == "d") format = "MM/dd/yyyy";
    // The quotes keep the M of GMT from being written as the month. The value itself is not
    // converted to UTC.
    if (format == "r") format = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    std::string text;
    bool quoted = false;
    while (!format.empty()) {
        const char letter = format[0];
        const size_t count = std::min(format.find_first_not_of(letter), format.size());
        if (letter == '\'') {
            // An even run of quotes opens and closes at once, and writes nothing.
            quoted ^= count % 2 == 1;
        } else {
            text += quoted ? std::string(count, letter) : FieldText(value, letter, count);
        }
        format.remove_prefix(count);
    }
    return text;
}

std::string ToText(TimeSpan value) {
    // Negating never gives a negative value here, even for the lowest one, so this recurses once.
    if (value < TimeSpan::Zero()) return "-" + ToText(-value);
    const bool hasFraction = value.Ticks() % TimeSpan::TicksPerSecond != 0;
    // The part below a day is written as a time on the first day: 26 hours become "1.02:00:00".
    return (value.Days() > 0 ? ToText(value.Days()) + "." : "") +
           ToText(DateTime(value.Ticks() % TimeSpan::TicksPerDay), hasFraction ? "HH:mm:ss.fffffff" : "HH:mm:ss");
}

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (const auto utc = TryParseHttpDate(trimmed)) return utc->ToLocalTime();

    DateReader reader(trimmed);
    // "2026-01-15" has its first separator at index 4, "01/15/2026" at index 2.
    const bool yearFirst = trimmed.find_first_of("-/") == 4;
    // Looking for the slash first keeps the minus of a zone from being taken for the separator.
    const std::string_view separator = Contains(trimmed, "/") ? "/" : "-";
    std::array<int, 3> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) reader.Expect(separator);
        // A month above 12 gets past this limit and is turned down by Finish.
        numbers[i] = reader.Number(1, i == (yearFirst ? 0 : 2) ? 9999 : 31);
    }
    // Month, day, year becomes year, month, day: {1, 15, 2026} turns into {2026, 1, 15}.
    if (!yearFirst) std::rotate(numbers.begin(), numbers.begin() + 2, numbers.end());
    const TimeSpan time = reader.Accept(" ") || reader.Accept("T") ? reader.TimeOfDay() : TimeSpan::Zero();
    // Has to be read before Finish, which expects the text to be used up.
    const auto zone = reader.Zone();
    const auto result = reader.Finish(numbers[0], numbers[1], numbers[2], time);
    // With a zone, 12:00+02:00 becomes 10:00 UTC and then local time; without one the time stays
    // as written.
    return result && zone ? (*result - *zone).ToLocalTime() : result;
}

std::optional<DateTime> TryParseHttpDate(std::string_view text) {
    DateReader reader(text);
    // Any of the seven names will do; it isn't compared with the date.
    reader.Name(DayNames);
    reader.Expect(", ");
    const int day = reader.Number(1, 31);
    reader.Expect(" ");
    const int month = reader.Name(MonthNames) + 1;
    reader.Expect(" ");
    const int year = reader.Number(1, 9999);
    reader.Expect(" ");
    const TimeSpan time = reader.TimeOfDay();
    reader.Expect(" GMT");
    const auto result = reader.Finish(year, month, day, time);
    return result ? std::optional(DateTime(result->Ticks(), DateTimeKind::Utc)) : std::nullopt;
}

}  // namespace engine
