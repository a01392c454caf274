#include "contacts/NameCode.h"

#include <gtest/gtest.h>

using namespace tavrin;

TEST(NameCode, FirstLetterOfEachReadingLettersAndDigitsKept)
{
    const struct
    {
        const char16_t* name;
        const char16_t* code;
    } cases[] = {
        {u"张三2", u"zs2"},
        {u"张三", u"zs"},
        // zh, ch and sh give their first letter only.
        {u"周", u"z"},
        {u"陈", u"c"},
        {u"沈", u"s"},
        {u"常志深", u"czs"},
        // Readings that start with a vowel lose their tone mark.
        {u"阿明", u"am"},
        {u"欧阳娜娜", u"oynn"},
        // Letters are kept in lower case, digits as they are.
        {u"Tom", u"tom"},
        {u"李Lei9", u"llei9"},
        // Full-width letters and digits count as their half-width forms.
        {u"ＡＢ１２", u"ab12"},
        {u"王ｘ３", u"wx3"},
        // Characters without a reading add nothing.
        {u"张·三", u"zs"},
        {u"a b", u"ab"},
        {u"李-四!", u"ls"},
        {u"（王）", u"w"},
        {u"😀张", u"z"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(NameCode(name).toStdString(), QString::fromUtf16(c.code).toStdString()) << name.toStdString();
    }
}

TEST(NameCode, ReadsEachCharacterOnItsOwn)
{
    // As a phrase 重庆 reads "chóng qìng"; the character alone reads "zhòng". A name never
    // loses a letter to the spaces a phrase reading puts between syllables.
    EXPECT_EQ(NameCode(u"重庆").toStdString(), "zq");
    EXPECT_EQ(NameCode(u"张三丰").toStdString(), "zsf");
}
