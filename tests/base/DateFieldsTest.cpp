#include "base/DateFields.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavrin {
namespace {

// 2024-04-09 15:42:07, a Tuesday in a 30-day month.
const DateTime Now = DateTime::fromParts(2024, 4, 9, 15, 42, 7);

struct DateCase
{
    const char* name;
    DateFields typed;
    DateFields expected;
};

class NormaliseDateTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(NormaliseDateTest, ReplacesWhatIsOutOfRangeAndPads)
{
    DateFields fields = GetParam().typed;
    NormaliseDate(fields, Now);
    EXPECT_EQ(fields, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormaliseDateTest,
    ::testing::Values(DateCase{ "PadsMonthAndDay", { "2024", "7", "5" }, { "2024", "07", "05" } },
        DateCase{ "Month13IsTheCurrentMonth", { "2024", "13", "5" }, { "2024", "04", "05" } },
        DateCase{ "Month0IsTheCurrentMonth", { "2024", "0", "5" }, { "2024", "04", "05" } },
        DateCase{ "Day31InAThirtyDayMonthIsItsLast", { "2024", "6", "31" }, { "2024", "06", "30" } },
        DateCase{ "Day30InALeapFebruaryIs29", { "2024", "2", "30" }, { "2024", "02", "29" } },
        DateCase{ "Day29InACommonFebruaryIs28", { "2023", "2", "29" }, { "2023", "02", "28" } },
        DateCase{ "Year1900IsTheCurrentYear", { "1900", "3", "1" }, { "2024", "03", "01" } },
        DateCase{ "Year2050IsTheCurrentYear", { "2050", "3", "1" }, { "2024", "03", "01" } },
        DateCase{ "Year2049Stays", { "2049", "3", "1" }, { "2049", "03", "01" } },
        DateCase{ "EmptyBoxesTakeNowAndTheMonthsLastDay", { "", "", "" }, { "2024", "04", "30" } },
        DateCase{ "AHugeYearDoesNotWrap", { "99999999999", "3", "1" }, { "2024", "03", "01" } },
        DateCase{ "AWrappingDayIsNotNegative", { "2024", "3", "4294967327" }, { "2024", "03", "31" } },
        DateCase{ "TheMonthIsCheckedBeforeTheDay", { "2024", "13", "31" }, { "2024", "04", "30" } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct TimeCase
{
    const char* name;
    TimeFields typed;
    TimeFields expected;
};

class NormaliseTimeTest : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(NormaliseTimeTest, ReplacesWhatIsOutOfRangeAndPads)
{
    TimeFields fields = GetParam().typed;
    NormaliseTime(fields, Now);
    EXPECT_EQ(fields, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormaliseTimeTest,
    ::testing::Values(TimeCase{ "Pads", { "7", "8", "9" }, { "07", "08", "09" } },
        TimeCase{ "Hour25IsTheCurrentHour", { "25", "0", "0" }, { "15", "00", "00" } },
        TimeCase{ "Minute60AndSecond60AreTheCurrentOnes", { "1", "60", "60" }, { "01", "42", "07" } },
        TimeCase{ "EmptyIsZero", { "", "", "" }, { "00", "00", "00" } },
        TimeCase{ "NegativeIsTheCurrentOne", { "-1", "-1", "-1" }, { "15", "42", "07" } },
        TimeCase{ "HugeIsTheCurrentOne", { "99999999999", "0", "0" }, { "15", "00", "00" } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BoxNumberTest, SaturatesToThe32BitRange)
{
    EXPECT_EQ(BoxNumber(QStringLiteral("99999999999")), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(BoxNumber(QStringLiteral("-99999999999")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(BoxNumber(QStringLiteral("2.9")), 2);
    EXPECT_EQ(BoxNumber(QStringLiteral("abc")), 0);
}

TEST(DateOfTest, BuildsOnlyCalendarDays)
{
    EXPECT_EQ(DateOf({ "2024", "02", "29" }), DateTime::fromParts(2024, 2, 29));
    EXPECT_FALSE(DateOf({ "2023", "02", "29" }).has_value());
    EXPECT_FALSE(DateOf({ "2024", "13", "01" }).has_value());
    EXPECT_EQ(MomentOf({ "2024", "2", "29" }, { "23", "59", "59" }), DateTime::fromParts(2024, 2, 29, 23, 59, 59));
    EXPECT_FALSE(MomentOf({ "2024", "2", "29" }, { "24", "0", "0" }).has_value());
}

} // namespace
} // namespace tavrin
