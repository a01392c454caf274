#include "base/ByteText.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace tavrin;

TEST(ByteText, LengthIsTheGb18030Length)
{
    EXPECT_EQ(ByteLength(u""), 0);
    EXPECT_EQ(ByteLength(u"abc"), 3);
    EXPECT_EQ(ByteLength(u"提醒"), 4);
    EXPECT_EQ(ByteLength(u"a提醒b"), 6);
    EXPECT_EQ(ByteLength(u"€"), 2);
    EXPECT_EQ(ByteLength(QString::fromUtf8("😀")), 4); // beyond the BMP
    EXPECT_EQ(ByteLength(QString::fromUtf8("\u0080")), 4); // not in the two-byte range
}

// The lengths are learnt a character at a time: every BMP character must still agree with
// the whole-text encoder, whichever order the characters are first met in.
TEST(ByteText, EveryBmpCharacterHasItsEncodedLength)
{
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid()) {
        GTEST_SKIP() << "no GB18030 encoder";
    }
    for (char32_t c = 0xFFFF; c >= 0x80; --c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const QChar ch(static_cast<char16_t>(c));
        const QByteArray encoded = encoder.encode(QStringView(&ch, 1));
        ASSERT_EQ(ByteLength(QStringView(&ch, 1)), encoded.size()) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(ByteText, CutsFallBetweenWholeCharacters)
{
    const QString fifteenLetters = QStringLiteral("abcdefghijklmno");
    const QString sevenChinese = QStringLiteral("一二三四五六七");
    const struct {
        QString text;
        int n;
        QString expected;
    } cases[] = {
        {fifteenLetters, 14, QStringLiteral("abcdefghijklmn")},
        {sevenChinese, 14, sevenChinese},
        {QStringLiteral("a") + sevenChinese, 14, QStringLiteral("a一二三四五六")},
        {QStringLiteral("a一"), 2, QStringLiteral("a")},
        {QStringLiteral("一二"), 3, QStringLiteral("一")},
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("abc"), -3, QString()},
        {QStringLiteral("ab") + QString::fromUtf8("😀"), 5, QStringLiteral("ab")},
        {QStringLiteral("ab") + QString::fromUtf8("😀"), 6, QStringLiteral("ab") + QString::fromUtf8("😀")},
        {QStringLiteral("丂x"), 2, QStringLiteral("丂")}, // its second byte is below 0x80: still one whole character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutToBytes(c.text, c.n), c.expected) << c.text.toStdString() << " at " << c.n;
        EXPECT_EQ(FitTextToWidth(c.text, c.n), c.expected) << c.text.toStdString() << " at " << c.n;
    }
}

// A cut made on the UTF-8 bytes must be the cut of the decoded text, ill-formed bytes
// (decoded to replacement characters) and characters split by the byte budget included.
TEST(ByteText, CutOfUtf8BytesIsTheCutOfTheDecodedText)
{
    const QByteArray texts[] = {
        QByteArray(),
        QByteArray("plain ascii text"),
        QStringLiteral(u"提醒内容：开会、交报告、给家里打电话。").toUtf8(),
        QStringLiteral(u"a€b€c").toUtf8(),
        QByteArray("ab\xF0\x9F\x98\x80" "cd\xF4\x8F\xBF\xBF"), // beyond the BMP, up to U+10FFFF
        QByteArray("\xEF\xBB\xBF" "bom first"),
        QByteArray("\xEF\xBF\xBE\xEF\xB7\x90 noncharacters"),
        QByteArray("nul\0inside", 11),
        QByteArray("bad \xFF byte"),
        QByteArray("lone \x80 continuation"),
        QByteArray("cut short \xE4\xB8"),
        QByteArray("overlong \xC0\xAF and \xE0\x80\xAF"),
        QByteArray("surrogate \xED\xA0\x80 half"),
        QByteArray("past U+10FFFF \xF4\x90\x80\x80"),
        QByteArray("\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80 then bad \xC3"),
    };
    for (const QByteArray& bytes : texts) {
        for (int n = -1; n <= 40; ++n) {
            EXPECT_EQ(CutUtf8ToBytes(bytes.constData(), bytes.size(), n), CutToBytes(QString::fromUtf8(bytes), n))
                << bytes.toHex().toStdString() << " at " << n;
        }
    }
}

TEST(ByteText, LineBreakPositionCountsBytes)
{
    EXPECT_EQ(ByteIndexOfLineBreak(u"ab\r\ncd"), 3);
    EXPECT_EQ(ByteIndexOfLineBreak(u"提醒\r\n"), 5);
    EXPECT_EQ(ByteIndexOfLineBreak(u"ab\ncd"), -1);
}

TEST(ByteText, Gb18030RoundTrip)
{
    const QString text = QStringLiteral("◆※ 提醒 abc ") + QString::fromUtf8("😀");
    const QByteArray bytes = ToGb18030(text);
    EXPECT_EQ(bytes.size(), ByteLength(text));
    EXPECT_EQ(bytes.left(4), QByteArray("\xA1\xF4\xA1\xF9"));
    EXPECT_EQ(FromGb18030(bytes), text);
}
