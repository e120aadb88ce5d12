/*
 * Converts tick counts to calendar fields and text and back, taking the device's zone rules from
 * the C library. ToCivil splits ticks for both formatters and for the local offset lookup;
 * FromParts does the checked opposite, and ParseIso relies on it for its fields. Text with a
 * written offset goes one step further: it is brought to UTC, and UtcToLocal then moves it to the
 * device's zone. The clock behind Now is a single replaceable source shared by the whole process.
 */
#include "progress/DateTime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace UITemplate {

namespace {

namespace chr = std::chrono;

constexpr int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31T23:59:59.9999999
constexpr int FractionDigits = 7;

const chr::sys_days FirstDay = chr::year{1} / chr::January / 1;
// The two dates lie 719,162 days apart. FirstDay has to stay defined above this, since variables
// at namespace scope are initialised in order of definition.
const int64_t UnixEpochTicks = (chr::sys_days{chr::year{1970} / chr::January / 1} - FirstDay).count() * TicksPerDay;

DateTime::NowSource& CurrentNowSource() {
    // A function-local static is built on the first call, so a clock can be installed even while
    // other globals are still being initialised.
    static DateTime::NowSource source;
    return source;
}

struct Civil {
    int Year, Month, Day, Hour, Minute, Second;
    int64_t Fraction;
};

// Needs ticks from 0 to MaxTicks, because a negative count would leave a negative time of day. One
// day plus 36,610,000,000 ticks gives 2 January of year 1 and 3661 seconds, which is 01:01:01.
Civil ToCivil(int64_t ticks) {
    const chr::year_month_day date{FirstDay + chr::days{ticks / TicksPerDay}};
    const int64_t ofDay = ticks % TicksPerDay;
    const auto seconds = static_cast<int>(ofDay / DateTime::TicksPerSecond);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), seconds / 3600, seconds / 60 % 60, seconds % 60,
            ofDay % DateTime::TicksPerSecond};
}

// Rounds down, for a positive divisor, where plain division rounds towards zero. Half a second
// before 1970 is -5,000,000 ticks: the quotient by 10,000,000 is 0, and the negative remainder
// lowers it to -1, the second that contains the instant.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Seconds east of UTC of the device's zone at a UTC instant.
int64_t OffsetAtUtc(int64_t utcTicks) {
    const std::time_t seconds = FloorDiv(utcTicks - UnixEpochTicks, DateTime::TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff;
}

// Seconds east of UTC of the device's zone at a local wall-clock time.
int64_t OffsetAtLocal(int64_t localTicks) {
    const Civil c = ToCivil(localTicks);
    std::tm local{};
    local.tm_year = c.Year - 1900;
    local.tm_mon = c.Month - 1;
    local.tm_mday = c.Day;
    local.tm_hour = c.Hour;
    local.tm_min = c.Minute;
    local.tm_sec = c.Second;
    // A negative flag makes mktime decide for itself whether summer time applies. The call is made
    // for its side effect of filling in tm_gmtoff.
    local.tm_isdst = -1;
    std::mktime(&local);
    return local.tm_gmtoff;
}

std::optional<DateTime> UtcToLocal(int64_t utcTicks) {
    if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
    const int64_t local = utcTicks + OffsetAtUtc(utcTicks) * DateTime::TicksPerSecond;
    // The zone shift can push a valid UTC time out of range: the first hour of year 1 falls below
    // tick 0 in a zone west of UTC.
    if (local < 0 || local > MaxTicks) return std::nullopt;
    return DateTime(local, DateTimeKind::Local);
}

DateTime SystemNow() {
    const auto sinceEpoch = chr::duration_cast<chr::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>>(
        chr::system_clock::now().time_since_epoch());
    return *UtcToLocal(UnixEpochTicks + sinceEpoch.count());
}

// Reads exactly count digits at pos.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    // The position moves only on success, so ParseIso can probe for one more fraction digit and
    // still find the zone character in place.
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, DateTimeKind kind) {
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    // The calendar check knows month lengths and leap years. Without it the conversion to days
    // would roll 30 February over into March.
    if (year < 1 || year > 9999 || !date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= TicksPerSecond) return std::nullopt;
    const int64_t days = (chr::sys_days{date} - FirstDay).count();
    return DateTime(days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + fractionTicks, kind);
}

DateTime DateTime::Now() {
    const NowSource& source = CurrentNowSource();
    return source ? source() : SystemNow();
}

void DateTime::SetNowSource(NowSource source) { CurrentNowSource() = std::move(source); }

std::string DateTime::ToIsoString() const {
    const Civil c = ToCivil(_ticks);
    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.Year, c.Month, c.Day, c.Hour,
                               c.Minute, c.Second);
    std::string out(text, length);
    if (c.Fraction != 0) {
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(c.Fraction));
        // Padding to seven digits keeps the place values when zeros are cut: 5,000,000 ticks
        // become .5 and 50 ticks become .000005.
        out += std::string_view(text).substr(0, std::string_view(text).find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const int64_t offset = OffsetAtLocal(_ticks);
        // The sign is printed separately, so the split uses the magnitude: -12,600 seconds is 210
        // minutes and prints as -03:30.
        const int64_t minutes = std::llabs(offset) / 60;
        length = std::snprintf(text, sizeof text, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                               static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
        out.append(text, length);
    }
    return out;
}

std::string DateTime::ToGeneralString() const {
    const Civil c = ToCivil(_ticks);
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.Year, c.Month, c.Day,
                                     c.Hour, c.Minute, c.Second);
    return std::string(text, length);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;

    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        int digits = 0;
        int digit;
        // An eighth digit stays unread and makes the text fail at the zone step.
        while (digits < FractionDigits && ReadDigits(text, pos, 1, digit)) {
            fraction = fraction * 10 + digit;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: .25 arrives as 25 after two digits, and five more
        // factors of ten make it 2,500,000.
        for (; digits < FractionDigits; ++digits) fraction *= 10;
    }

    if (pos == text.size()) return FromParts(year, month, day, hour, minute, second, fraction, DateTimeKind::Unspecified);
    if (Expect(text, pos, 'Z')) {
        if (pos != text.size()) return std::nullopt;
        return FromParts(year, month, day, hour, minute, second, fraction, DateTimeKind::Utc);
    }

    // The end of the text was handled above, so a character is left to read here.
    const char sign = text[pos++];
    int offsetHours, offsetMinutes;
    if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    const auto written = FromParts(year, month, day, hour, minute, second, fraction, DateTimeKind::Unspecified);
    if (!written) return std::nullopt;
    const int64_t offset = (offsetHours * 60 + offsetMinutes) * TicksPerMinute * (sign == '-' ? -1 : 1);
    // An offset says how far the written time is ahead of UTC, so it is subtracted: 01:00 at
    // +02:00 is 23:00 UTC on the day before.
    return UtcToLocal(written->Ticks() - offset);
}

} // namespace UITemplate
