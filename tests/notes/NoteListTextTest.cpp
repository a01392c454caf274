/*
 * Checks how a note's text is shortened for a list: the first line is kept, and cut with an
 * ellipsis if it exceeds a byte limit. A Chinese character counts as two bytes and an ASCII letter
 * as one.
 */
#include "notes/NoteListText.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

QString Repeat(const char16_t* text, int times)
{
    return QString::fromUtf16(text).repeated(times);
}

TEST(FitNoteText, ShowsTheFirstLineOrCutsWithAnEllipsis)
{
    const QString twenty = Repeat(u"记", 20); // 40 bytes
    // In the split row, 1 + 45 * 2 = 91 bytes fit in 92, and a 46th character would need 93. The
    // dots are added on top of the limit. Text dropped after a line break adds none.
    const struct
    {
        const char* what;
        QString text;
        int bytes;
        QString shown;
    } cases[] = {
        {"first line ends at byte 40 (CR LF)", twenty + QStringLiteral("\r\nmore"), 92, twenty},
        {"a lone LF breaks too", twenty + QStringLiteral("\nmore"), 92, twenty},
        {"a lone CR breaks too", twenty + QStringLiteral("\rmore"), 92, twenty},
        {"100 letters without a break", QString(100, QLatin1Char('a')), 92,
         QString(92, QLatin1Char('a')) + QStringLiteral("...")},
        {"a split character is left out", QStringLiteral("a") + Repeat(u"记", 50), 92,
         QStringLiteral("a") + Repeat(u"记", 45) + QStringLiteral("...")},
        {"exactly the limit stays whole", Repeat(u"记", 46), 92, Repeat(u"记", 46)},
        {"a short type", QStringLiteral("普通记事"), 16, QStringLiteral("普通记事")},
        {"a line past the limit is cut", Repeat(u"记", 10) + QStringLiteral("\r\nx"), 16,
         Repeat(u"记", 8) + QStringLiteral("...")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitNoteText(c.text, c.bytes), c.shown) << c.what;
}

} // namespace
} // namespace tavrin
