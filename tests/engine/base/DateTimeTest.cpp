/*
 * Checks that dates survive being written and parsed, stop at their limits and keep their moment
 * when the zone changes. Some tests set the shared clock and its zone, so the fixture resets the
 * globals after each one.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {

class Dates : public testing::Test {
    void TearDown() override { ResetGlobals(); }
};

TEST_F(Dates, AreWrittenAndReadBack) {
    const DateTime date(2020, 2, 29, 23, 59, 8);
    // A tick is 100 ns, counted from the start of year 1.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(ToText(date), "02/29/2020 23:59:08");
    EXPECT_EQ(ToText(date, "r"), "Sat, 29 Feb 2020 23:59:08 GMT");
    EXPECT_EQ(FormatText("{0:dd-MM-yy_HH.mm.ss}", date), "29-02-20_23.59.08");
    // 26 hours carry over into one day and two hours, and the sign stands before the whole.
    EXPECT_EQ(ToText(-TimeSpan(26, 3, 4)), "-1.02:03:04");
    EXPECT_EQ(TryParseDateTime(ToText(date)), date);
    EXPECT_EQ(TryParseDateTime(ToText(date, "d")), date.Date());
    EXPECT_EQ(TryParseDateTime(ToText(DateTime::MinValue())), DateTime::MinValue());
    EXPECT_EQ(TryParseHttpDate(ToText(date, "r")), date);
    // In turn: no text, a leap day in a common year, month 13, hour 24, trailing text, and a year
    // too large for the number.
    for (const char* bad : {"", "02/29/2021", "13/01/2020", "01/01/2020 24:00:00", "01/01/2020 x", "1/1/99999999999"}) {
        EXPECT_FALSE(TryParseDateTime(bad)) << bad;
    }
}

TEST_F(Dates, StopAtTheirLimits) {
    // Arithmetic beyond either end stops there instead of wrapping or throwing, even for 1e300
    // seconds.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-86400), DateTime::MinValue());
    EXPECT_EQ(ToText(Clock::Now().AddSeconds(1e300)), "12/31/9999 23:59:59");
}

TEST_F(Dates, KeepTheirMomentAcrossZones) {
    Clock::SetZoneOffset(TimeSpan(2, 0, 0));
    Clock::SetUtcNow(DateTime(2024, 12, 31, 23, 0, 0));
    // The UTC time becomes 23:00:30, which at +2 hours is already 01:00:30 in the new year. Both
    // texts below name that moment and are converted to local time.
    Clock::Advance(30);
    EXPECT_EQ(ToText(Clock::Now()), "01/01/2025 01:00:30");
    EXPECT_EQ(TryParseDateTime("Tue, 31 Dec 2024 23:00:30 GMT"), Clock::Now());
    EXPECT_EQ(TryParseDateTime("2024-12-31T22:00:30-01:00"), Clock::Now());

    const int64_t stored = Clock::Now().ToBinary();
    // A local time is stored as its UTC ticks with the top bit set as a mark. Read back at -5
    // hours it therefore gives 18:00:30 of the old day, the same moment.
    EXPECT_EQ(stored, Clock::UtcNow().Ticks() | INT64_MIN);
    Clock::SetZoneOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(stored), Clock::Now());
}

}  // namespace
