#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace UITemplate {

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time as a count of 100-nanosecond ticks since 0001-01-01 00:00:00, with a kind.
// Comparisons look at the ticks alone, whatever the kinds.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    // The minimum date-time, 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
    // Nothing for a date that does not exist or lies outside the years 1 to 9999.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             int64_t fractionTicks, DateTimeKind kind);

    // The device's local time, from the clock that SetNowSource installed.
    static DateTime Now();
    // Tests and the driver replace the clock; an empty source brings the system clock back.
    using NowSource = std::function<DateTime()>;
    static void SetNowSource(NowSource source);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // yyyy-MM-ddTHH:mm:ss, then a point and up to seven fraction digits without trailing zeros
    // when there is a fraction, then the zone: the local offset (+hh:mm), Z, or nothing.
    std::string ToIsoString() const;
    // Reads that form back: an offset is converted to the local time, Z gives a UTC time and no
    // zone an unspecified one. Nothing for any other text.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // The general form shown to people and written to logs: yyyy-MM-dd HH:mm:ss.
    std::string ToGeneralString() const;

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace UITemplate
