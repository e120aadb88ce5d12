/*
 * Checks a tick-based date and time on its way to and from ISO text: calendar parts become a
 * value, the value is written under a chosen time zone, and text is read back or refused. The
 * offset written for a local value comes from the zone in force, so tests that depend on it hold a
 * ZoneForTest until their checks are done. The source of the current time is shared by the whole
 * process, so the test that replaces it also clears it.
 */
#include "progress/DateTime.h"

#include <gtest/gtest.h>

#include "tests/progress/RecordFixture.h"

using UITemplate::DateTime;
using UITemplate::DateTimeKind;

namespace {

// The result of FromParts is dereferenced unchecked, so the parts must form a real date. The
// fraction counts ticks of 100 ns: 5000000 is half a second.
DateTime Parts(int year, int month, int day, int hour, int minute, int second, int64_t fraction, DateTimeKind kind) {
    return *DateTime::FromParts(year, month, day, hour, minute, second, fraction, kind);
}

struct FormatCase {
    const char* Zone;
    DateTime Value;
    const char* Text;
};

TEST(DateTimeTest, WritesIsoFormWithTrimmedFractionAndZone) {
    // The fraction has seven digits and loses its trailing zeros: 120 ticks are .0000120, written
    // .000012, and a zero fraction drops the point too. POSIX zone strings count west as positive,
    // so IST-5:30 is written +05:30.
    const FormatCase cases[] = {
        {"IST-5:30", Parts(2026, 3, 14, 9, 26, 53, 5897932, DateTimeKind::Local), "2026-03-14T09:26:53.5897932+05:30"},
        {"IST-5:30", Parts(2026, 3, 14, 9, 26, 53, 1000000, DateTimeKind::Local), "2026-03-14T09:26:53.1+05:30"},
        {"IST-5:30", Parts(2026, 3, 14, 9, 26, 53, 120, DateTimeKind::Local), "2026-03-14T09:26:53.000012+05:30"},
        {"EST5", Parts(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local), "2026-01-02T03:04:05-05:00"},
        {"UTC0", Parts(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local), "2026-01-02T03:04:05+00:00"},
        {"IST-5:30", Parts(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc), "2026-01-02T03:04:05Z"},
        {"IST-5:30", Parts(9999, 12, 31, 23, 59, 59, 9999999, DateTimeKind::Unspecified), "9999-12-31T23:59:59.9999999"},
        {"IST-5:30", DateTime(), "0001-01-01T00:00:00"},
    };
    for (const FormatCase& c : cases) {
        ZoneForTest zone(c.Zone);
        EXPECT_EQ(c.Value.ToIsoString(), c.Text) << c.Zone;
    }
}

struct ParseCase {
    const char* Text;
    std::optional<DateTime> Expected;
};

TEST(DateTimeTest, ReadsOffsetsIntoLocalTimeAndRejectsOtherForms) {
    ZoneForTest zone("IST-5:30");
    // An offset is taken off to reach UTC, then the zone's 5:30 is added: 23:00 on the 13th at
    // -05:00 is 04:00 UTC on the 14th, so 09:30 local.
    const ParseCase cases[] = {
        {"2026-03-14T09:26:53.5897932+05:30", Parts(2026, 3, 14, 9, 26, 53, 5897932, DateTimeKind::Local)},
        {"2026-03-14T04:00:00+00:00", Parts(2026, 3, 14, 9, 30, 0, 0, DateTimeKind::Local)},
        {"2026-03-13T23:00:00-05:00", Parts(2026, 3, 14, 9, 30, 0, 0, DateTimeKind::Local)},
        {"2026-03-14T04:00:00.5Z", Parts(2026, 3, 14, 4, 0, 0, 5000000, DateTimeKind::Utc)},
        {"2024-02-29T04:00:00", Parts(2024, 2, 29, 4, 0, 0, 0, DateTimeKind::Unspecified)},
        {"2026-02-29T04:00:00", std::nullopt},
        {"2026-03-14 04:00:00", std::nullopt},
        {"2026-03-14T04:00", std::nullopt},
        {"2026-03-14T24:00:00", std::nullopt},
        {"2026-03-14T04:00:00.", std::nullopt},
        {"2026-03-14T04:00:00.12345678", std::nullopt},
        {"2026-03-14T04:00:00+5:30", std::nullopt},
        {"2026-03-14T04:00:00Z ", std::nullopt},
        {"0001-01-01T00:00:00+01:00", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        const std::optional<DateTime> parsed = DateTime::ParseIso(c.Text);
        ASSERT_EQ(parsed.has_value(), c.Expected.has_value()) << c.Text;
        if (!parsed) continue;
        EXPECT_EQ(parsed->Ticks(), c.Expected->Ticks()) << c.Text;
        // Equality of two values ignores the kind, so it needs a check of its own.
        EXPECT_EQ(parsed->Kind(), c.Expected->Kind()) << c.Text;
    }
}

TEST(DateTimeTest, SystemNowIsLocalAndReadsBackToTheSameTicks) {
    ZoneForTest zone("EST5");
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_GT(now, Parts(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::ParseIso(now.ToIsoString())->Ticks(), now.Ticks());
}

TEST(DateTimeTest, NowComesFromTheInstalledSourceUntilItIsCleared) {
    const DateTime fixed = Parts(2030, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
    DateTime::SetNowSource([fixed] { return fixed; });
    EXPECT_EQ(DateTime::Now().Ticks(), fixed.Ticks());
    // An empty function brings the system clock back; a source left installed would freeze the
    // time for later tests.
    DateTime::SetNowSource({});
    EXPECT_LT(DateTime::Now(), fixed);
}

TEST(DateTimeTest, ComparesTicksAlone) {
    EXPECT_EQ(DateTime(42, DateTimeKind::Utc), DateTime(42, DateTimeKind::Local));
    EXPECT_LT(DateTime(), DateTime(1, DateTimeKind::Unspecified));
}

} // namespace
