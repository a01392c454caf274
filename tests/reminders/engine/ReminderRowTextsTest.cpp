/*
 * Checks how reminder records become short display strings: panel rows, today rows, strip entries
 * and picture indexes, plus kind search and sorting by start. Titles are reduced to their first
 * line and then cut to a limit counted in bytes, where a Chinese character takes two, so expected
 * lengths are half the limit for Chinese text. Panel and today rows mark a cut with "...", whereas
 * the strip pads its text to a fixed width and appends the record id.
 */
#include "EngineTestSupport.h"

#include "base/FirstLine.h"
#include "reminders/engine/ReminderRowTexts.h"

#include "base/ByteText.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

namespace Texts = ReminderRowTexts;

TEST(FirstLineTest, EndsBeforeAnyKindOfLineBreak)
{
    const struct
    {
        const char16_t* text;
        const char16_t* first;
    } cases[] = {
        { u"", u"" },
        { u"one line", u"one line" },
        { u"old data\r\nsecond", u"old data" },
        { u"typed here\nsecond", u"typed here" },
        { u"lone cr\rsecond", u"lone cr" },
        { u"\nstarts with a break", u"" },
        { u"中文标题\r\n内容", u"中文标题" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstLine(QString::fromUtf16(c.text)), QString::fromUtf16(c.first))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ReminderRowTextsTest, CutLineKeepsTheFirstLineWithinTheLimitAndNeverSplitsACharacter)
{
    const QString ascii200(200, u'a');
    // 38 Chinese characters are 76 bytes; one ASCII letter first makes the cut fall inside one.
    const QString chinese = QString(40, u'中');
    // The leading x takes one byte and 37 characters take 74, making 75; the next character would
    // need bytes 76 and 77, so it is dropped whole and the result stays one byte under the limit.
    const QString oddChinese = u'x' + QString(40, u'中');
    const struct
    {
        const char* name;
        QString text;
        int limit;
        QString shown;
    } cases[] = {
        { "fits", QStringLiteral("short"), 76, QStringLiteral("short") },
        { "exactly the limit", QString(76, u'a'), 76, QString(76, u'a') },
        { "200 bytes", ascii200, 76, QString(76, u'a') + QStringLiteral("...") },
        { "whole Chinese characters", chinese, 76, QString(38, u'中') + QStringLiteral("...") },
        { "cut falls inside a character", oddChinese, 76, u'x' + QString(37, u'中') + QStringLiteral("...") },
        { "second line dropped", QStringLiteral("first\r\nsecond"), 76, QStringLiteral("first") },
        { "long first line still cut", QString(30, u'b') + u'\n' + QStringLiteral("x"), 16,
            QString(16, u'b') + QStringLiteral("...") },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Texts::CutLine(c.text, c.limit), c.shown) << c.name;
        // The dots come on top of the limit, so a cut line may reach limit + 3 bytes; anything
        // sizing a buffer or column by the limit must allow for them.
        EXPECT_LE(ByteLength(Texts::CutLine(c.text, c.limit)), c.limit + 3) << c.name;
    }
}

TEST(ReminderRowTextsTest, PanelRowsUseTheirStyleLimitsAndTheLongKindName)
{
    ReminderRecord record = RecordBuilder(ReminderKind::LunarYearly, At(2024, 3, 5, 7, 8, 9)).get();
    record.txbt = QString(100, u'标');
    record.txlx = QStringLiteral("一个很长的类型名称超过十六字节\r\n第二行");
    // The flag picks between two sets of limits. With false the title keeps 38 characters (76
    // bytes) and the type 8 (16 bytes); with true they keep 59 (118 bytes) and 10 (20 bytes).
    const Texts::PanelRow single = Texts::ForPanel(record, false);
    EXPECT_EQ(single.title, QString(38, u'标') + QStringLiteral("..."));
    EXPECT_EQ(single.type, QStringLiteral("一个很长的类型名...")); // 16 bytes
    EXPECT_EQ(single.mode, QStringLiteral("农历(每年)"));
    EXPECT_EQ(single.date, QStringLiteral("2024-03-05"));
    EXPECT_EQ(single.time, QStringLiteral("07:08:09"));
    const Texts::PanelRow multi = Texts::ForPanel(record, true);
    EXPECT_EQ(multi.title, QString(59, u'标') + QStringLiteral("..."));
    EXPECT_EQ(multi.type, QStringLiteral("一个很长的类型名称超..."));
}

TEST(ReminderRowTextsTest, StateCodesOutsideTheEightPicturesShowTheFirst)
{
    // Valid codes are 0 to 7; 8, 100 and negative values all map to picture 0 rather than being
    // clamped to the nearest end.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 3, 3 }, { 7, 7 }, { 8, 0 }, { -1, 0 }, { 100, 0 } };
    for (const auto& [code, picture] : cases)
        EXPECT_EQ(Texts::StatePicture(code), picture) << code;
}

TEST(ReminderRowTextsTest, TodayRowsAndStripEntries)
{
    ReminderRecord record = RecordBuilder(ReminderKind::Daily, At(2024, 12, 31, 9, 30)).id(42).get();
    record.txbt = QStringLiteral("开会\r\n带上材料");
    EXPECT_EQ(Texts::TodayRow(record), QStringLiteral("09:30:00 每天 开会"));
    const QString entry = Texts::StripEntry(record);
    // The visible part fills 88 bytes whatever the title's length, and "|42" adds the other 3. A
    // longer id would lengthen the entry, not shrink the text.
    EXPECT_EQ(ByteLength(entry), 88 + 3);
    EXPECT_TRUE(entry.startsWith(QStringLiteral(" 09:30:00 每天 开会 ")));
    EXPECT_TRUE(entry.endsWith(QStringLiteral("|42")));
    // StripShownText drops the id suffix but leaves the padding, hence the trim before comparing.
    EXPECT_EQ(Texts::StripShownText(entry).trimmed(), QStringLiteral("09:30:00 每天 开会"));

    record.txbt = QString(60, u'长');
    const QString row = Texts::TodayRow(record);
    EXPECT_TRUE(row.endsWith(QStringLiteral("...")));
    // The limit covers the whole row: "09:30:00 每天 " takes 14 bytes, leaving 38 for the title,
    // which is 19 characters, and then the dots follow.
    EXPECT_EQ(ByteLength(row), 52 + 3);
    // The strip cuts the title alone to 56 bytes and adds no "...".
    EXPECT_TRUE(Texts::StripEntry(record).contains(QString(28, u'长') + u' '));
    EXPECT_FALSE(Texts::StripEntry(record).contains(QString(29, u'长')));
}

TEST(ReminderRowTextsTest, KindSearchMatchesTheLongNamesAndSortingIsStableByStart)
{
    const ReminderRecord lunar = RecordBuilder(ReminderKind::LunarMonthly, At(2024, 1, 1)).get();
    EXPECT_TRUE(Texts::KindMatches(lunar, u"农历"));
    EXPECT_TRUE(Texts::KindMatches(lunar, u"每月"));
    // Search looks inside the long name 农历(每月), so part of it matches but the starred short form
    // does not.
    EXPECT_FALSE(Texts::KindMatches(lunar, u"*每月"));

    // Records 1 and 3 share a start and record 2 is earlier, so the expected order 2, 1, 3 shows
    // both the ascending sort and that ties keep their input order.
    ReminderList list{ RecordBuilder(0, At(2024, 5, 1)).id(1).get(), RecordBuilder(0, At(2024, 1, 1)).id(2).get(),
        RecordBuilder(0, At(2024, 5, 1)).id(3).get() };
    Texts::SortByStartMoment(list);
    EXPECT_EQ(list[0].id, 2);
    EXPECT_EQ(list[1].id, 1);
    EXPECT_EQ(list[2].id, 3);
}

} // namespace
} // namespace tavrin
