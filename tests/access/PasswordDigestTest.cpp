/*
 * Compares the program's password digest with libgcrypt's MD5 and then uses it for password
 * checks. Lengths with ordinary padding must agree with the library, while lengths of 56 modulo 64
 * must give their own fixed values, because stored digests depend on that difference. The last
 * test takes the digest through a real data file: created, opened, checked, changed and closed.
 */
#include "access/CheckPassword.h"
#include "access/PasswordDigest.h"
#include "base/ByteText.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "store/UserTable.h"

#include <gcrypt.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tavrin {
namespace {

// Gives lower-case hex, the same form as the stored digests, so results can be compared as text.
QString hex(const uint8_t* bytes, size_t size)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)).toHex());
}

QString referenceMd5(const QByteArray& bytes)
{
    // libgcrypt wants its version check before other calls; the static makes that happen once for
    // the whole run.
    static const bool ready = gcry_check_version(nullptr) != nullptr;
    EXPECT_TRUE(ready);
    std::array<uint8_t, 16> digest{};
    gcry_md_hash_buffer(GCRY_MD_MD5, digest.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    return hex(digest.data(), digest.size());
}

// Bytes that are not all alike, so a wrong word order or byte order shows.
QByteArray patternBytes(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i) {
        // Gives 3, 10, 17 and so on. As 7 is odd, values repeat only after 256 bytes, so no two
        // bytes of the inputs here, at most 200 long, are equal.
        bytes.append(static_cast<char>((i * 7 + 3) & 0xff));
    }
    return bytes;
}

TEST(PasswordDigest, MatchesStandardMd5ForEveryLengthWithStandardPadding)
{
    // Runs over three block borders, including 55 and 57, the neighbours of the special length.
    // Lengths 56, 120 and 184 are left to the next test.
    for (int length = 0; length <= 200; ++length) {
        if (length % 64 == 56) {
            continue;
        }
        const QByteArray bytes = patternBytes(length);
        const std::array<uint8_t, 16> digest = PasswordDigestBytes(bytes);
        EXPECT_EQ(hex(digest.data(), digest.size()), referenceMd5(bytes)) << "length " << length;
    }
}

// Lengths of 56 modulo 64 carry the bit length right after the data. The expected values
// come from a separate implementation of the MD5 rounds fed the same shortened message.
TEST(PasswordDigest, ShortenedPaddingForLengthsOf56Modulo64)
{
    struct Case
    {
        QByteArray bytes;
        const char* expected;
    };
    const Case cases[] = {
        {patternBytes(56), "30e31e588d28a25fdbe827c7d37aa308"},
        {patternBytes(120), "74a2f863f34aa0b7b01e4a82a27509f8"},
        {patternBytes(184), "997300d21501237549e2d3f6020e9971"},
        {QByteArray(56, 'a'), "959729528c4d3149aaed8b0aca8859bb"},
        {QByteArray(120, 'x'), "6281fca65aef78d19004639f65cb5a6b"},
    };
    for (const Case& c : cases) {
        const std::array<uint8_t, 16> digest = PasswordDigestBytes(c.bytes);
        EXPECT_EQ(hex(digest.data(), digest.size()), QLatin1String(c.expected)) << "length " << c.bytes.size();
        // Guards the difference itself: a change to standard padding would make these equal and
        // leave stored digests of such passwords unmatched.
        EXPECT_NE(hex(digest.data(), digest.size()), referenceMd5(c.bytes));
    }
}

TEST(PasswordDigest, HashesTheGbkBytesOfTheText)
{
    EXPECT_EQ(PasswordDigest(u"580417"), QLatin1String(InitialPasswordDigest));
    // The same text is checked against the stored constant and against the library, so a wrong
    // constant cannot hide behind a matching digest.
    EXPECT_EQ(PasswordDigest(u"580417"), referenceMd5("580417"));
    EXPECT_EQ(PasswordDigest(u"中文密码"), QLatin1String("caa13c1c97795e95741380cfb0d1434a"));
    EXPECT_EQ(PasswordDigest(u"中文密码"), referenceMd5(ToGb18030(u"中文密码")));
    // 28 Chinese characters are 56 GBK bytes: the shortened padding applies.
    EXPECT_EQ(PasswordDigest(QStringLiteral(u"密码").repeated(14)), QLatin1String("706794b4153b5228d97135f8b080cb99"));
    // An empty text has a digest like any other text: the MD5 of no bytes.
    EXPECT_EQ(PasswordDigest(u""), QLatin1String("d47674ac2c7e54972b55dccb0338e717"));
}

TEST(CheckPassword, ComparesWithTheStoredDigest)
{
    const QString stored = PasswordDigest(u"secret");
    EXPECT_TRUE(CheckPassword(u"secret", stored));
    EXPECT_FALSE(CheckPassword(u"Secret", stored));
    // The comparison is case-sensitive, and the digests are written in lower case.
    EXPECT_FALSE(CheckPassword(u"secret", stored.toUpper()));
    // An unreadable database gives an empty digest: nothing matches, not even an empty text.
    EXPECT_FALSE(CheckPassword(u"", QString()));
}

TEST(CheckPassword, ReadsTheFirstUserRowOfTheReminderFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tx6.dat"));
    const QString key = QStringLiteral("k");
    ASSERT_EQ(CreateDataFile(path, key, ReminderTable::Layout), 1);
    DbLink link;
    ASSERT_EQ(link.connection.open(path, key), 1);
    ASSERT_EQ(link.recordset.attach(link.connection), 1);

    // A newly created file already has its user row with the initial password's digest.
    EXPECT_TRUE(CheckPassword(link.recordset, u"580417"));
    EXPECT_FALSE(CheckPassword(link.recordset, u"580418"));
    EXPECT_FALSE(CheckPassword(link.recordset, u""));

    // A 56-character password is stored and checked with the shortened padding.
    const QString longPassword(56, QLatin1Char('p'));
    // Writing goes through the connection while checking reads through the recordset, so this also
    // shows that the recordset sees the new value.
    ASSERT_EQ(UserTable::WriteDigest(link.connection, PasswordDigest(longPassword)), 1);
    EXPECT_TRUE(CheckPassword(link.recordset, longPassword));
    EXPECT_FALSE(CheckPassword(link.recordset, u"580417"));

    link.close();
    // With the link closed nothing can be read, and even the right password is refused.
    EXPECT_FALSE(CheckPassword(link.recordset, longPassword));
}

} // namespace
} // namespace tavrin
