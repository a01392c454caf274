#include "base/TextNumber.h"

#include <QString>

#include <gtest/gtest.h>

using namespace tavrin;

TEST(TextNumber, LeadingDecimalNumber)
{
    const struct {
        const char16_t* text;
        double number;
        int64_t whole;
    } cases[] = {
        {u"", 0, 0},           {u"abc", 0, 0},      {u"12abc", 12, 12},   {u"2.9", 2.9, 2},
        {u"-2.9", -2.9, -2},   {u"  7", 7, 7},      {u"1.0", 1, 1},       {u"+3", 3, 3},
        {u".5", 0.5, 0},       {u"-", 0, 0},        {u"1e3x", 1000, 1000}, {u"1e", 1, 1},
        {u"11时", 11, 11},     {u"1e-2", 0.01, 0},   {u"-2E+3", -2000, -2000},     {u"99999999999999999999", 1e20, INT64_MAX},
    };
    for (const auto& c : cases) {
        const auto text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(NumberFromText(text), c.number) << text.toStdString();
        EXPECT_EQ(WholeNumberFromText(text), c.whole) << text.toStdString();
    }
}

TEST(TextNumber, SwitchIsOnExactlyAtOne)
{
    EXPECT_TRUE(SwitchFromText(u"1"));
    EXPECT_TRUE(SwitchFromText(u"1.0"));
    EXPECT_FALSE(SwitchFromText(u"2"));
    EXPECT_FALSE(SwitchFromText(u"0"));
    EXPECT_FALSE(SwitchFromText(u""));
    EXPECT_FALSE(SwitchFromText(u"yes"));
}
