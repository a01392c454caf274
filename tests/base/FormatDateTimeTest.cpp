#include "base/FormatDateTime.h"

#include <gtest/gtest.h>

using tavrin::DateTime;
using tavrin::FormatDateTime;

TEST(FormatDateTime, EveryStyle)
{
    const DateTime t = DateTime::fromParts(2024, 3, 5, 7, 8, 9);
    const struct {
        int style;
        const char* text;
    } cases[] = {
        {0, "2024-03-05 07:08:09"}, {1, "2024-03-05"}, {2, "07:08:09"}, {3, "2024年03月05日"},
        {4, "07时08分09秒"}, {5, "20240305"}, {6, "2024年3月5日"}, {7, "20240305070809"},
        {8, "20240305"}, {9, "070809"}, {10, "03-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDateTime(t, c.style).toStdString(), c.text) << "style " << c.style;
    }
}

TEST(FormatDateTime, TwoDigitPartsAndFullYear)
{
    const DateTime t = DateTime::fromParts(987, 11, 25, 23, 45, 56);
    EXPECT_EQ(FormatDateTime(t, 0).toStdString(), "987-11-25 23:45:56");
    EXPECT_EQ(FormatDateTime(t, 6).toStdString(), "987年11月25日");
    EXPECT_EQ(FormatDateTime(DateTime::fromParts(2024, 12, 31), 2).toStdString(), "00:00:00");
}
