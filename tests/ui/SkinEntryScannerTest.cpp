/*
 * Runs a scanner that splits deciphered skin text into entries, where data within a limit is kept
 * and longer data is reported just by its start and length. One sample text holds the edge cases;
 * the first test checks its entries by hand, the second feeds it in blocks and compares with a
 * single feed. Finish has to come before Entries is read, since it closes the last entry.
 */
#include "ui/skinfile/SkinEntryScanner.h"
#include "ui/skinfile/SkinFile.h"

#include "base/ByteText.h"

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

// Data of exactly this length is still held: the sample has 16 bytes that are kept and 17 that are
// not.
constexpr qint64 Limit = 16;

// What a skin file deciphers to: entries joined by the entry separator, each a name, the name
// separator and data; one piece without a name separator.
QByteArray Plain()
{
    const QByteArray entry = SkinFile::EntrySeparator();
    const QByteArray name = SkinFile::NameSeparator();
    QByteArray plain;
    plain += ToGb18030(u"产品名称") + name + "Tavrin";
    plain += entry + ToGb18030(u"空") + name;
    plain += entry + ToGb18030(u"正好") + name + QByteArray(Limit, 'a');
    plain += entry + ToGb18030(u"多一个") + name + QByteArray(Limit + 1, 'b');
    // Gives 2 + 4 + 40 + 4 = 50 bytes of data, over the limit, with name separators in the middle
    // and at the very end.
    plain += entry + ToGb18030(u"怪图片") + name + "xy" + name + QByteArray(40, 'c') + name;
    plain += entry + ToGb18030(u"没有名字分隔");
    // Ends with half a separator, which the scanner has to keep back until Finish shows it is
    // data: 14 + 2 bytes, exactly the limit.
    plain += entry + "n" + name + QByteArray(Limit - 2, 'd') + name.first(2);
    return plain;
}

void ExpectSame(const QList<SkinEntryScanner::Entry>& got, const QList<SkinEntryScanner::Entry>& wanted,
                qsizetype blockSize)
{
    // Stops this helper before the loop could index past the shorter list; the calling test goes
    // on to its next block size.
    ASSERT_EQ(got.size(), wanted.size()) << blockSize;
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, wanted[i].name) << blockSize << " #" << i;
        EXPECT_EQ(got[i].dataStart, wanted[i].dataStart) << blockSize << " #" << i;
        EXPECT_EQ(got[i].dataLength, wanted[i].dataLength) << blockSize << " #" << i;
        EXPECT_EQ(got[i].held, wanted[i].held) << blockSize << " #" << i;
        EXPECT_EQ(got[i].data, wanted[i].data) << blockSize << " #" << i;
    }
}

} // namespace

TEST(SkinEntryScannerTest, SplitsNamesAndDataAndLeavesLongDataWhereItLies)
{
    const QByteArray plain = Plain();
    SkinEntryScanner scanner(Limit);
    scanner.Feed(plain);
    scanner.Finish();
    const QList<SkinEntryScanner::Entry>& entries = scanner.Entries();
    ASSERT_EQ(entries.size(), 7);
    EXPECT_EQ(entries[0].name, QStringLiteral("产品名称"));
    EXPECT_EQ(entries[0].data, "Tavrin");
    // Starts are counted in bytes of the whole text: 8 for the four characters of the name and 4
    // for the separator make 12.
    EXPECT_EQ(entries[0].dataStart, ToGb18030(u"产品名称").size() + SkinFile::NameSeparator().size());
    EXPECT_TRUE(entries[1].held && entries[1].data.isEmpty());
    EXPECT_TRUE(entries[2].held);
    EXPECT_EQ(entries[2].data, QByteArray(Limit, 'a'));
    EXPECT_FALSE(entries[3].held);
    EXPECT_TRUE(entries[3].data.isEmpty());
    EXPECT_EQ(entries[3].dataLength, Limit + 1);
    EXPECT_EQ(plain.mid(entries[3].dataStart, entries[3].dataLength), QByteArray(Limit + 1, 'b'));
    // Everything after the first name separator is data, separators and all.
    EXPECT_EQ(plain.mid(entries[4].dataStart, entries[4].dataLength).first(2), "xy");
    EXPECT_EQ(entries[4].dataLength, 2 + 2 * SkinFile::NameSeparator().size() + 40);
    EXPECT_EQ(entries[5].name, QStringLiteral("没有名字分隔"));
    EXPECT_EQ(entries[5].dataLength, 0);
    EXPECT_EQ(entries[6].data, QByteArray(Limit - 2, 'd') + SkinFile::NameSeparator().first(2));
}

// Separators cut by a block's end at every place, and data crossing the limit inside a block
// or at its end, give what the whole text gives.
TEST(SkinEntryScannerTest, BlocksOfAnySizeGiveWhatTheWholeTextGives)
{
    const QByteArray plain = Plain();
    SkinEntryScanner whole(Limit);
    whole.Feed(plain);
    whole.Finish();
    // Sizes 1 to 3 cut every four-byte separator; 16 and 17 lie on either side of the limit.
    for (const qsizetype blockSize : {1, 2, 3, 4, 5, 7, 9, 16, 17, 33, 100}) {
        SkinEntryScanner scanner(Limit);
        for (qsizetype at = 0; at < plain.size(); at += blockSize)
            scanner.Feed(QByteArrayView(plain).sliced(at, std::min(blockSize, plain.size() - at)));
        scanner.Finish();
        ExpectSame(scanner.Entries(), whole.Entries(), blockSize);
    }
}

TEST(SkinEntryScannerTest, NothingOrNoSeparatorIsOneNamelessEntry)
{
    SkinEntryScanner empty(Limit);
    empty.Finish();
    ASSERT_EQ(empty.Entries().size(), 1);
    EXPECT_TRUE(empty.Entries()[0].name.isEmpty());

    SkinEntryScanner noise(Limit);
    // The limit is for data, not names: these 43 bytes come back whole as a name.
    noise.Feed("no separators at all, longer than the limit");
    noise.Finish();
    ASSERT_EQ(noise.Entries().size(), 1);
    EXPECT_EQ(noise.Entries()[0].name, QStringLiteral("no separators at all, longer than the limit"));
}
