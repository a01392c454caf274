#include "StoreTestFolder.h"
#include "store/DatabaseKey.h"
#include "store/DbConnection.h"
#include "store/Pbkdf2Sha1.h"
#include "store/SqlCipherRawKey.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::StoreTestFolder;

QByteArray LibraryPbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray out(length, '\0');
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), static_cast<int>(password.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     static_cast<int>(salt.size()), iterations, length,
                                     reinterpret_cast<unsigned char*>(out.data())),
              1);
    return out;
}

// Both ways of running the compressions. Without the SHA instructions the two-lane one runs
// as the library's; Sha1TwoLanesTest is skipped then, which shows it.
constexpr Sha1Compression Compressions[] = {Sha1Compression::Library, Sha1Compression::TwoLanes};

const char* CompressionName(Sha1Compression compression)
{
    return compression == Sha1Compression::TwoLanes ? "two lanes" : "library";
}

TEST(Pbkdf2HmacSha1Test, MatchesThePublishedVectors)
{
    for (const Sha1Compression compression : Compressions) {
        SCOPED_TRACE(CompressionName(compression));
        EXPECT_EQ(Pbkdf2HmacSha1("password", "salt", 1, 20, compression).toHex(),
                  "0c60c80f961f0e71f3a9b524af6012062fe037a6");
        EXPECT_EQ(Pbkdf2HmacSha1("password", "salt", 4096, 20, compression).toHex(),
                  "4b007901b765489abead49d926f721d065a429c1");
        EXPECT_EQ(Pbkdf2HmacSha1("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
                                 compression)
                      .toHex(),
                  "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    }
}

// Keys around the hash's block size, salts of other lengths and outputs over one digest: one
// block, a pair, a pair and one more, two pairs (the two-lane way takes blocks in pairs).
TEST(Pbkdf2HmacSha1Test, AgreesWithTheCryptoLibrary)
{
    const QByteArray programKey = DatabaseKeyBytes(StoreTestFolder::key());
    for (const QByteArray& password : {QByteArray(), programKey, QByteArray(64, 'k'), QByteArray(65, 'k'),
                                       QByteArray(100, '\x9f')}) {
        for (const QByteArray& salt : {QByteArray(), QByteArray(16, '\x3a'), QByteArray("a salt of thirty bytes ..")}) {
            for (const int iterations : {1, 2, 1000}) {
                for (const int length : {20, 32, 45, 80}) {
                    const QByteArray expected = LibraryPbkdf2(password, salt, iterations, length);
                    EXPECT_EQ(Pbkdf2HmacSha1(password, salt, iterations, length), expected)
                        << password.size() << " byte key, " << salt.size() << " byte salt, " << iterations
                        << " iterations, " << length << " bytes";
                    for (const Sha1Compression compression : Compressions) {
                        EXPECT_EQ(Pbkdf2HmacSha1(password, salt, iterations, length, compression), expected)
                            << CompressionName(compression) << ", " << password.size() << " byte key, "
                            << salt.size() << " byte salt, " << iterations << " iterations, " << length
                            << " bytes";
                    }
                }
            }
        }
    }
}

// The raw key stands for the passphrase: the cipher library reads the file with it as it is,
// without a derivation of its own.
TEST(SqlCipherRawKeyTest, OpensTheFileThePassphraseMade)
{
    StoreTestFolder folder;
    const QString path = folder.createFile(DataFile::Notes);
    const std::optional<QByteArray> rawKey = SqlCipherRawKey(path, DatabaseKeyBytes(StoreTestFolder::key()));
    ASSERT_TRUE(rawKey.has_value());
    EXPECT_TRUE(rawKey->startsWith("x'") && rawKey->endsWith("'") && rawKey->size() == 67);

    DbConnection withRawKey;
    ASSERT_EQ(withRawKey.open(path, QString::fromLatin1(*rawKey)), 1);
    EXPECT_EQ(withRawKey.execute(QStringLiteral("INSERT INTO jsbsj (bt, lx) VALUES (?, ?)"),
                                 {QStringLiteral(u"标题"), QStringLiteral(u"普通记事")}),
              1);
    withRawKey.close();
    DbConnection withPassphrase;
    EXPECT_EQ(withPassphrase.open(path, StoreTestFolder::key()), 1);

    EXPECT_FALSE(SqlCipherRawKey(folder.path(QStringLiteral("missing.dat")), "key").has_value());
    EXPECT_FALSE(SqlCipherRawKey(folder.writeBytes(QStringLiteral("short.dat"), QByteArray(15, 'x')), "key").has_value());
}

} // namespace
} // namespace tavrin
