#include "ui/skinfile/Rc4Cipher.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"
#include "ui/skinfile/SkinLocation.h"

#include "base/ByteText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

class SkinFileOnDisk : public testing::Test
{
protected:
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
    ASSERT_EQ(store->Size(), sample.size());
    for (qsizetype i = 0; i < sample.size(); ++i) {
        EXPECT_EQ(store->Names().at(i), sample.at(i).first);
        EXPECT_EQ(store->Data().at(i), sample.at(i).second) << sample.at(i).first.toStdString();
    }
    EXPECT_EQ(store->ItemNumber(QStringLiteral("窗口背景颜色")), 16711680);
    EXPECT_EQ(store->Item(QStringLiteral("怪图片")), sample.at(3).second);
    EXPECT_TRUE(store->Item(QStringLiteral("没有这一项")).isEmpty());
    EXPECT_EQ(store->ItemNumber(QStringLiteral("没有这一项")), 0);
}

TEST_F(SkinFileOnDisk, NamesAreGbkInTheFile)
{
    const SkinFile::PackResult packed = SkinFile::Pack(SampleEntries(), Key());
    const std::optional<QByteArray> plain = Rc4Cipher::Transform(Key(), packed.bytes);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->startsWith(ToGb18030(u"产品名称") + SkinFile::NameSeparator() + "Tavrin"));
    EXPECT_EQ(SkinFile::EntrySeparator(), QByteArray("\xA1\xF4\xA1\xF9"));
    EXPECT_EQ(SkinFile::NameSeparator(), QByteArray("\xA1\xF1\xA1\xF9"));
}

TEST_F(SkinFileOnDisk, UnreadableOrForeignFilesFail)
{
    const auto packedWith = [](const Entries& entries, const QByteArray& key) {
        return SkinFile::Pack(entries, key).bytes;
    };
    const Entries oneEntry = {{QStringLiteral("产品名称"), ToGb18030(Product)}};
    const Entries otherProduct = {{QStringLiteral("产品名称"), ToGb18030(u"Other")}, {QStringLiteral("a"), "b"}};
    const Entries productSecond = {{QStringLiteral("a"), "b"}, {QStringLiteral("产品名称"), ToGb18030(Product)}};

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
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
    EXPECT_FALSE(SkinFile::Pack({{QStringLiteral("a"), QByteArray("x") + SkinFile::EntrySeparator()}}, key).ok());
    EXPECT_FALSE(SkinFile::Pack({{QStringLiteral("a●※b"), QByteArray("x")}}, key).ok());
    EXPECT_FALSE(SkinFile::Pack({{QStringLiteral("a"), QByteArray("x")}}, QByteArray("k")).ok()) << "unusable key";
}

TEST(SkinLocationTest, TheProgramHomeComesFirstThenBesideTheProgramThenTheDataFolder)
{
    QTemporaryDir home;
    QTemporaryDir program;
    const QStringList candidates = SkinLocation::Candidates(home.path(), program.filePath(QStringLiteral("bin")));
    ASSERT_GE(candidates.size(), 3);
    EXPECT_EQ(candidates.at(0), home.filePath(QStringLiteral("Skin/tx8.qskn")));
    EXPECT_EQ(candidates.at(1), program.filePath(QStringLiteral("bin/Skin/tx8.qskn")));
    EXPECT_EQ(candidates.at(2), program.filePath(QStringLiteral("share/tavrin/Skin/tx8.qskn")));

    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("share/tavrin/Skin")));
    QFile installed(candidates.at(2));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    EXPECT_EQ(SkinLocation::Find(home.path(), program.filePath(QStringLiteral("bin"))), candidates.at(2));
}
