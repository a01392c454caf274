/*
 * Checks how a skin background and transparency are chosen from stored settings, the contents of
 * the skin store and the day's festival. The fixture fills a store whose item data are plain
 * words, so the returned background tells directly which item was picked. Tests write a setting,
 * build a SkinChoice from the same store and settings, and compare its fields. The last two tests
 * need no fixture and check the step before that, from a date to a festival name.
 */
#include "ui/skinfile/FestivalName.h"
#include "ui/skinfile/SkinChoice.h"

#include "settings/SettingsFile.h"
#include "base/Clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

const QString Pf = QStringLiteral("pf");

// GoogleTest builds a new fixture for each test, so clearing the store or writing a setting in one
// test does not reach the next.
class SkinChoiceTest : public testing::Test
{
protected:
    SkinChoiceTest()
        : m_settings(m_dir.filePath(QStringLiteral("config.ini")))
    {
        for (int n = 1; n <= 3; ++n)
            m_store.Append(QStringLiteral("纯色图片%1").arg(n), QByteArray("plain") + QByteArray::number(n));
        m_store.Append(QStringLiteral("圣诞图片1"), QByteArray("christmas"));
        m_store.Append(QStringLiteral("春节图片1"), QByteArray("spring"));
    }

    // Writes cstp before reading the choice back, so a test that needs the key to be unset has to
    // call FromSettings itself.
    SkinChoice choose(const QString& cstp, const QString& festival = {})
    {
        m_settings.WriteSetting(Pf, QStringLiteral("cstp"), cstp);
        return SkinChoice::FromSettings(m_store, m_settings, festival);
    }

    // Must stay above m_settings: members are built in declaration order, and the settings path is
    // taken from this directory.
    QTemporaryDir m_dir;
    SettingsFile m_settings;
    SkinStore m_store;
};

} // namespace

TEST_F(SkinChoiceTest, PlainColourNumberPicksTheBackground)
{
    const struct
    {
        const char* cstp;
        const char* background;
    } cases[] = {
        {"2", "plain2"}, {"3", "plain3"}, {"0", "plain1"}, {"-4", "plain1"}, {"abc", "plain1"},
        {"9", "plain1"}, // no such item: back to the first plain colour
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose(QString::fromLatin1(c.cstp)).background, QByteArray(c.background)) << c.cstp;
}

TEST_F(SkinChoiceTest, FestivalPictureWinsWhateverCstpSays)
{
    EXPECT_EQ(choose(QStringLiteral("3"), QStringLiteral("圣诞")).background, QByteArray("christmas"));
    EXPECT_EQ(choose(QStringLiteral("2"), QStringLiteral("春节")).background, QByteArray("spring"));
    // With only the first plain colour left, the festival name has no picture to match.
    m_store.Clear();
    m_store.Append(QStringLiteral("纯色图片1"), QByteArray("plain1"));
    EXPECT_EQ(choose(QStringLiteral("1"), QStringLiteral("圣诞")).background, QByteArray("plain1"))
        << "a skin without the festival picture falls back to the first plain colour";
}

TEST_F(SkinChoiceTest, TheDayDecidesTheFestivalBackground)
{
    // The stored number stays 3 throughout, so plain3 shows that the choice returns to the user's
    // colour the day after a festival and the day before one.
    const struct
    {
        int year, month, day;
        const char* background;
    } cases[] = {{2024, 12, 25, "christmas"}, {2025, 1, 29, "spring"}, {2025, 1, 30, "plain3"}, {2024, 12, 24, "plain3"}};
    for (const auto& c : cases) {
        const QString festival = FestivalName::ForDate(DateTime::fromParts(c.year, c.month, c.day));
        EXPECT_EQ(choose(QStringLiteral("3"), festival).background, QByteArray(c.background))
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(SkinChoiceTest, EmptyKeysAreWrittenWithTheirDefaults)
{
    // Nothing has been written yet, and reading the choice also stores the defaults.
    const SkinChoice choice = SkinChoice::FromSettings(m_store, m_settings, {});
    EXPECT_EQ(choice.background, QByteArray("plain1"));
    EXPECT_EQ(m_settings.ReadSetting(Pf, QStringLiteral("cstp")), QStringLiteral("1"));
    EXPECT_EQ(m_settings.ReadSetting(Pf, QStringLiteral("bjtp")), QStringLiteral("0"));
}

TEST_F(SkinChoiceTest, TransparencyOutsideOneToNinetyCountsAsZero)
{
    // Both ends of the range are covered: 90 is kept while 91 becomes 0, not 90.
    const struct
    {
        const char* pftmd;
        int transparency;
    } cases[] = {{"95", 0}, {"91", 0}, {"90", 90}, {"30", 30}, {"1", 1}, {"0", 0}, {"-5", 0}, {"", 0}, {"x", 0}};
    for (const auto& c : cases) {
        m_settings.WriteSetting(Pf, QStringLiteral("pftmd"), QString::fromLatin1(c.pftmd));
        EXPECT_EQ(SkinChoice::FromSettings(m_store, m_settings, {}).transparency, c.transparency) << c.pftmd;
    }
}

TEST(FestivalNameTest, ChristmasAndLunarNewYearsDay)
{
    const struct
    {
        int year, month, day;
        const char16_t* festival;
    } cases[] = {
        {2024, 12, 25, u"圣诞"}, {1999, 12, 25, u"圣诞"}, {2024, 12, 24, u""}, {2024, 12, 26, u""},
        {2024, 2, 10, u"春节"},  {2025, 1, 29, u"春节"},  {2023, 1, 22, u"春节"}, {2024, 2, 11, u""},
        {2024, 2, 9, u""},       {2024, 6, 1, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FestivalName::ForDate(DateTime::fromParts(c.year, c.month, c.day, 13, 5, 0)),
                  QString::fromUtf16(c.festival))
            << c.year << "-" << c.month << "-" << c.day;
    }
    // One second before midnight still belongs to the 25th.
    const ManualClock clock(DateTime::fromParts(2024, 12, 25, 23, 59, 59));
    EXPECT_EQ(FestivalName::Today(clock), QStringLiteral("圣诞"));
}

TEST(FestivalNameTest, TheFirstDayOfALeapFirstMonthIsNoFestival)
{
    // The first two calls differ just in the last argument, so the leap flag alone removes the
    // festival.
    EXPECT_EQ(FestivalName::ForDay(5, 1, 1, 1, false), QStringLiteral("春节"));
    EXPECT_EQ(FestivalName::ForDay(5, 1, 1, 1, true), QString());
    EXPECT_EQ(FestivalName::ForDay(5, 1, 2, 1, false), QString());
}
