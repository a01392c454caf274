#include "base/FirstLine.h"

#include <gtest/gtest.h>

using namespace tavrin;

TEST(FirstLine, EndsBeforeTheFirstBreakOfAnyKind)
{
    const struct
    {
        const char16_t* text;
        const char16_t* firstLine;
    } cases[] = {
        {u"周会\r\n议程", u"周会"},
        {u"周会\n议程", u"周会"},
        {u"周会\r议程", u"周会"},
        {u"周会\n\r议程", u"周会"}, // the earliest break wins, whatever follows it
        {u"a\rb\r\nc", u"a"},
        {u"没有换行", u"没有换行"},
        {u"\r\n第二行", u""}, // a text that starts with a break has an empty first line
        {u"", u""},
        {u"结尾\r\n", u"结尾"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(FirstLine(text), QString::fromUtf16(c.firstLine)) << text.toStdString();
    }
}
