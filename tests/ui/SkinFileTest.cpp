/*
 * Packs lists of named items into enciphered skin files, reads them back and checks what the
 * resulting store answers. Small items are held in memory while large ones stay in the file, so
 * several tests change the file under an open store to tell the two apart. Further tests cover the
 * cipher stream that makes reading from the middle of a file possible, the splitting and packing
 * rules, and the order in which folders are searched. The sample lists are rebuilt on each call
 * with the same contents, so a test can pack one and compare with another.
 */
#include "ui/skinfile/Rc4Cipher.h"
#include "ui/skinfile/Rc4Stream.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"
#include "ui/skinfile/SkinLocation.h"

#include "base/ByteText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

using Entries = QList<std::pair<QString, QByteArray>>;

const QString Product = QStringLiteral("Tavrin");

QByteArray Key()
{
    return SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText));
}

Entries SampleEntries()
{
    // Holds each byte value once, zero included, so data treated as text or as a terminated string
    // would come back changed.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(static_cast<char>(i));
    return {
        {QStringLiteral("产品名称"), ToGb18030(Product)},
        {QStringLiteral("窗口背景颜色"), ToGb18030(u"16711680")},
        {QStringLiteral("关闭正常图片"), binary},
        // Data holding the name separator must survive whole.
        {QStringLiteral("怪图片"), QByteArray("ab") + SkinFile::NameSeparator() + QByteArray("cd")},
        {QStringLiteral("空"), QByteArray()},
        {QStringLiteral("窗口背景颜色"), ToGb18030(u"1")}, // a later duplicate is never found
    };
}

// Gives each test a folder of its own, which QTemporaryDir removes with the fixture.
class SkinFileOnDisk : public testing::Test
{
protected:
    // Writes to one fixed path, so a second call in the same test replaces the first file. The
    // local QFile closes on return, and the bytes are on disk before the caller opens the path.
    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("tx8.qskn"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SkinFileOnDisk, PackAndReadRoundTrip)
{
    const SkinFile::PackResult packed = SkinFile::Pack(SampleEntries(), Key());
    ASSERT_TRUE(packed.ok()) << packed.error.toStdString();
    EXPECT_FALSE(packed.bytes.contains(SkinFile::EntrySeparator())) << "the file must be enciphered";

    const std::optional<SkinStore> store = SkinFile::Read(write(packed.bytes), Key(), Product);
    ASSERT_TRUE(store.has_value());
    const Entries sample = SampleEntries();
    // The duplicate counts here: the store keeps six entries in file order, though a lookup by
    // name reaches just the first of the two.
    ASSERT_EQ(store->Size(), sample.size());
    for (qsizetype i = 0; i < sample.size(); ++i) {
        EXPECT_EQ(store->Names().at(i), sample.at(i).first);
        EXPECT_EQ(store->Data().at(i), sample.at(i).second) << sample.at(i).first.toStdString();
    }
    // The first of the two equal names wins; 1 would mean that the later one had replaced it.
    EXPECT_EQ(store->ItemNumber(QStringLiteral("窗口背景颜色")), 16711680);
    EXPECT_EQ(store->Item(QStringLiteral("怪图片")), sample.at(3).second);
    // A missing name is no error: it answers empty bytes, or 0 when read as a number.
    EXPECT_TRUE(store->Item(QStringLiteral("没有这一项")).isEmpty());
    EXPECT_EQ(store->ItemNumber(QStringLiteral("没有这一项")), 0);
}

TEST_F(SkinFileOnDisk, NamesAreGbkInTheFile)
{
    const SkinFile::PackResult packed = SkinFile::Pack(SampleEntries(), Key());
    // RC4 combines the text with a key stream by exclusive or, so the same transform that
    // enciphers also deciphers.
    const std::optional<QByteArray> plain = Rc4Cipher::Transform(Key(), packed.bytes);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->startsWith(ToGb18030(u"产品名称") + SkinFile::NameSeparator() + "Tavrin"));
    // Spelled as raw bytes because these are the file format: a changed separator would leave
    // existing skins unreadable even if packing and reading still agreed with each other.
    EXPECT_EQ(SkinFile::EntrySeparator(), QByteArray("\xA1\xF4\xA1\xF9"));
    EXPECT_EQ(SkinFile::NameSeparator(), QByteArray("\xA1\xF1\xA1\xF9"));
}

TEST_F(SkinFileOnDisk, UnreadableOrForeignFilesFail)
{
    const auto packedWith = [](const Entries& entries, const QByteArray& key) {
        return SkinFile::Pack(entries, key).bytes;
    };
    // Has the right product and key, so what makes it fail is the lack of a second entry.
    const Entries oneEntry = {{QStringLiteral("产品名称"), ToGb18030(Product)}};
    const Entries otherProduct = {{QStringLiteral("产品名称"), ToGb18030(u"Other")}, {QStringLiteral("a"), "b"}};
    // The product entry is present but second; the reader looks for it in first place and does not
    // search for it.
    const Entries productSecond = {{QStringLiteral("a"), "b"}, {QStringLiteral("产品名称"), ToGb18030(Product)}};

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // Each row breaks one condition of a readable skin. The row with another key matters because
    // RC4 has no check of its own: a wrong key just gives noise, which must then fail on its
    // contents.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"foreign bytes", QByteArray("PK\x03\x04 this is some zip file, not a skin")},
        {"one entry only", packedWith(oneEntry, Key())},
        {"another product", packedWith(otherProduct, Key())},
        {"product not first", packedWith(productSecond, Key())},
        {"another key", packedWith(SampleEntries(), SkinKey::Build(u"0123456789ABCDEF"))},
        {"not enciphered", SkinFile::EntrySeparator() + ToGb18030(u"产品名称") + SkinFile::NameSeparator()
                               + "Tavrin" + SkinFile::EntrySeparator()},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(SkinFile::Read(write(c.bytes), Key(), Product).has_value()) << c.what;

    EXPECT_FALSE(SkinFile::Read(m_dir.filePath(QStringLiteral("missing.qskn")), Key(), Product).has_value());
}

namespace {

// Bytes that look like a compressed picture, the same on every run.
QByteArray PictureBytes(qsizetype length, uint32_t seed)
{
    // The standard fixes the numbers this generator gives for a seed. Taking the low byte directly
    // keeps that; a standard distribution may differ between libraries.
    std::mt19937 random(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Small items, pictures around the in-memory limit, pictures holding the name separator, and
// pictures that start at any place in the cipher's stream.
Entries MixedEntries()
{
    const qsizetype limit = SkinFile::InMemoryLimit;
    QByteArray separatorInside = PictureBytes(30000, 3);
    // Replaces as many bytes as it puts in, so the picture stays 30000 bytes long. One separator
    // lies at the very start, right behind the one that ends the name, the other in the middle.
    separatorInside.replace(0, SkinFile::NameSeparator().size(), SkinFile::NameSeparator());
    separatorInside.replace(12345, SkinFile::NameSeparator().size(), SkinFile::NameSeparator());
    return {
        {QStringLiteral("产品名称"), ToGb18030(Product)},
        {QStringLiteral("窗口背景颜色"), ToGb18030(u"16711680")},
        {QStringLiteral("主窗口背景图片"), PictureBytes(200000, 1)},
        {QStringLiteral("正好"), PictureBytes(limit, 2)},
        {QStringLiteral("多一个"), PictureBytes(limit + 1, 4)},
        {QStringLiteral("怪图片"), separatorInside},
        {QStringLiteral("空"), QByteArray()},
        {QStringLiteral("关闭正常图片"), PictureBytes(7001, 5)},
        {QStringLiteral("主窗口背景图片"), PictureBytes(9000, 6)}, // a later duplicate is never found
        {QStringLiteral("皮肤名称"), ToGb18030(u"默认")},
    };
}

} // namespace

TEST_F(SkinFileOnDisk, LargeItemsReadFromTheFileAsFromBytesInMemory)
{
    const SkinFile::PackResult packed = SkinFile::Pack(MixedEntries(), Key());
    ASSERT_TRUE(packed.ok()) << packed.error.toStdString();
    // The same bytes take two ways in: through a file, where large items may stay, and through
    // memory. The answers must not show which way was taken.
    const std::optional<SkinStore> fromFile = SkinFile::Read(write(packed.bytes), Key(), Product);
    const std::optional<SkinStore> inMemory = SkinFile::FromBytes(packed.bytes, Key(), Product);
    ASSERT_TRUE(fromFile.has_value());
    ASSERT_TRUE(inMemory.has_value());

    const Entries sample = MixedEntries();
    ASSERT_EQ(fromFile->Names(), inMemory->Names());
    ASSERT_EQ(fromFile->Size(), sample.size());
    const QList<QByteArray> data = fromFile->Data();
    EXPECT_EQ(data, inMemory->Data());
    for (qsizetype i = 0; i < sample.size(); ++i) {
        EXPECT_EQ(data.at(i), sample.at(i).second) << sample.at(i).first.toStdString();
        // Compared with the other store and not with the sample, because the second 主窗口背景图片 finds
        // the first one's 200000 bytes and not its own 9000.
        EXPECT_EQ(fromFile->Item(sample.at(i).first), inMemory->Item(sample.at(i).first))
            << sample.at(i).first.toStdString();
    }
    EXPECT_EQ(fromFile->Item(QStringLiteral("主窗口背景图片")), sample.at(2).second);
    // Two separators follow each other here: the first ends the name, the second must still be
    // there as data.
    EXPECT_EQ(fromFile->Item(QStringLiteral("怪图片")).first(SkinFile::NameSeparator().size()),
              SkinFile::NameSeparator());
    EXPECT_EQ(fromFile->ItemNumber(QStringLiteral("窗口背景颜色")), 16711680);

    // Copies share the open file.
    const SkinStore copy = *fromFile;
    EXPECT_EQ(copy.Item(QStringLiteral("关闭正常图片")), sample.at(7).second);
}

TEST_F(SkinFileOnDisk, AFirstItemLeftInTheFileIsStillCheckedAgainstTheExpectedText)
{
    // A Latin letter takes one byte in GB18030, so this text is ten bytes over the limit and is
    // left in the file. The reader must fetch it from there to compare it.
    const QString longProduct = QString(SkinFile::InMemoryLimit + 10, u'T');
    const Entries entries = {{QStringLiteral("产品名称"), ToGb18030(longProduct)}, {QStringLiteral("a"), "b"}};
    const QString path = write(SkinFile::Pack(entries, Key()).bytes);
    const std::optional<SkinStore> store = SkinFile::Read(path, Key(), longProduct);
    ASSERT_TRUE(store.has_value());
    EXPECT_EQ(store->ItemText(QStringLiteral("产品名称")), longProduct);
    EXPECT_FALSE(SkinFile::Read(path, Key(), Product).has_value());
}

TEST_F(SkinFileOnDisk, AFileCutShortAnswersEmptyBytesForItemsBeyondTheCut)
{
    const Entries sample = MixedEntries();
    const SkinFile::PackResult packed = SkinFile::Pack(sample, Key());
    ASSERT_TRUE(packed.ok());
    const QString path = write(packed.bytes);
    // The store has to be opened before the cut: the test is about a file that shrinks while in
    // use, not about opening a short one.
    const std::optional<SkinStore> store = SkinFile::Read(path, Key(), Product);
    ASSERT_TRUE(store.has_value());

    // Cut inside the separator picture: the pictures before it still read whole, the cut
    // one and all after it are missing rather than garbage; small items are held.
    const QByteArray plain = *Rc4Cipher::Transform(Key(), packed.bytes);
    const QByteArray cutItem = ToGb18030(u"怪图片") + SkinFile::NameSeparator();
    // Lands 100 bytes into the data of 怪图片, leaving 29900 of its 30000 bytes beyond the end.
    const qsizetype cut = plain.indexOf(cutItem) + cutItem.size() + 100;
    // Makes sure the 200000-byte picture lies wholly before the cut, or the first check below
    // would prove nothing.
    ASSERT_GT(cut, 200000);
    ASSERT_TRUE(QFile::resize(path, cut));

    EXPECT_EQ(store->Item(QStringLiteral("主窗口背景图片")), sample.at(2).second);
    EXPECT_EQ(store->Item(QStringLiteral("多一个")), sample.at(4).second);
    EXPECT_EQ(store->Item(QStringLiteral("正好")), sample.at(3).second) << "held in memory";
    EXPECT_TRUE(store->Item(QStringLiteral("怪图片")).isEmpty());
    EXPECT_TRUE(store->Item(QStringLiteral("关闭正常图片")).isEmpty());
    EXPECT_EQ(store->ItemText(QStringLiteral("皮肤名称")), QStringLiteral("默认"));

    // The picture that was read whole a moment ago now answers empty, so the store reads it again
    // on each request and keeps no copy. The colour was held from the start and survives.
    ASSERT_TRUE(QFile::resize(path, 0));
    EXPECT_TRUE(store->Item(QStringLiteral("主窗口背景图片")).isEmpty());
    EXPECT_EQ(store->ItemNumber(QStringLiteral("窗口背景颜色")), 16711680);
}

TEST_F(SkinFileOnDisk, ASkinRenamedOverTheFileLeavesTheOpenStoreAsItWas)
{
    const Entries sample = MixedEntries();
    const QString path = write(SkinFile::Pack(sample, Key()).bytes);
    const std::optional<SkinStore> store = SkinFile::Read(path, Key(), Product);
    ASSERT_TRUE(store.has_value());

    Entries other = sample;
    // Same name, same length and so the same place in the file, but other bytes: a store that
    // opened the path again would silently return this picture.
    other[2].second = PictureBytes(200000, 99);
    const QString newPath = m_dir.filePath(QStringLiteral("tx8.qskn.new"));
    QFile newFile(newPath);
    ASSERT_TRUE(newFile.open(QIODevice::WriteOnly));
    newFile.write(SkinFile::Pack(other, Key()).bytes);
    // Closing writes out what is still buffered; without it the renamed file could be incomplete.
    newFile.close();
    // QFile::rename does not replace an existing file, so the old one must go first. The open
    // store must go on reading it although its name is gone.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(newPath, path));

    EXPECT_EQ(store->Item(QStringLiteral("主窗口背景图片")), sample.at(2).second);
    EXPECT_EQ(SkinFile::Read(path, Key(), Product)->Item(QStringLiteral("主窗口背景图片")), other.at(2).second);
}

TEST(Rc4StreamTest, ResumingFromACopiedStateGivesTheRestOfTheWholeTransform)
{
    const QByteArray key = Key();
    const QByteArray text = PictureBytes(20000, 7);
    const QByteArray whole = *Rc4Cipher::Transform(key, text);
    // The cuts include both ends, where one of the two pieces is empty, and 255 and 256, around
    // the point where RC4's one-byte counter wraps.
    for (const qsizetype at : {qsizetype(0), qsizetype(1), qsizetype(255), qsizetype(256), qsizetype(4096),
                               qsizetype(12345), qsizetype(20000)}) {
        std::optional<Rc4Stream> stream = Rc4Stream::FromKey(key);
        ASSERT_TRUE(stream.has_value());
        QByteArray pieces(text.size(), Qt::Uninitialized);
        stream->Apply(text.constData(), pieces.data(), at);
        // Copied between the two calls, while the state stands exactly at the cut; the next Apply
        // moves the original on but not the copy.
        const Rc4Stream saved = *stream;
        stream->Apply(text.constData() + at, pieces.data() + at, text.size() - at);
        EXPECT_EQ(pieces, whole) << at;

        Rc4Stream resumed = saved;
        QByteArray tail = text.sliced(at);
        resumed.Apply(tail.constData(), tail.data(), tail.size()); // in place
        EXPECT_EQ(tail, whole.sliced(at)) << at;

        Rc4Stream skipped = *Rc4Stream::FromKey(key);
        // Moves the key stream on without any text, which is how reading can begin at an item in
        // the middle of a file.
        skipped.Skip(at);
        QByteArray skippedTail(text.size() - at, Qt::Uninitialized);
        skipped.Apply(text.constData() + at, skippedTail.data(), skippedTail.size());
        EXPECT_EQ(skippedTail, whole.sliced(at)) << at;
    }
    // A key of four bytes is refused with an empty optional, not stretched or padded.
    EXPECT_FALSE(Rc4Stream::FromKey(QByteArray("four")).has_value());
}

TEST(SkinFileTest, SplitNeedsTwoEntries)
{
    EXPECT_FALSE(SkinFile::SplitEntries(QByteArray("no separator at all")).has_value());
    const auto two = SkinFile::SplitEntries(QByteArray("a") + SkinFile::EntrySeparator() + "b");
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->Names(), (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(two->Data().at(0).isEmpty()) << "a piece without a name separator is a name without data";
}

TEST(SkinFileTest, PackRefusesWhatTheReaderCouldNotSplit)
{
    const QByteArray key = Key();
    // Written out, this separator would start a new entry and cut the data short on reading, so
    // Pack fails instead of writing such a file.
    EXPECT_FALSE(SkinFile::Pack({{QStringLiteral("a"), QByteArray("x") + SkinFile::EntrySeparator()}}, key).ok());
    // The two characters between a and b are the name separator in GB18030; the reader would take
    // the name to be just a.
    EXPECT_FALSE(SkinFile::Pack({{QStringLiteral("a●※b"), QByteArray("x")}}, key).ok());
    EXPECT_FALSE(SkinFile::Pack({{QStringLiteral("a"), QByteArray("x")}}, QByteArray("k")).ok()) << "unusable key";
}

TEST(SkinLocationTest, TheProgramHomeComesFirstThenBesideTheProgramThenTheDataFolder)
{
    QTemporaryDir home;
    QTemporaryDir program;
    // The program folder passed in ends in bin, which is what lets the third candidate step over
    // to share beside it.
    const QStringList candidates = SkinLocation::Candidates(home.path(), program.filePath(QStringLiteral("bin")));
    // More candidates may follow; the test fixes just the first three.
    ASSERT_GE(candidates.size(), 3);
    EXPECT_EQ(candidates.at(0), home.filePath(QStringLiteral("Skin/tx8.qskn")));
    EXPECT_EQ(candidates.at(1), program.filePath(QStringLiteral("bin/Skin/tx8.qskn")));
    EXPECT_EQ(candidates.at(2), program.filePath(QStringLiteral("share/tavrin/Skin/tx8.qskn")));

    // Only the third place is created, so Find must pass over two missing files. The file stays
    // empty, which shows that Find goes by existence and does not read the skin.
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("share/tavrin/Skin")));
    QFile installed(candidates.at(2));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    EXPECT_EQ(SkinLocation::Find(home.path(), program.filePath(QStringLiteral("bin"))), candidates.at(2));
}
