/*
 * Checks the two sets of rules the skin panel rests on, without opening a window. The layout half
 * covers how many thumbnails fit a given width and where frames and thumbnails stand. The text
 * half covers which typed transparencies are accepted and what replaces a refused one.
 */
#include "mainwindow/skinpanel/SkinPanelLayout.h"
#include "mainwindow/skinpanel/TransparencyText.h"

#include <gtest/gtest.h>

using namespace tavrin;

TEST(SkinPanelLayout, DrawsOnlyTheThumbnailsWhoseFrameFitsThePanel)
{
    // Frames start at x = 70, are 220 wide and repeat every 250, so frame n ends at 290 + 250 * (n
    // - 1). The fifth ends at 1290, which is why 1290 gives five and 1289 four.
    const struct
    {
        int count;
        int panelWidth;
        int drawn;
    } cases[] = {
        {4, 1096, 4}, // the last frame ends at 1040
        {5, 1096, 4}, // the fifth would end at 1290
        {9, 1096, 4}, {1, 1096, 1}, {0, 1096, 0}, {-3, 1096, 0}, // an odd count in the skin draws nothing
        {5, 1290, 5}, // exactly wide enough for the fifth
        {5, 1289, 4}, {3, 290, 1},  {3, 289, 0}, // not even the first fits
        {3, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkinPanelLayout::FittingThumbnails(c.count, c.panelWidth), c.drawn)
            << c.count << " backgrounds in a panel " << c.panelWidth << " wide";
}

TEST(SkinPanelLayout, PlacesEachThumbnailInsideItsFrame)
{
    // A thumbnail is inset by 10 on each side of its frame: 70 + 10 = 80, and 220 - 20 = 200.
    EXPECT_EQ(SkinPanelLayout::FrameRect(1), QRect(70, 180, 220, 160));
    EXPECT_EQ(SkinPanelLayout::ThumbnailRect(1), QRect(80, 190, 200, 140));
    EXPECT_EQ(SkinPanelLayout::FrameRect(3), QRect(570, 180, 220, 160));
    EXPECT_EQ(SkinPanelLayout::ThumbnailRect(3), QRect(580, 190, 200, 140));
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(SkinPanelLayout::FrameRect(n).contains(SkinPanelLayout::ThumbnailRect(n))) << n;
    // The number appears twice in an object's name, so 2 gives 22 and 12 gives 1212.
    EXPECT_EQ(SkinPanelLayout::ThumbnailName(2), QStringLiteral("纯色图片22"));
    EXPECT_EQ(SkinPanelLayout::ThumbnailName(12), QStringLiteral("纯色图片1212"));
}

TEST(TransparencyText, TakesWholeNumbersFromZeroToNinetyOnly)
{
    const struct
    {
        const char16_t* text;
        std::optional<int> accepted;
    } cases[] = {
        {u"0", 0},    {u"1", 1},    {u"30", 30},   {u"90", 90},   {u" 45 ", 45},        {u"090", 90}, {u"91", {}},
        {u"95", {}},  {u"100", {}}, {u"-5", {}},   {u"", {}},     {u"  ", {}},          {u"abc", {}}, {u"30abc", {}},
        {u"2.5", {}}, {u"+10", {}}, {u"0010", 10}, {u"１０", {}}, {u"99999999999", {}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(TransparencyText::Accepted(text), c.accepted) << text.toStdString();
        // No accepted value in the table is 20, so a 20 here can only be the fallback.
        EXPECT_EQ(TransparencyText::OrInForce(text, 20), c.accepted.value_or(20)) << text.toStdString();
    }
}
